/*
 * Builds ready-to-use actions: each function makes a fresh object through action<T>(), sets its
 * values and returns the shared pointer, or leaves that to a sibling function as fadeOut() does
 * with alpha(). Functions that take a duration and a curve end in timed(), which sets both and
 * returns the same object. Building changes no actor; the effect comes later, when the action's
 * act() is called. No state is shared between calls, so the same action can be built many times
 * over. AddAction is the one action type defined here; it sits in the unnamed namespace, so
 * callers only see it as a plain Action.
 */
#include "gdx/scenes/scene2d/actions/Actions.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

namespace {

// Adds an action to the target when it runs.
class AddAction : public Action {
public:
    // Done after one call, with or without a target. The local copy keeps the action alive even if
    // action_ is cleared while the target takes it in. action_ is not cleared here, so a second
    // run hands over the same object, not a new one.
    bool act(float /*delta*/) override {
        std::shared_ptr<Action> action = action_;
        if (Actor* target = getTarget()) target->addAction(action);
        return true;
    }
    void reset() override {
        Action::reset();
        action_.reset();
    }
    // Public so that the two Actions::addAction() overloads can fill it in; code elsewhere can't
    // name this class.
    std::shared_ptr<Action> action_;

protected:
    // Lets go of the held action, which would otherwise live for as long as this one does.
    void release() override {
        action_.reset();
        Action::release();
    }
};

// T is deduced from the argument, so the caller gets back its own type, such as MoveToAction, and
// can go on setting values on it.
template <class T>
std::shared_ptr<T> timed(std::shared_ptr<T> a, float duration, const Interpolation& interpolation) {
    a->setDuration(duration);
    // Only the curve's address is passed on, so the curve has to outlive the action. Never pass a
    // temporary; a static one such as Interpolation::linear is fine.
    a->setInterpolation(&interpolation);
    return a;
}

}  // namespace

std::shared_ptr<Action> Actions::addAction(std::shared_ptr<Action> action) {
    auto a = Actions::action<AddAction>();
    a->action_ = std::move(action);
    return a;
}

// Setting the target here lets one actor run the action while another receives the new one.
std::shared_ptr<Action> Actions::addAction(std::shared_ptr<Action> action, Actor* targetActor) {
    auto a = Actions::action<AddAction>();
    a->setTarget(targetActor);
    a->action_ = std::move(action);
    return a;
}

std::shared_ptr<RemoveAction> Actions::removeAction(std::shared_ptr<Action> action) {
    auto a = Actions::action<RemoveAction>();
    a->setAction(std::move(action));
    return a;
}

std::shared_ptr<RemoveAction> Actions::removeAction(std::shared_ptr<Action> action, Actor* targetActor) {
    auto a = Actions::action<RemoveAction>();
    a->setTarget(targetActor);
    a->setAction(std::move(action));
    return a;
}

// The alignment is left at the new object's default, so x and y are where the bottom left corner
// ends up.
std::shared_ptr<MoveToAction> Actions::moveTo(float x, float y, float duration, const Interpolation& interpolation) {
    auto a = action<MoveToAction>();
    a->setPosition(x, y);
    return timed(a, duration, interpolation);
}

// The alignment picks the point of the target that ends at x, y: with a centre alignment, 100, 50
// is where its centre arrives.
std::shared_ptr<MoveToAction> Actions::moveToAligned(float x, float y, int alignment, float duration,
                                                     const Interpolation& interpolation) {
    auto a = action<MoveToAction>();
    a->setPosition(x, y, alignment);
    return timed(a, duration, interpolation);
}

std::shared_ptr<MoveByAction> Actions::moveBy(float amountX, float amountY, float duration,
                                              const Interpolation& interpolation) {
    auto a = action<MoveByAction>();
    a->setAmount(amountX, amountY);
    return timed(a, duration, interpolation);
}

std::shared_ptr<SizeToAction> Actions::sizeTo(float width, float height, float duration,
                                              const Interpolation& interpolation) {
    auto a = action<SizeToAction>();
    a->setSize(width, height);
    return timed(a, duration, interpolation);
}

std::shared_ptr<SizeByAction> Actions::sizeBy(float amountX, float amountY, float duration,
                                              const Interpolation& interpolation) {
    auto a = action<SizeByAction>();
    a->setAmount(amountX, amountY);
    return timed(a, duration, interpolation);
}

std::shared_ptr<ScaleToAction> Actions::scaleTo(float x, float y, float duration, const Interpolation& interpolation) {
    auto a = action<ScaleToAction>();
    a->setScale(x, y);
    return timed(a, duration, interpolation);
}

