/*
 * Routes an input event to the handler for its kind and turns the outcome into the handled result
 * that the dispatcher sees. Key events go first because they need no position; the other kinds get
 * a point in the listener actor's coordinates. A claimed touch-down also registers the listener
 * with the stage, which then calls handle() directly for that pointer's drags and touch-up.
 */
#include "gdx/scenes/scene2d/InputListener.hpp"

#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"

namespace gdx {

bool InputListener::handle(Event& e) {
    auto* eventPtr = dynamic_cast<InputEvent*>(&e);
    if (eventPtr == nullptr) return false;
    InputEvent& event = *eventPtr;

    switch (event.getType()) {
        case InputEvent::Type::keyDown:
            return keyDown(event, event.getKeyCode());
        case InputEvent::Type::keyUp:
            return keyUp(event, event.getKeyCode());
        case InputEvent::Type::keyTyped:
            return keyTyped(event, event.getCharacter());
        default:
            break;
    }

    Vector2 local(event.getStageX(), event.getStageY());
    // Without a listener actor the handlers receive plain stage coordinates.
    if (Actor* actor = event.getListenerActor()) local = event.toCoordinates(*actor);

    switch (event.getType()) {
        case InputEvent::Type::touchDown: {
            const bool handled = touchDown(event, local.x, local.y, event.getPointer(), event.getButton());
            if (handled && event.getTouchFocus()) {
                if (Stage* stage = event.getStage()) {
                    // The stage stores an owning pointer, so the listener must already belong to a
                    // shared_ptr. lock() gives null when it does not, where shared_from_this()
                    // would throw.
                    auto self = weak_from_this().lock();
                    if (self)
                        stage->addTouchFocus(std::move(self), event.getListenerActor(), event.getTarget(),
                                             event.getPointer(), event.getButton());
                    else
                        Log::error("InputListener", "A listener that is not shared-owned cannot take the touch focus.");
                }
            }
            return handled;
        }
        case InputEvent::Type::touchUp:
            touchUp(event, local.x, local.y, event.getPointer(), event.getButton());
            // touchUp() and touchDragged() return nothing, so delivery alone counts as handled and
            // makes the Stage method that sent the event return true.
            return true;
        case InputEvent::Type::touchDragged:
            touchDragged(event, local.x, local.y, event.getPointer());
            return true;
        case InputEvent::Type::mouseMoved:
            return mouseMoved(event, local.x, local.y);
        case InputEvent::Type::scrolled:
            return scrolled(event, local.x, local.y, event.getScrollAmountX(), event.getScrollAmountY());
        case InputEvent::Type::enter:
            enter(event, local.x, local.y, event.getPointer(), event.getRelatedActor());
            return false;
        case InputEvent::Type::exit:
            exit(event, local.x, local.y, event.getPointer(), event.getRelatedActor());
            return false;
        default:
            return false;
    }
}

}  // namespace gdx
