/*
 * Fills in the colosseum completion result at victory, or logs completionRewards as unset when
 * there is none.
 */
#include "glimmerfolds/boards/dynamics/BoardDynamicsBattleColosseum.hpp"

namespace glimmerfolds::boards::dynamics {

void BoardDynamicsBattleColosseum::computeVictoryStats() {
    if (completionRewards)
        completionRewards->computeColosseum();
    else
        logUnset("completionRewards");
}

}  // namespace glimmerfolds::boards::dynamics
