#pragma once

#include "gdx/scenes/scene2d/InputListener.hpp"

namespace gdx {

// Detects drags: once a pressed pointer leaves the tap square (half size tapSquareSize) around the
// press point, dragStart is called, then drag for each move and dragStop on release. A drag whose
// touch focus the stage cancels also gets dragStop, with event.isTouchFocusCancel() true and no
// usable position. The button filter is 0 (left) by default; -1 accepts any.
class DragListener : public InputListener {
public:
    bool touchDown(InputEvent& event, float x, float y, int pointer, int button) override;
    void touchDragged(InputEvent& event, float x, float y, int pointer) override;
    void touchUp(InputEvent& event, float x, float y, int pointer, int button) override;

    virtual void dragStart(InputEvent& /*event*/, float /*x*/, float /*y*/, int /*pointer*/) {}
    virtual void drag(InputEvent& /*event*/, float /*x*/, float /*y*/, int /*pointer*/) {}
    virtual void dragStop(InputEvent& /*event*/, float /*x*/, float /*y*/, int /*pointer*/) {}

    // Forgets the press in progress without calling dragStop.
    void cancel() {
        dragging_ = false;
        pressedPointer_ = -1;
    }
    bool isDragging() const { return dragging_; }

    void setTapSquareSize(float halfTapSquareSize) { tapSquareSize_ = halfTapSquareSize; }
    float getTapSquareSize() const { return tapSquareSize_; }
    float getTouchDownX() const { return touchDownX_; }
    float getTouchDownY() const { return touchDownY_; }
    float getStageTouchDownX() const { return stageTouchDownX_; }
    float getStageTouchDownY() const { return stageTouchDownY_; }
    // Movement since the previous drag call (0 on the first).
    float getDeltaX() const { return deltaX_; }
    float getDeltaY() const { return deltaY_; }
    float getDragStartX() const { return dragStartX_; }
    float getDragStartY() const { return dragStartY_; }
    void setDragStartX(float x) { dragStartX_ = x; }
    void setDragStartY(float y) { dragStartY_ = y; }
    float getDragX() const { return dragX_; }
    float getDragY() const { return dragY_; }
    // Distance from the drag start to the latest drag position.
    float getDragDistance() const;
    int getButton() const { return button_; }
    void setButton(int button) { button_ = button; }

private:
    float tapSquareSize_ = 14;
    float touchDownX_ = -1, touchDownY_ = -1;
    float stageTouchDownX_ = -1, stageTouchDownY_ = -1;
    float dragStartX_ = 0, dragStartY_ = 0;
    float dragLastX_ = 0, dragLastY_ = 0;
    float dragX_ = 0, dragY_ = 0;
    float deltaX_ = 0, deltaY_ = 0;
    int pressedPointer_ = -1;
    int button_ = 0;
    bool dragging_ = false;
};

}  // namespace gdx
