/*
 * One header to include for building actions: it pulls in the concrete types, so callers can keep
 * adjusting what they get back. The templates are defined here because they are instantiated for
 * the caller's types; the other functions are defined in Actions.cpp and get their objects from
 * action<T>() too. Actions nest: sequence(), parallel(), repeat(), delay() and after() take
 * finished actions and hold them by shared pointer. Give only the outermost one to an actor. A
 * wrapper passes the actor on to what it holds, so build the whole tree first.
 */
#pragma once

#include <functional>
#include <memory>

#include "gdx/core/Color.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Touchable.hpp"
#include "gdx/scenes/scene2d/actions/AfterAction.hpp"
#include "gdx/scenes/scene2d/actions/AlphaAction.hpp"
#include "gdx/scenes/scene2d/actions/ColorAction.hpp"
#include "gdx/scenes/scene2d/actions/DelayAction.hpp"
#include "gdx/scenes/scene2d/actions/MoveByAction.hpp"
#include "gdx/scenes/scene2d/actions/MoveToAction.hpp"
#include "gdx/scenes/scene2d/actions/ParallelAction.hpp"
#include "gdx/scenes/scene2d/actions/RemoveAction.hpp"
#include "gdx/scenes/scene2d/actions/RemoveActorAction.hpp"
#include "gdx/scenes/scene2d/actions/RepeatAction.hpp"
#include "gdx/scenes/scene2d/actions/RotateByAction.hpp"
#include "gdx/scenes/scene2d/actions/RotateToAction.hpp"
#include "gdx/scenes/scene2d/actions/RunnableAction.hpp"
#include "gdx/scenes/scene2d/actions/ScaleByAction.hpp"
#include "gdx/scenes/scene2d/actions/ScaleToAction.hpp"
#include "gdx/scenes/scene2d/actions/SequenceAction.hpp"
#include "gdx/scenes/scene2d/actions/SizeByAction.hpp"
#include "gdx/scenes/scene2d/actions/SizeToAction.hpp"
#include "gdx/scenes/scene2d/actions/TouchableAction.hpp"
#include "gdx/scenes/scene2d/actions/VisibleAction.hpp"

namespace gdx {

class Actor;

// Factory of ready-made actions, named as in the framework:
//   actor->addAction(Actions::sequence(Actions::fadeIn(0.2f), Actions::delay(1), Actions::removeActor()));
// Every action made here is released when its actor lets go of it (see Action). Interpolation defaults to
// linear; pass a curve by reference: Actions::moveTo(0, 0, 1, Interpolation::bounceOut).
class Actions {
public:
    // A new action of any type (your own TemporalAction subclasses too).
    template <class T>
    static std::shared_ptr<T> action() {
        // T needs a default constructor. Creating it under a shared pointer matters: several
        // actions call weak_from_this().lock() in act() to stay alive while they run, and that
        // gives null for an object no shared pointer owns.
        return std::make_shared<T>();
    }

    // Adds or removes an action on the target actor at the time this action runs.
    static std::shared_ptr<Action> addAction(std::shared_ptr<Action> action);
    static std::shared_ptr<Action> addAction(std::shared_ptr<Action> action, Actor* targetActor);
    // The action is found by its address, so pass the very pointer that was given to the actor,
    // not an equal action built anew.
    static std::shared_ptr<RemoveAction> removeAction(std::shared_ptr<Action> action);
    static std::shared_ptr<RemoveAction> removeAction(std::shared_ptr<Action> action, Actor* targetActor);

