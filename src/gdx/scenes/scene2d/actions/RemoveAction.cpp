#include "gdx/scenes/scene2d/actions/RemoveAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

bool RemoveAction::act(float /*delta*/) {
    std::shared_ptr<Action> action = action_;  // removing it may reset this action
    std::shared_ptr<Action> self = weak_from_this().lock();
    if (Actor* target = getTarget()) target->removeAction(action.get());
    return true;
}

}  // namespace gdx
