#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "gdx/scenes/scene2d/InputListener.hpp"

namespace gdx {

// Detects clicks: a press and release over the actor (or within the tap square around the press
// point), with the button filter (-1: any button). Quick successive clicks count up tapCount.
// Override clicked, or make one from a function with ClickListener::onClicked.
class ClickListener : public InputListener {
public:
    // How long isVisualPressed stays true after a quick click, in seconds.
    static float visualPressedDuration;

    // Milliseconds of a monotonic clock (the game clock unless replaced); tests replace it to
    // control the tap interval.
    using Clock = std::function<std::int64_t()>;
    static void setClock(Clock clock);
    static std::int64_t nowMillis();

    ClickListener() = default;
    // Only clicks of that button (0 left, 1 right, 2 middle; -1 any).
    explicit ClickListener(int button) : button_(button) {}

    // A listener that calls the function on each click.
    static std::shared_ptr<ClickListener> onClicked(std::function<void(InputEvent&, float, float)> clicked,
                                                    int button = 0);

    bool touchDown(InputEvent& event, float x, float y, int pointer, int button) override;
    void touchDragged(InputEvent& event, float x, float y, int pointer) override;
    void touchUp(InputEvent& event, float x, float y, int pointer, int button) override;
    void enter(InputEvent& event, float x, float y, int pointer, Actor* fromActor) override;
    void exit(InputEvent& event, float x, float y, int pointer, Actor* toActor) override;

    // Ignores the touch in progress: its release is not a click.
    void cancel();
    virtual void clicked(InputEvent& /*event*/, float /*x*/, float /*y*/) {}

    // Whether (x, y) in the actor's coordinates is over it, or inside the tap square.
    bool isOver(Actor& actor, float x, float y) const;
    bool inTapSquare(float x, float y) const;
    bool inTapSquare() const { return touchDownX_ != -1; }
    // Forgets the tap square (a drag left it).
    void invalidateTapSquare() {
        touchDownX_ = -1;
        touchDownY_ = -1;
    }

    bool isPressed() const { return pressed_; }
    // Pressed, or clicked within the last visualPressedDuration.
    bool isVisualPressed();
    void setVisualPressed(bool visualPressed);
    // The pointer is over the actor (hover), or pressed.
    bool isOver() const { return over_ || pressed_; }

    float getTapSquareSize() const { return tapSquareSize_; }
    void setTapSquareSize(float halfTapSquareSize) { tapSquareSize_ = halfTapSquareSize; }
    // Seconds between clicks that still count as one multi-tap.
    void setTapCountInterval(float seconds) { tapCountIntervalMillis_ = static_cast<std::int64_t>(seconds * 1000); }
    int getTapCount() const { return tapCount_; }
    void setTapCount(int tapCount) { tapCount_ = tapCount; }
    float getTouchDownX() const { return touchDownX_; }
    float getTouchDownY() const { return touchDownY_; }
    int getPressedButton() const { return pressedButton_; }
    int getPressedPointer() const { return pressedPointer_; }
    int getButton() const { return button_; }
    void setButton(int button) { button_ = button; }

private:
    float tapSquareSize_ = 14;
    float touchDownX_ = -1, touchDownY_ = -1;
    int pressedPointer_ = -1;
    int pressedButton_ = -1;
    int button_ = 0;
    bool pressed_ = false, over_ = false, cancelled_ = false;
    std::int64_t visualPressedTime_ = 0;
    std::int64_t tapCountIntervalMillis_ = 400;
    int tapCount_ = 0;
    std::int64_t lastTapTime_ = 0;
};

}  // namespace gdx
