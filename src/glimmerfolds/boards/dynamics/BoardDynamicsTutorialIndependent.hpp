#pragma once

#include "glimmerfolds/boards/dynamics/BoardDynamicsTutorial.hpp"

namespace glimmerfolds::boards::dynamics {

// The controller of the first tutorial boards: practice completion result, and the placed scales
// are marked only after the first and second scale of a play.
class BoardDynamicsTutorialIndependent : public BoardDynamicsTutorial {
public:
    using BoardDynamicsTutorial::BoardDynamicsTutorial;
    void computeVictoryStats() override;
    bool stillPlacingScales() const override;
};

}  // namespace glimmerfolds::boards::dynamics
