/*
 * Resets input events to their defaults and maps their stage position into an actor's coordinates.
 */
#include "gdx/scenes/scene2d/InputEvent.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

void InputEvent::reset() {
    Event::reset();
    type_ = Type::touchDown;
    stageX_ = stageY_ = 0;
    scrollAmountX_ = scrollAmountY_ = 0;
    pointer_ = button_ = keyCode_ = 0;
    character_ = 0;
    relatedActor_ = nullptr;
    touchFocus_ = true;
}

Vector2 InputEvent::toCoordinates(const Actor& actor) const {
    Vector2 v(stageX_, stageY_);
    actor.stageToLocalCoordinates(v);
    return v;
}

// One coordinate holding the marker is enough; float stores -2147483648 exactly, so == is
// reliable.
bool InputEvent::isTouchFocusCancel() const { return stageX_ == CANCEL_COORDINATE || stageY_ == CANCEL_COORDINATE; }

}  // namespace gdx
