/*
 * Keeps an action's links to its actor and target in step as it is attached, detached and reset.
 */
#include "gdx/scenes/scene2d/actions/Action.hpp"

#include <typeinfo>

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

void Action::ActorLink::set(Actor* actor) {
    actor_ = actor;
    ref_.reset();
    tracked_ = false;
    if (actor != nullptr) {
        ref_ = actor->weak_from_this();
        // An actor without a shared owner yields an expired weak_ptr from the start; leaving it
        // untracked makes get() return the plain pointer instead of null.
        tracked_ = !ref_.expired();
    }
}

Actor* Action::getTarget() const { return target_.get(); }

void Action::setTarget(Actor* target) { target_.set(target); }

void Action::reset() {
    actor_.set(nullptr);
    target_.set(nullptr);
    restart();
}

void Action::release() { target_.set(nullptr); }

void Action::setActor(Actor* actor) {
    actor_.set(actor);
    if (actor == nullptr) {
        release();
        return;
    }
    // A target chosen before the action was added is kept.
    if (getTarget() == nullptr) setTarget(actor);
}

std::string Action::toString() const { return typeid(*this).name(); }

}  // namespace gdx
