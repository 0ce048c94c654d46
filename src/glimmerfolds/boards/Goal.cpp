#include "glimmerfolds/boards/Goal.hpp"

#include <algorithm>

namespace glimmerfolds::boards {

std::string Goal::formatProgress(int done, int required) { return std::to_string(done) + "/" + std::to_string(required); }

float Goal::progressOf(int done, int required) {
    // A required amount of 0 is met at once: full progress rather than 0/0.
    if (required <= 0) return 1.0f;
    return std::min(1.0f, static_cast<float>(done) / static_cast<float>(required));
}

}  // namespace glimmerfolds::boards
