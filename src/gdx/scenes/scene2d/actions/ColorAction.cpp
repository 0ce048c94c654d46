/*
 * Blends all four channels of a colour from the copy taken in begin() to end_; without a colour it
 * does nothing.
 */
#include "gdx/scenes/scene2d/actions/ColorAction.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {

void ColorAction::begin() {
    if (Color* color = colour()) start_ = *color;
}

void ColorAction::update(float percent) {
    Color* color = colour();
    if (color == nullptr) return;
    if (percent == 0) {
        *color = start_;
    } else if (percent == 1) {
        *color = end_;
    } else {
        // Blends from the saved start, not the current colour, so steps don't pile up: red from
        // 0.2 to 1 at percent 0.5 gives 0.6.
        color->set(start_.r + (end_.r - start_.r) * percent, start_.g + (end_.g - start_.g) * percent,
                     start_.b + (end_.b - start_.b) * percent, start_.a + (end_.a - start_.a) * percent);
    }
}

}  // namespace gdx
