/*
 * Notes the target's actions in setTarget(), then on each act drops those that have gone from the
 * target and runs the wrapped action once none are left.
 */
#include "gdx/scenes/scene2d/actions/AfterAction.hpp"

#include <algorithm>

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

void AfterAction::setTarget(Actor* target) {
    if (target != nullptr) {
        // Leaves itself out, or it would wait for its own end.
        for (const auto& action : target->getActions())
            if (action.get() != this) waitForActions_.push_back(action);
    }
    DelegateAction::setTarget(target);
}

bool AfterAction::delegate(float delta) {
    Actor* target = getTarget();
    if (target == nullptr) return true;
    const auto& current = target->getActions();
    // A single action left must be this one or the one that contains it; waiting for the latter
    // would never end.
    if (current.size() == 1) waitForActions_.clear();
    // Finished and removed actions count alike: what matters is whether the target still lists
    // them.
    std::erase_if(waitForActions_, [&](const std::weak_ptr<Action>& w) {
        auto a = w.lock();
        return !a || std::find(current.begin(), current.end(), a) == current.end();
    });
    if (!waitForActions_.empty()) return false;
    if (!action_) return true;
    return action_->act(delta);
}

}  // namespace gdx
