#include "gdx/scenes/scene2d/actions/Action.hpp"

#include <typeinfo>

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

Actor* Action::getTarget() const {
    if (targetTracked_ && targetRef_.expired()) return nullptr;
    return target_;
}

void Action::setTarget(Actor* target) {
    target_ = target;
    targetRef_.reset();
    targetTracked_ = false;
    if (target != nullptr) {
        targetRef_ = target->weak_from_this();
        targetTracked_ = !targetRef_.expired();
    }
}

void Action::reset() {
    actor_ = nullptr;
    target_ = nullptr;
    targetRef_.reset();
    targetTracked_ = false;
    pooled_ = false;
    restart();
}

void Action::setActor(Actor* actor) {
    actor_ = actor;
    if (getTarget() == nullptr) setTarget(actor);
    if (actor == nullptr && pooled_) {
        pooled_ = false;
        reset();
    }
}

std::string Action::toString() const { return typeid(*this).name(); }

}  // namespace gdx
