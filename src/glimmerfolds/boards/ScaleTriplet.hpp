#pragma once

#include "glimmerfolds/boards/ScaleKind.hpp"

namespace glimmerfolds::boards {

// A scale kind at a board position.
struct ScaleTriplet {
    ScaleKind kind = ScaleKind::NONE;
    int row = -1;
    int col = -1;

    ScaleTriplet() = default;
    ScaleTriplet(ScaleKind k, int r, int c) : kind(k), row(r), col(c) {}
    bool operator==(const ScaleTriplet&) const = default;
};

}  // namespace glimmerfolds::boards
