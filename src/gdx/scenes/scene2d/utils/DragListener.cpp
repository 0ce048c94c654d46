/*
 * Follows one pointer from press to release and reports a drag once it has moved far enough. The
 * press position decides when dragging starts; after that each move is measured from the previous
 * one.
 */
#include "gdx/scenes/scene2d/utils/DragListener.hpp"

#include <cmath>

namespace gdx {

bool DragListener::touchDown(InputEvent& event, float x, float y, int pointer, int button) {
    if (pressedPointer_ != -1) return false;
    if (pointer == 0 && button_ != -1 && button != button_) return false;
    pressedPointer_ = pointer;
    touchDownX_ = x;
    touchDownY_ = y;
    stageTouchDownX_ = event.getStageX();
    stageTouchDownY_ = event.getStageY();
    return true;
}

void DragListener::touchDragged(InputEvent& event, float x, float y, int pointer) {
    if (pointer != pressedPointer_) return;
    // Either axis is enough, and the limit is exclusive: with size 14 and a press at x 100, 114 is
    // no drag yet but 115 is.
    if (!dragging_ && (std::fabs(touchDownX_ - x) > tapSquareSize_ || std::fabs(touchDownY_ - y) > tapSquareSize_)) {
        dragging_ = true;
        dragStartX_ = x;
        dragStartY_ = y;
        dragStart(event, x, y, pointer);
        dragX_ = x;
        dragY_ = y;
    }
    // Tested again because dragStart may call cancel. Otherwise drag follows in the same event,
    // with delta 0.
    if (dragging_) {
        deltaX_ = x - dragX_;
        deltaY_ = y - dragY_;
        dragLastX_ = dragX_;
        dragLastY_ = dragY_;
        dragX_ = x;
        dragY_ = y;
        drag(event, x, y, pointer);
    }
}

void DragListener::touchUp(InputEvent& event, float x, float y, int pointer, int /*button*/) {
    if (pointer != pressedPointer_) return;
    const bool wasDragging = dragging_;
    // Cleared before dragStop, so isDragging() is already false inside it.
    dragging_ = false;
    pressedPointer_ = -1;
    if (wasDragging) dragStop(event, x, y, pointer);  // also on a cancel: see isTouchFocusCancel()
}

float DragListener::getDragDistance() const {
    const float dx = dragX_ - dragStartX_, dy = dragY_ - dragStartY_;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace gdx
