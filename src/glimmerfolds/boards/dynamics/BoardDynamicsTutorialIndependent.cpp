/*
 * Computes the practice completion result, and reports scales as still being placed only while the
 * chain's next index is 1 or 2; index 0 gives false.
 */
#include "glimmerfolds/boards/dynamics/BoardDynamicsTutorialIndependent.hpp"

namespace glimmerfolds::boards::dynamics {

void BoardDynamicsTutorialIndependent::computeVictoryStats() {
    if (completionRewards)
        completionRewards->computePractice();
    else
        logUnset("completionRewards");
}

bool BoardDynamicsTutorialIndependent::stillPlacingScales() const {
    if (!board) return false;
    const int next = board->getPlayChain().getNext();
    return next == 1 || next == 2;
}

}  // namespace glimmerfolds::boards::dynamics
