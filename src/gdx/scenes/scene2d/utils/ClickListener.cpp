/*
 * Turns touch events into clicks. A press records pointer, button and position, drags refresh the
 * pressed state, and the release decides by its own position whether clicked is called, then
 * resets the press. A cancelled press keeps its pointer until that release, which clears the
 * cancellation. Tap counting and the visual press both read time from one replaceable clock.
 */
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"

#include <cmath>

#include "gdx/core/GameClock.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

float ClickListener::visualPressedDuration = 0.1f;

namespace {

// Empty until setClock fills it; setting an empty function brings the game clock back.
ClickListener::Clock& clock() {
    static ClickListener::Clock c;
    return c;
}

class FunctionClickListener : public ClickListener {
public:
    FunctionClickListener(std::function<void(InputEvent&, float, float)> fn, int button)
        : ClickListener(button), fn_(std::move(fn)) {}
    void clicked(InputEvent& event, float x, float y) override {
        if (fn_) fn_(event, x, y);
    }

private:
    std::function<void(InputEvent&, float, float)> fn_;
};

}  // namespace

void ClickListener::setClock(Clock c) { clock() = std::move(c); }

std::int64_t ClickListener::nowMillis() {
    if (clock()) return clock()();
    // The game's clock: it follows the steady clock, or a driver's game time in a driven run.
    return GameClock::millis();
}

std::shared_ptr<ClickListener> ClickListener::onClicked(std::function<void(InputEvent&, float, float)> clicked,
                                                        int button) {
    return std::make_shared<FunctionClickListener>(std::move(clicked), button);
}

bool ClickListener::touchDown(InputEvent& /*event*/, float x, float y, int pointer, int button) {
    if (pressed_) return false;
    // The button filter applies to pointer 0 only; other pointers are accepted with whatever
    // button they report.
    if (pointer == 0 && button_ != -1 && button != button_) return false;
    pressed_ = true;
    pressedPointer_ = pointer;
    pressedButton_ = button;
    touchDownX_ = x;
    touchDownY_ = y;
    setVisualPressed(true);
    return true;
}

void ClickListener::touchDragged(InputEvent& event, float x, float y, int pointer) {
    if (pointer != pressedPointer_ || cancelled_) return;
    Actor* actor = event.getListenerActor();
    // Dragging back over the actor makes it pressed again, although the tap square stays
    // forgotten.
    pressed_ = actor != nullptr && isOver(*actor, x, y);
    if (!pressed_) invalidateTapSquare();  // once outside the tap square, it no longer counts
}

void ClickListener::touchUp(InputEvent& event, float x, float y, int pointer, int button) {
    if (pointer != pressedPointer_) return;
    if (!cancelled_) {
        Actor* actor = event.getListenerActor();
        bool touchUpOver = actor != nullptr && !event.isTouchFocusCancel() && isOver(*actor, x, y);
        // A release of another button is no click.
        if (touchUpOver && pointer == 0 && button_ != -1 && button != button_) touchUpOver = false;
        if (touchUpOver) {
            const std::int64_t time = nowMillis();
            // The gap is measured from the previous tap. At the default 400 ms, taps at 1000, 1300
            // and 1800 count 1, 2 and 1. The count is updated before clicked runs, so an override
            // can read it.
            if (time - lastTapTime_ > tapCountIntervalMillis_) tapCount_ = 0;
            tapCount_++;
            lastTapTime_ = time;
            clicked(event, x, y);
        }
    }
    pressed_ = false;
    pressedPointer_ = -1;
    pressedButton_ = -1;
    cancelled_ = false;
}

void ClickListener::enter(InputEvent& /*event*/, float /*x*/, float /*y*/, int pointer, Actor* /*fromActor*/) {
    // Pointer -1 is the mouse moving with no button held, so touches do not change the hover
    // state.
    if (pointer == -1 && !cancelled_) over_ = true;
}

void ClickListener::exit(InputEvent& /*event*/, float /*x*/, float /*y*/, int pointer, Actor* /*toActor*/) {
    if (pointer == -1 && !cancelled_) over_ = false;
}

void ClickListener::cancel() {
    if (pressedPointer_ == -1) return;
    // pressedPointer_ is kept so that touchUp still recognises the release and resets everything.
    cancelled_ = true;
    pressed_ = false;
}

bool ClickListener::isOver(Actor& actor, float x, float y) const {
    Actor* hit = actor.hit(x, y, true);
    // Falls back to the tap square, so a small slip off the actor still counts.
    if (hit == nullptr || !hit->isDescendantOf(&actor)) return inTapSquare(x, y);
    return true;
}

bool ClickListener::inTapSquare(float x, float y) const {
    if (touchDownX_ == -1 && touchDownY_ == -1) return false;
    // The limit is exclusive: with size 14 and a press at x 50, 63 is inside and 64 is not.
    return std::fabs(x - touchDownX_) < tapSquareSize_ && std::fabs(y - touchDownY_) < tapSquareSize_;
}

bool ClickListener::isVisualPressed() {
    if (pressed_) return true;
    if (visualPressedTime_ <= 0) return false;
    if (visualPressedTime_ > nowMillis()) return true;
    visualPressedTime_ = 0;
    return false;
}

void ClickListener::setVisualPressed(bool visualPressed) {
    if (visualPressed)
        visualPressedTime_ = nowMillis() + static_cast<std::int64_t>(visualPressedDuration * 1000);
    else
        visualPressedTime_ = 0;
}

}  // namespace gdx
