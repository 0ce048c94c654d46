#pragma once

#include "glimmerfolds/boards/views/HexagonView.hpp"

namespace glimmerfolds::boards::views {

// The copy of a captured cell that flies to its goal or to the rival.
class FlyingHexagon : public HexagonView {
public:
    FlyingHexagon() = default;
};

}  // namespace glimmerfolds::boards::views
