/*
 * Names the integer key codes that polled state and key events use. Values within the range 1 to
 * MAX_KEYCODE can be tracked by Input; some codes have two names, so a switch must not list both.
 */
#pragma once

namespace gdx {

// The framework's key codes (the numbering the rest of the code and the data files expect).
struct Keys {
    // Lies below the valid range so it cannot collide with a real key; Input tests for it before
    // the range check.
    static constexpr int ANY_KEY = -1;
    // Input's range check starts at 1, so this code is never recorded as pressed.
    static constexpr int UNKNOWN = 0;
    static constexpr int HOME = 3;
    static constexpr int BACK = 4;
    // Digits are consecutive, so NUM_0 + 5 = 12 is NUM_5.
    static constexpr int NUM_0 = 7, NUM_1 = 8, NUM_2 = 9, NUM_3 = 10, NUM_4 = 11, NUM_5 = 12, NUM_6 = 13,
                         NUM_7 = 14, NUM_8 = 15, NUM_9 = 16;
    static constexpr int STAR = 17;
    static constexpr int POUND = 18;
    static constexpr int UP = 19, DOWN = 20, LEFT = 21, RIGHT = 22, CENTER = 23;
    static constexpr int DPAD_UP = 19, DPAD_DOWN = 20, DPAD_LEFT = 21, DPAD_RIGHT = 22, DPAD_CENTER = 23;
    static constexpr int VOLUME_UP = 24, VOLUME_DOWN = 25, POWER = 26, CAMERA = 27, CLEAR = 28;
    // Letters run without a gap from 29 to 54: A + 2 = 31 is C. Keep this if code computes a
    // letter's key by offset.
    static constexpr int A = 29, B = 30, C = 31, D = 32, E = 33, F = 34, G = 35, H = 36, I = 37, J = 38, K = 39,
                         L = 40, M = 41, N = 42, O = 43, P = 44, Q = 45, R = 46, S = 47, T = 48, U = 49, V = 50,
                         W = 51, X = 52, Y = 53, Z = 54;
    static constexpr int COMMA = 55, PERIOD = 56;
    static constexpr int ALT_LEFT = 57, ALT_RIGHT = 58;
    static constexpr int SHIFT_LEFT = 59, SHIFT_RIGHT = 60;
    static constexpr int TAB = 61, SPACE = 62, SYM = 63;
    static constexpr int ENTER = 66;
    // Both names mean backspace; the forward delete key is FORWARD_DEL.
    static constexpr int DEL = 67, BACKSPACE = 67;
    static constexpr int GRAVE = 68, MINUS = 69, EQUALS = 70, LEFT_BRACKET = 71, RIGHT_BRACKET = 72,
                         BACKSLASH = 73, SEMICOLON = 74, APOSTROPHE = 75, SLASH = 76, AT = 77;
    static constexpr int PLUS = 81, MENU = 82;
    static constexpr int MEDIA_PLAY_PAUSE = 85, MEDIA_STOP = 86, MEDIA_NEXT = 87, MEDIA_PREVIOUS = 88;
    static constexpr int MUTE = 91;
    static constexpr int PAGE_UP = 92, PAGE_DOWN = 93;
    static constexpr int ESCAPE = 111;
    static constexpr int FORWARD_DEL = 112;
    static constexpr int CAPS_LOCK = 115, SCROLL_LOCK = 116;
    static constexpr int PRINT_SCREEN = 120, PAUSE = 121;
    static constexpr int END = 123, INSERT = 124;
    static constexpr int CONTROL_LEFT = 129, CONTROL_RIGHT = 130;
    static constexpr int F1 = 131, F2 = 132, F3 = 133, F4 = 134, F5 = 135, F6 = 136, F7 = 137, F8 = 138,
                         F9 = 139, F10 = 140, F11 = 141, F12 = 142;
    static constexpr int NUM_LOCK = 143;
    // The number pad has codes of its own, so a check for NUM_7 (14) does not see NUMPAD_7 (151).
    static constexpr int NUMPAD_0 = 144, NUMPAD_1 = 145, NUMPAD_2 = 146, NUMPAD_3 = 147, NUMPAD_4 = 148,
                         NUMPAD_5 = 149, NUMPAD_6 = 150, NUMPAD_7 = 151, NUMPAD_8 = 152, NUMPAD_9 = 153;
    static constexpr int NUMPAD_DIVIDE = 154, NUMPAD_MULTIPLY = 155, NUMPAD_SUBTRACT = 156, NUMPAD_ADD = 157,
                         NUMPAD_DOT = 158, NUMPAD_COMMA = 159, NUMPAD_ENTER = 160, NUMPAD_EQUALS = 161;
    // Must stay below the 256 bits of Input's key sets.
    static constexpr int MAX_KEYCODE = 255;
};

}  // namespace gdx
