/*
 * Accepts a cell only if it stands on a listed coordinate and still carries the cover-goal
 * trigger.
 */
#include "glimmerfolds/boards/GoalCover.hpp"

#include "glimmerfolds/boards/Hexagon.hpp"

namespace glimmerfolds::boards {

bool GoalCover::isCompatibleTarget(const Hexagon& cell) const {
    return isCoverCoordinate(cell.getRow(), cell.getCol()) && cell.isCoverGoal();
}

}  // namespace glimmerfolds::boards
