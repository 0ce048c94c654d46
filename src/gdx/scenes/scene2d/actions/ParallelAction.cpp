/*
 * Passes each act on to all children and is done once none of them reports more to do. Children
 * may change this action or take it off its actor while they run, so the loops go by index and
 * hold their own references.
 */
#include "gdx/scenes/scene2d/actions/ParallelAction.hpp"

namespace gdx {

bool ParallelAction::act(float delta) {
    // Once done, further calls do nothing until restart().
    if (complete_) return true;
    complete_ = true;
    // Keeps this object alive if a child causes the last other reference to be dropped.
    std::shared_ptr<Action> self = weak_from_this().lock();
    // Actions added meanwhile start on the next act.
    const std::size_t n = actions_.size();
    for (std::size_t i = 0; i < n && i < actions_.size() && getActor() != nullptr; i++) {
        std::shared_ptr<Action> current = actions_[i];
        // A child without an actor is skipped and counts as done.
        if (current->getActor() != nullptr && !current->act(delta)) complete_ = false;
        if (getActor() == nullptr) return true;  // this action was removed meanwhile
    }
    return complete_;
}

void ParallelAction::restart() {
    complete_ = false;
    for (auto& action : actions_) action->restart();
}

void ParallelAction::reset() {
    Action::reset();
    actions_.clear();
}

void ParallelAction::addAction(std::shared_ptr<Action> action) {
    if (!action) return;
    // A child added late gets the actor here; earlier ones get it from setActor().
    if (Actor* actor = getActor()) action->setActor(actor);
    actions_.push_back(std::move(action));
}

void ParallelAction::setActor(Actor* actor) {
    for (std::size_t i = 0; i < actions_.size(); i++) {
        // The copy keeps the child alive if its setActor() changes the list.
        std::shared_ptr<Action> a = actions_[i];
        a->setActor(actor);
    }
    Action::setActor(actor);
}

}  // namespace gdx
