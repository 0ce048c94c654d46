/*
 * Runs the child at index_ and advances when it reports done.
 */
#include "gdx/scenes/scene2d/actions/SequenceAction.hpp"

namespace gdx {

bool SequenceAction::act(float delta) {
    if (index_ >= static_cast<int>(actions_.size())) return true;
    // Keeps this action alive until act returns, as the child may remove it from its actor and
    // drop the last other reference.
    std::shared_ptr<Action> self = weak_from_this().lock();
    std::shared_ptr<Action> current = actions_[static_cast<std::size_t>(index_)];
    if (current->act(delta)) {
        if (getActor() == nullptr) return true;  // this action was removed meanwhile
        index_++;
        if (index_ >= static_cast<int>(actions_.size())) return true;
    }
    return false;
}

void SequenceAction::restart() {
    ParallelAction::restart();
    index_ = 0;
}

}  // namespace gdx
