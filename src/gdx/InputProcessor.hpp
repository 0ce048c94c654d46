#pragma once

namespace gdx {

// Receives the frame's input events. Coordinates are window pixels with y pointing down, as the
// window system reports them; a stage converts them to its own coordinates. Return true when the
// event was handled. Key codes are the framework's (see Keys.hpp); buttons: 0 left, 1 right, 2 middle.
class InputProcessor {
public:
    virtual ~InputProcessor() = default;
    virtual bool keyDown(int /*keycode*/) { return false; }
    virtual bool keyUp(int /*keycode*/) { return false; }
    // One Unicode code point per call (UTF-8 text input decoded); also '\r' for Enter, '\b' for
    // backspace, '\t' for tab and 127 for forward delete, like the framework.
    virtual bool keyTyped(char32_t /*character*/) { return false; }
    virtual bool touchDown(int /*screenX*/, int /*screenY*/, int /*pointer*/, int /*button*/) { return false; }
    virtual bool touchUp(int /*screenX*/, int /*screenY*/, int /*pointer*/, int /*button*/) { return false; }
    virtual bool touchDragged(int /*screenX*/, int /*screenY*/, int /*pointer*/) { return false; }
    virtual bool mouseMoved(int /*screenX*/, int /*screenY*/) { return false; }
    virtual bool scrolled(float /*amountX*/, float /*amountY*/) { return false; }
};

}  // namespace gdx
