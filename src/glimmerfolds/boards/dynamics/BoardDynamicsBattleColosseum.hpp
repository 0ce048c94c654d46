#pragma once

#include "glimmerfolds/boards/dynamics/BoardDynamicsBattle.hpp"

namespace glimmerfolds::boards::dynamics {

// The battle controller of the colosseum: its victory uses the colosseum completion result.
class BoardDynamicsBattleColosseum : public BoardDynamicsBattle {
public:
    using BoardDynamicsBattle::BoardDynamicsBattle;
    void computeVictoryStats() override;
};

}  // namespace glimmerfolds::boards::dynamics
