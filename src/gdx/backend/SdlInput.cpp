/*
 * Translates SDL events into calls on an Input object. dispatch() is the entry point: it picks the
 * handler by event type and uses toKeycode(), toButton(), decodeUtf8() and typedControl() to
 * convert the payload. Typed characters arrive by two routes, control characters from key presses
 * and printable ones from text events, and the two are kept disjoint so that no character is
 * reported twice.
 */
#include "gdx/backend/SdlInput.hpp"

#include "gdx/Input.hpp"
#include "gdx/Keys.hpp"

namespace gdx {

// The layout's keycode is tried first and the physical scancode only as a fallback. On an AZERTY
// keyboard the key labelled A sits at the scancode of Q, yet gives Keys::A.
int SdlInput::toKeycode(SDL_Keycode key, SDL_Scancode scancode) {
    // These three ranges rely on consecutive values on both sides: SDLK_c is SDLK_a + 2, so it
    // becomes Keys::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return Keys::A + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Keys::NUM_0 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Keys::F1 + (key - SDLK_F1);
    switch (key) {
        case SDLK_RETURN: return Keys::ENTER;
        case SDLK_RETURN2: return Keys::ENTER;
        case SDLK_ESCAPE: return Keys::ESCAPE;
        case SDLK_BACKSPACE: return Keys::BACKSPACE;
        case SDLK_TAB: return Keys::TAB;
        case SDLK_SPACE: return Keys::SPACE;
        case SDLK_DELETE: return Keys::FORWARD_DEL;
        case SDLK_INSERT: return Keys::INSERT;
        case SDLK_HOME: return Keys::HOME;
        case SDLK_END: return Keys::END;
        case SDLK_PAGEUP: return Keys::PAGE_UP;
        case SDLK_PAGEDOWN: return Keys::PAGE_DOWN;
        case SDLK_UP: return Keys::UP;
        case SDLK_DOWN: return Keys::DOWN;
        case SDLK_LEFT: return Keys::LEFT;
        case SDLK_RIGHT: return Keys::RIGHT;
        case SDLK_LSHIFT: return Keys::SHIFT_LEFT;
        case SDLK_RSHIFT: return Keys::SHIFT_RIGHT;
        case SDLK_LCTRL: return Keys::CONTROL_LEFT;
        case SDLK_RCTRL: return Keys::CONTROL_RIGHT;
        case SDLK_LALT: return Keys::ALT_LEFT;
        case SDLK_RALT: return Keys::ALT_RIGHT;
        case SDLK_LGUI:
        case SDLK_RGUI: return Keys::SYM;
        case SDLK_COMMA: return Keys::COMMA;
        case SDLK_PERIOD: return Keys::PERIOD;
        case SDLK_MINUS: return Keys::MINUS;
        case SDLK_EQUALS: return Keys::EQUALS;
        case SDLK_LEFTBRACKET: return Keys::LEFT_BRACKET;
        case SDLK_RIGHTBRACKET: return Keys::RIGHT_BRACKET;
        case SDLK_BACKSLASH: return Keys::BACKSLASH;
        case SDLK_SEMICOLON: return Keys::SEMICOLON;
        case SDLK_QUOTE: return Keys::APOSTROPHE;
        case SDLK_SLASH: return Keys::SLASH;
        case SDLK_BACKQUOTE: return Keys::GRAVE;
        case SDLK_AT: return Keys::AT;
        case SDLK_PLUS: return Keys::PLUS;
        case SDLK_ASTERISK: return Keys::STAR;
        case SDLK_HASH: return Keys::POUND;
        case SDLK_KP_0: return Keys::NUMPAD_0;
        case SDLK_KP_1: return Keys::NUMPAD_1;
        case SDLK_KP_2: return Keys::NUMPAD_2;
        case SDLK_KP_3: return Keys::NUMPAD_3;
        case SDLK_KP_4: return Keys::NUMPAD_4;
        case SDLK_KP_5: return Keys::NUMPAD_5;
        case SDLK_KP_6: return Keys::NUMPAD_6;
        case SDLK_KP_7: return Keys::NUMPAD_7;
        case SDLK_KP_8: return Keys::NUMPAD_8;
        case SDLK_KP_9: return Keys::NUMPAD_9;
        case SDLK_KP_DIVIDE: return Keys::NUMPAD_DIVIDE;
        case SDLK_KP_MULTIPLY: return Keys::NUMPAD_MULTIPLY;
        case SDLK_KP_MINUS: return Keys::NUMPAD_SUBTRACT;
        case SDLK_KP_PLUS: return Keys::NUMPAD_ADD;
        case SDLK_KP_PERIOD: return Keys::NUMPAD_DOT;
        case SDLK_KP_COMMA: return Keys::NUMPAD_COMMA;
        case SDLK_KP_ENTER: return Keys::NUMPAD_ENTER;
        case SDLK_KP_EQUALS: return Keys::NUMPAD_EQUALS;
        case SDLK_NUMLOCKCLEAR: return Keys::NUM_LOCK;
        case SDLK_CAPSLOCK: return Keys::CAPS_LOCK;
        case SDLK_SCROLLLOCK: return Keys::SCROLL_LOCK;
        case SDLK_PRINTSCREEN: return Keys::PRINT_SCREEN;
        case SDLK_PAUSE: return Keys::PAUSE;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Keys::MENU;
        case SDLK_AC_BACK: return Keys::BACK;
        case SDLK_MUTE: return Keys::MUTE;
        case SDLK_VOLUMEUP: return Keys::VOLUME_UP;
        case SDLK_VOLUMEDOWN: return Keys::VOLUME_DOWN;
        default: break;
    }
    // Reached when the layout's symbol has no mapping, as with a Cyrillic layout: the key typing
    // U+0444 has the scancode of A and becomes Keys::A, so letter shortcuts keep working.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return Keys::A + (scancode - SDL_SCANCODE_A);
    return Keys::UNKNOWN;
}

int SdlInput::toButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return Input::Buttons::LEFT;
        case SDL_BUTTON_RIGHT: return Input::Buttons::RIGHT;
        case SDL_BUTTON_MIDDLE: return Input::Buttons::MIDDLE;
        case SDL_BUTTON_X1: return Input::Buttons::BACK;
        case SDL_BUTTON_X2: return Input::Buttons::FORWARD;
        // A negative result tells dispatch() to drop the press or release.
        default: return -1;
    }
}

