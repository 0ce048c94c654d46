/*
 * Removes the target from its parent on the first act; later acts do nothing until restart()
 * clears the flag.
 */
#include "gdx/scenes/scene2d/actions/RemoveActorAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

bool RemoveActorAction::act(float /*delta*/) {
    if (!removed_) {
        // Set before remove(), so no member is touched after that call.
        removed_ = true;
        if (Actor* target = getTarget()) target->remove();
    }
    return true;
}

}  // namespace gdx
