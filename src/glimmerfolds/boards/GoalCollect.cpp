/*
 * Counts captured scales towards a required number, leaving out cells marked as cover or capture
 * goals. Whole results, single cells and conquered cells all feed the same running count, so
 * reporting one capture by two of these routes adds it twice.
 */
#include "glimmerfolds/boards/GoalCollect.hpp"

#include "gdx/core/Log.hpp"
#include "glimmerfolds/boards/FindChainResults.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"

namespace glimmerfolds::boards {

namespace {
bool isGoalCell(const Hexagon& cell) { return cell.isCoverGoal() || cell.isCaptureGoal(); }
}  // namespace

void GoalCollect::copy(const Goal& goal) {
    if (goal.getKind() != Kind::COLLECT) {
        gdx::Log::info("BoardGoalCollect", "copy/1 failed: goal kind mismatch.");
        return;
    }
    // Only the progress moves over; this goal keeps its own kind and required amount, even where
    // the other's differ.
    count = static_cast<const GoalCollect&>(goal).count;
}

void GoalCollect::hexagonConquered(const Hexagon& cell) {
    if (isGoalCell(cell)) return;
    if (scaleKind == ScaleKind::ANY || cell.getScaleKind() == scaleKind) ++count;
}

bool GoalCollect::isCompatibleTarget(const Hexagon& cell) const {
    if (isGoalCell(cell)) return false;
    return scaleKind == ScaleKind::ANY || cell.getScaleKind() == scaleKind;
}

// Repeats in the flattened cell list count again: two matching chains of 3 that share a cell add
// 6, not 5.
void GoalCollect::play(const FindChainResults& results) {
    for (const Hexagon* cell : results.getAllHexagons()) {
        if (!cell || isGoalCell(*cell)) continue;
        if (scaleKind == ScaleKind::ANY || cell->getScaleKind() == scaleKind) ++count;
    }
}

void GoalCollect::play(const Hexagon& cell) {
    if (isGoalCell(cell)) return;
    if (scaleKind == ScaleKind::ANY) {
        // ANY gives no kind to compare with, so an empty cell has to be ruled out here.
        if (cell.isTaken()) ++count;
    } else if (cell.getScaleKind() == scaleKind) {
        ++count;
    }
}

}  // namespace glimmerfolds::boards
