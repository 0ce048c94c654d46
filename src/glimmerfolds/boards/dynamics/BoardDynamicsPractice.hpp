#pragma once

#include "glimmerfolds/boards/dynamics/BoardDynamics.hpp"

namespace glimmerfolds::boards::dynamics {

// The controller of a practice board: its victory uses the practice completion result.
class BoardDynamicsPractice : public BoardDynamics {
public:
    using BoardDynamics::BoardDynamics;
    void computeVictoryStats() override;
};

}  // namespace glimmerfolds::boards::dynamics