std::shared_ptr<ScaleByAction> Actions::scaleBy(float amountX, float amountY, float duration,
                                                const Interpolation& interpolation) {
    auto a = action<ScaleByAction>();
    a->setAmount(amountX, amountY);
    return timed(a, duration, interpolation);
}

// The returned action turns the direct way by number: from 350 to 10 it goes back through 340
// degrees. Call setUseShortestDirection(true) on it to turn forward by 20 instead.
std::shared_ptr<RotateToAction> Actions::rotateTo(float rotation, float duration, const Interpolation& interpolation) {
    auto a = action<RotateToAction>();
    a->setRotation(rotation);
    return timed(a, duration, interpolation);
}

std::shared_ptr<RotateByAction> Actions::rotateBy(float rotationAmount, float duration,
                                                  const Interpolation& interpolation) {
    auto a = action<RotateByAction>();
    a->setAmount(rotationAmount);
    return timed(a, duration, interpolation);
}

// Alpha is blended along with red, green and blue, so an end colour with alpha 0.5 also makes the
// target half transparent.
std::shared_ptr<ColorAction> Actions::color(const Color& color, float duration, const Interpolation& interpolation) {
    auto a = action<ColorAction>();
    a->setEndColor(color);
    return timed(a, duration, interpolation);
}

std::shared_ptr<AlphaAction> Actions::alpha(float alphaValue, float duration, const Interpolation& interpolation) {
    auto a = action<AlphaAction>();
    a->setAlpha(alphaValue);
    return timed(a, duration, interpolation);
}

// Only alpha changes: at 0 the actor is still visible by its flag and still has its parent. Follow
// with hide() or removeActor() where that matters.
std::shared_ptr<AlphaAction> Actions::fadeOut(float duration, const Interpolation& interpolation) {
    return alpha(0, duration, interpolation);
}

// The fade begins at the alpha found at the start, so an actor already at 1 shows no change; set
// its alpha to 0 first.
std::shared_ptr<AlphaAction> Actions::fadeIn(float duration, const Interpolation& interpolation) {
    return alpha(1, duration, interpolation);
}

std::shared_ptr<VisibleAction> Actions::show() { return visible(true); }
std::shared_ptr<VisibleAction> Actions::hide() { return visible(false); }

std::shared_ptr<VisibleAction> Actions::visible(bool visible) {
    auto a = action<VisibleAction>();
    a->setVisible(visible);
    return a;
}

std::shared_ptr<TouchableAction> Actions::touchable(Touchable touchable) {
    auto a = action<TouchableAction>();
    a->setTouchable(touchable);
    return a;
}

std::shared_ptr<RemoveActorAction> Actions::removeActor() { return action<RemoveActorAction>(); }

// The actor to remove becomes the target, so it need not be the one that runs the action.
std::shared_ptr<RemoveActorAction> Actions::removeActor(Actor* removeActor) {
    auto a = action<RemoveActorAction>();
    a->setTarget(removeActor);
    return a;
}

std::shared_ptr<DelayAction> Actions::delay(float duration) {
    auto a = action<DelayAction>();
    a->setDuration(duration);
    return a;
}

// The wrapped action also gets the time by which the wait was overshot: with a duration of 1 and
// steps of 0.4, the third step reaches 1.2 and the action acts with 0.2.
std::shared_ptr<DelayAction> Actions::delay(float duration, std::shared_ptr<Action> delayedAction) {
    auto a = action<DelayAction>();
    a->setDuration(duration);
    a->setAction(std::move(delayedAction));
    return a;
}

// A count of 0 is done at once without running the action, and so is a null action. With a
// negative count the counter stays at 0 and never matches, so the action repeats until finish() is
// called.
std::shared_ptr<RepeatAction> Actions::repeat(int count, std::shared_ptr<Action> repeatedAction) {
    auto a = action<RepeatAction>();
    a->setCount(count);
    a->setAction(std::move(repeatedAction));
    return a;
}

std::shared_ptr<RepeatAction> Actions::forever(std::shared_ptr<Action> repeatedAction) {
    return repeat(RepeatAction::FOREVER, std::move(repeatedAction));
}

// The function is called once per run and again only after restart(); an empty one is skipped.
std::shared_ptr<RunnableAction> Actions::run(std::function<void()> runnable) {
    auto a = action<RunnableAction>();
    a->setRunnable(std::move(runnable));
    return a;
}

std::shared_ptr<AfterAction> Actions::after(std::shared_ptr<Action> delayedAction) {
    auto a = action<AfterAction>();
    a->setAction(std::move(delayedAction));
    return a;
}

}  // namespace gdx
