/*
 * Applies the stored visibility in a single act and finishes, target or not.
 */
#include "gdx/scenes/scene2d/actions/VisibleAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

bool VisibleAction::act(float /*delta*/) {
    if (Actor* target = getTarget()) target->setVisible(visible_);
    return true;
}

}  // namespace gdx
