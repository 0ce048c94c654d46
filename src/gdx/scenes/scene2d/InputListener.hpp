#pragma once

#include "gdx/scenes/scene2d/EventListener.hpp"
#include "gdx/scenes/scene2d/InputEvent.hpp"

namespace gdx {

// Splits input events into one method per kind. Coordinates are in the listener actor's local
// coordinates. Returning true from touchDown claims the touch: this listener then receives that
// pointer's touchDragged and touchUp events wherever they happen. enter/exit report pointer -1
// for the mouse hovering; fromActor / toActor is where the pointer came from or went to.
class InputListener : public EventListener {
public:
    bool handle(Event& event) override;

    virtual bool touchDown(InputEvent& /*event*/, float /*x*/, float /*y*/, int /*pointer*/, int /*button*/) {
        return false;
    }
    virtual void touchUp(InputEvent& /*event*/, float /*x*/, float /*y*/, int /*pointer*/, int /*button*/) {}
    virtual void touchDragged(InputEvent& /*event*/, float /*x*/, float /*y*/, int /*pointer*/) {}
    // Only while no button is down (desktop mouse).
    virtual bool mouseMoved(InputEvent& /*event*/, float /*x*/, float /*y*/) { return false; }
    virtual void enter(InputEvent& /*event*/, float /*x*/, float /*y*/, int /*pointer*/, Actor* /*fromActor*/) {}
    virtual void exit(InputEvent& /*event*/, float /*x*/, float /*y*/, int /*pointer*/, Actor* /*toActor*/) {}
    virtual bool scrolled(InputEvent& /*event*/, float /*x*/, float /*y*/, float /*amountX*/, float /*amountY*/) {
        return false;
    }
    virtual bool keyDown(InputEvent& /*event*/, int /*keycode*/) { return false; }
    virtual bool keyUp(InputEvent& /*event*/, int /*keycode*/) { return false; }
    virtual bool keyTyped(InputEvent& /*event*/, char32_t /*character*/) { return false; }
};

}  // namespace gdx
