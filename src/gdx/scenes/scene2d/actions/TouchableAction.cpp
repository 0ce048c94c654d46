/*
 * Applies the stored touchability in a single act and finishes, target or not.
 */
#include "gdx/scenes/scene2d/actions/TouchableAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

bool TouchableAction::act(float /*delta*/) {
    if (Actor* target = getTarget()) target->setTouchable(touchable_);
    return true;
}

}  // namespace gdx
