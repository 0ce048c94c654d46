#pragma once

#include <string_view>
#include <vector>

#include <SDL.h>

namespace gdx {

class Input;

// Translates SDL's events into the framework's input conventions.
class SdlInput {
public:
    // Framework key code of an SDL key (Keys::UNKNOWN when it has none). Letters follow the layout
    // (the key's symbol); a letter key whose symbol is not a Latin letter falls back to its position.
    static int toKeycode(SDL_Keycode key, SDL_Scancode scancode);
    // 0 left, 1 right, 2 middle, 3 back, 4 forward; -1 for any other button.
    static int toButton(Uint8 sdlButton);
    // The code points of a UTF-8 text; malformed bytes give U+FFFD each.
    static std::vector<char32_t> decodeUtf8(std::string_view text);

    // Feeds one event to the input (and so to its processor). True when the event was an input
    // event (keys, text, mouse), false for anything else, which is left to the caller.
    //  - key down (not repeats) -> keyDown; key up -> keyUp;
    //  - Enter and keypad Enter, Backspace, Tab and Delete also type '\r', '\b', '\t' and 127, repeats included;
    //  - text input -> keyTyped once per code point;
    //  - buttons -> touchDown / touchUp with pointer 0; motion -> touchDragged while a button is held,
    //    else mouseMoved; wheel -> scrolled with both of SDL's amounts negated (positive amountY scrolls down,
    //    as the framework counts).
    static bool dispatch(const SDL_Event& event, Input& input);
};

}  // namespace gdx