    // The "To" form reads the start when it begins and then writes absolute positions, so it
    // overrides other moves made in the meantime. Use moveBy() where several moves should add up.
    static std::shared_ptr<MoveToAction> moveTo(float x, float y, float duration = 0,
                                                const Interpolation& interpolation = Interpolation::linear);
    static std::shared_ptr<MoveToAction> moveToAligned(float x, float y, int alignment, float duration = 0,
                                                       const Interpolation& interpolation = Interpolation::linear);
    // Adds only the progress made since the last update: for an amount of 100, progress of 0.25
    // and then 0.6 moves the target by 25 and then 35.
    static std::shared_ptr<MoveByAction> moveBy(float amountX, float amountY, float duration = 0,
                                                const Interpolation& interpolation = Interpolation::linear);
    static std::shared_ptr<SizeToAction> sizeTo(float width, float height, float duration = 0,
                                                const Interpolation& interpolation = Interpolation::linear);
    static std::shared_ptr<SizeByAction> sizeBy(float amountX, float amountY, float duration = 0,
                                                const Interpolation& interpolation = Interpolation::linear);
    static std::shared_ptr<ScaleToAction> scaleTo(float x, float y, float duration = 0,
                                                  const Interpolation& interpolation = Interpolation::linear);
    static std::shared_ptr<ScaleByAction> scaleBy(float amountX, float amountY, float duration = 0,
                                                  const Interpolation& interpolation = Interpolation::linear);
    static std::shared_ptr<RotateToAction> rotateTo(float rotation, float duration = 0,
                                                    const Interpolation& interpolation = Interpolation::linear);
    // The amount is in degrees and isn't wrapped, so 720 makes two full turns; a negative amount
    // turns the other way.
    static std::shared_ptr<RotateByAction> rotateBy(float rotationAmount, float duration = 0,
                                                    const Interpolation& interpolation = Interpolation::linear);

    // The end colour is copied, so the caller may change or drop its own afterwards.
    static std::shared_ptr<ColorAction> color(const Color& color, float duration = 0,
                                              const Interpolation& interpolation = Interpolation::linear);
    static std::shared_ptr<AlphaAction> alpha(float a, float duration = 0,
                                              const Interpolation& interpolation = Interpolation::linear);
    // Unlike the functions above, the two fades have no default duration.
    static std::shared_ptr<AlphaAction> fadeOut(float duration,
                                                const Interpolation& interpolation = Interpolation::linear);
    static std::shared_ptr<AlphaAction> fadeIn(float duration,
                                               const Interpolation& interpolation = Interpolation::linear);

    static std::shared_ptr<VisibleAction> show();
    static std::shared_ptr<VisibleAction> hide();
    static std::shared_ptr<VisibleAction> visible(bool visible);
    static std::shared_ptr<TouchableAction> touchable(Touchable touchable);

    // Takes the target away from its parent when it runs, so in a sequence it belongs after the
    // steps that should still be seen.
    static std::shared_ptr<RemoveActorAction> removeActor();
    static std::shared_ptr<RemoveActorAction> removeActor(Actor* removeActor);

    // Does nothing but let time pass, which makes it useful as a pause inside a sequence. The
    // duration is in the same unit as the delta given to act().
    static std::shared_ptr<DelayAction> delay(float duration);
    static std::shared_ptr<DelayAction> delay(float duration, std::shared_ptr<Action> delayedAction);

    // Takes any number of pointers to actions of mixed types. The comma fold adds them from left
    // to right, so the order of the arguments is the order in the sequence.
    template <class... A>
    static std::shared_ptr<SequenceAction> sequence(A... actions) {
        auto s = action<SequenceAction>();
        (s->addAction(std::move(actions)), ...);
        return s;
    }
    // Built like sequence(), but the actions run side by side. Null arguments are skipped, and
    // with no actions at all it is done on its first act.
    template <class... A>
    static std::shared_ptr<ParallelAction> parallel(A... actions) {
        auto p = action<ParallelAction>();
        (p->addAction(std::move(actions)), ...);
        return p;
    }

    static std::shared_ptr<RepeatAction> repeat(int count, std::shared_ptr<Action> repeatedAction);
    // Ends only through finish() on the returned action, or when it is taken off its actor. In a
    // sequence, nothing placed after it is reached until then.
    static std::shared_ptr<RepeatAction> forever(std::shared_ptr<Action> repeatedAction);

    static std::shared_ptr<RunnableAction> run(std::function<void()> runnable);

    // What to wait for is noted when the action gets its target, so add the other actions to the
    // actor first; later ones are not waited for.
    static std::shared_ptr<AfterAction> after(std::shared_ptr<Action> action);
};

}  // namespace gdx
