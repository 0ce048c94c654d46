/*
 * Moves a colour's alpha from its value in begin() to end_ and leaves the other channels alone;
 * without a colour it does nothing.
 */
#include "gdx/scenes/scene2d/actions/AlphaAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

void AlphaAction::begin() {
    if (Color* color = colour()) start_ = color->a;
}

void AlphaAction::update(float percent) {
    Color* color = colour();
    if (color == nullptr) return;
    // The ends are written exactly, free of rounding. From 1 to 0, a percent of 0.25 gives 0.75.
    if (percent == 0)
        color->a = start_;
    else if (percent == 1)
        color->a = end_;
    else
        color->a = start_ + (end_ - start_) * percent;
}

}  // namespace gdx
