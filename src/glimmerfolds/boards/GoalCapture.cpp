/*
 * Accepts a cell only if it carries the capture-goal trigger, stands on a listed coordinate and
 * matches the kind, which ANY waives.
 */
#include "glimmerfolds/boards/GoalCapture.hpp"

#include "glimmerfolds/boards/Hexagon.hpp"

namespace glimmerfolds::boards {

bool GoalCapture::isCompatibleTarget(const Hexagon& cell) const {
    return cell.isCaptureGoal() && isCaptureCoordinate(cell.getRow(), cell.getCol()) &&
           (scaleKind == ScaleKind::ANY || scaleKind == cell.getScaleKind());
}

}  // namespace glimmerfolds::boards
