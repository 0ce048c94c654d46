/*
 * Computes the practice completion result at victory; without completionRewards it only logs that
 * they are unset.
 */
#include "glimmerfolds/boards/dynamics/BoardDynamicsPractice.hpp"

namespace glimmerfolds::boards::dynamics {

void BoardDynamicsPractice::computeVictoryStats() {
    if (completionRewards)
        completionRewards->computePractice();
    else
        logUnset("completionRewards");
}

}  // namespace glimmerfolds::boards::dynamics
