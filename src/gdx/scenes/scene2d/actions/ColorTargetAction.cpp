#include "gdx/scenes/scene2d/actions/ColorTargetAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

// The target's colour is looked up each time, so a destroyed target is never written to.
Color* ColorTargetAction::colour() const {
    if (color_ != nullptr) return color_;
    Actor* target = getTarget();
    return target ? &target->getColor() : nullptr;
}

}  // namespace gdx
