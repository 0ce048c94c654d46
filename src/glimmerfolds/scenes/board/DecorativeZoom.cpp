/*
 * Keeps the state of the board's opening zoom, which start resets and step advances once per
 * frame.
 */
#include "glimmerfolds/scenes/board/DecorativeZoom.hpp"

#include <algorithm>

#include "gdx/math/Interpolation.hpp"

namespace glimmerfolds::scenes::board {

void DecorativeZoom::start(float max) {
    running = true;
    maxWidth = max;
    multiplier = 0;
    currentWidth = MIN_WIDTH;
}

float DecorativeZoom::step(float delta) {
    if (!running) return currentWidth;
    // A frame of 0.02 s adds 0.04, a 1 s frame only 0.5, and a negative time nothing.
    multiplier += std::min(2.0f * std::max(delta, 0.0f), 0.5f);
    if (multiplier >= 1.0f) {
        multiplier = 1.0f;
        currentWidth = maxWidth;
        running = false;
    } else {
        currentWidth = gdx::Interpolation::exp10In.apply(MIN_WIDTH, maxWidth, multiplier);
    }
    return currentWidth;
}

}  // namespace glimmerfolds::scenes::board