// Never fails on malformed text: each bad stretch becomes one U+FFFD and decoding continues after
// it. An empty input gives an empty list.
std::vector<char32_t> SdlInput::decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        int len = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            // The lead byte sets the sequence length, its own payload bits and the smallest code
            // point that length may encode. For C3 A9, cp starts as 3 and the loop below makes it
            // (3 << 6) | 0x29 = 0xE9.
            len = 2, cp = c & 0x1f, min = 0x80;
        } else if ((c & 0xf0) == 0xe0) {
            len = 3, cp = c & 0x0f, min = 0x800;
        } else if ((c & 0xf8) == 0xf0) {
            len = 4, cp = c & 0x07, min = 0x10000;
        } else {
            // A continuation byte with no lead, or a byte from 0xF8 up, cannot start a sequence;
            // skipping just one byte lets decoding resynchronise.
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        int k = 1;
        // Stops at the end of the text or at the first byte that is no continuation, so k ends as
        // the number of bytes consumed.
        for (; k < len && i + k < n && (s[i + k] & 0xc0) == 0x80; ++k) cp = (cp << 6) | (s[i + k] & 0x3f);
        // Rejects truncated sequences, overlong forms (C0 80 decodes to 0, below 0x80), values
        // past the Unicode range and surrogates.
        if (k < len || cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
            out.push_back(0xfffd);
            // Advances by k rather than len, so the byte that broke the sequence is decoded
            // afresh: E2 41 gives U+FFFD and then 'A'.
            i += static_cast<std::size_t>(k);
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

namespace {
// Characters for keys that SDL does not deliver as text input; 0 means the key types none of them.
char32_t typedControl(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return U'\r';
        case SDLK_BACKSPACE: return U'\b';
        case SDLK_TAB: return U'\t';
        case SDLK_DELETE: return 127;
        default: return 0;
    }
}
}  // namespace

// The result says whether the event type is an input type, not whether anything was forwarded: an
// unmapped mouse button still returns true. False leaves the event to the caller.
bool SdlInput::dispatch(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN: {
            const SDL_Keysym& ks = event.key.keysym;
            // Auto-repeat is filtered from key-down but not from typed characters, so a held
            // backspace reports one press and keeps typing '\b'. On a first press, key-down comes
            // before key-typed.
            if (event.key.repeat == 0) input.onKeyDown(toKeycode(ks.sym, ks.scancode));
            if (char32_t c = typedControl(ks.sym)) input.onKeyTyped(c);
            return true;
        }
        case SDL_KEYUP: {
            const SDL_Keysym& ks = event.key.keysym;
            // Keys without a mapping are still reported, as Keys::UNKNOWN, on press and release
            // alike.
            input.onKeyUp(toKeycode(ks.sym, ks.scancode));
            return true;
        }
        case SDL_TEXTINPUT: {
            const char* text = event.text.text;
            // The scan is bounded by the event's fixed array, so it ends even if no terminator is
            // found.
            std::size_t len = 0;
            while (len < sizeof event.text.text && text[len] != '\0') ++len;
            for (char32_t c : decodeUtf8(std::string_view(text, len))) {
                // Control characters come from the key events above.
                if (c >= 0x20 && c != 0x7f) input.onKeyTyped(c);
            }
            return true;
        }
        case SDL_MOUSEBUTTONDOWN: {
            const int button = toButton(event.button.button);
            if (button >= 0) input.onTouchDown(event.button.x, event.button.y, button);
            return true;
        }
        case SDL_MOUSEBUTTONUP: {
            const int button = toButton(event.button.button);
            if (button >= 0) input.onTouchUp(event.button.x, event.button.y, button);
            return true;
        }
        case SDL_MOUSEMOTION:
            input.onMouseMoved(event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEWHEEL: {
            // The precise values keep the fractional steps of touchpads and fine wheels.
            float x = event.wheel.preciseX;
            float y = event.wheel.preciseY;
            // Flipped events carry reversed signs, which are undone before the framework's own
            // negation: a flipped y of 1.5 becomes -1.5 here and is reported as 1.5. The zero
            // checks in the call below keep an idle axis from becoming -0.0.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                x = -x;
                y = -y;
            }
            // SDL counts scrolling up as positive; the framework counts scrolling down as positive.
            input.onScrolled(x == 0 ? 0.0f : -x, y == 0 ? 0.0f : -y);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace gdx
