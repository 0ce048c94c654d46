/*
 * Keeps two coordinate lists: the places a goal asks for and those already fulfilled. Playing a
 * cell adds its position to the second list when the first contains it, and the goal is reached
 * once both have the same size. Moving a target therefore has to update both lists.
 */
#include "glimmerfolds/boards/GoalCoordinates.hpp"

#include <algorithm>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/boards/FindChainResults.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"

namespace glimmerfolds::boards {

namespace {
bool same(const Coordinate& c, int row, int col) { return c.first == row && c.second == col; }
}  // namespace

bool GoalCoordinates::hasCoordinate(int row, int col) const {
    return std::any_of(coordinates.begin(), coordinates.end(), [&](const Coordinate& c) { return same(c, row, col); });
}

// A cell that occurs in several chains does no harm, because a position is recorded as occupied
// only once.
void GoalCoordinates::play(const FindChainResults& results) {
    for (const Hexagon* cell : results.getAllHexagons())
        if (cell) play(*cell);
}

void GoalCoordinates::play(const Hexagon& cell) {
    int row = cell.getRow(), col = cell.getCol();
    for (const Coordinate& c : coordinates) {
        if (!same(c, row, col)) continue;
        // Completion compares list sizes, so a second entry for the same position would inflate
        // the progress.
        bool occupied = std::any_of(occupiedCoordinates.begin(), occupiedCoordinates.end(),
                                    [&](const Coordinate& o) { return same(o, row, col); });
        if (!occupied) occupiedCoordinates.emplace_back(row, col);
    }
}

void GoalCoordinates::targetChanged(int fromRow, int fromCol, int toRow, int toCol) {
    for (Coordinate& c : coordinates)
        if (same(c, fromRow, fromCol)) c.set(toRow, toCol);
    // Without this, a target fulfilled at (1,2) and moved to (1,3) would keep its old entry, and a
    // later play at (1,3) would count it again.
    for (Coordinate& c : occupiedCoordinates)
        if (same(c, fromRow, fromCol)) c.set(toRow, toCol);
}

void GoalCoordinates::addCoordinate(int row, int col) {
    if (!hasCoordinate(row, col)) coordinates.emplace_back(row, col);
}

void GoalCoordinates::appendCells(const std::vector<int>& values) {
    // Testing i + 1 keeps an empty list from wrapping around and drops an unpaired value: {2, 3,
    // 4} adds only (2,3).
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) coordinates.emplace_back(values[i], values[i + 1]);
}

bool GoalCoordinates::copyCoordinates(const Goal& goal, const char* tag) {
    if (goal.getKind() != getKind()) {
        gdx::Log::info(tag, "copy/1 failed: goal kind mismatch.");
        return false;
    }
    // The cast relies on the kind check above, since both kinds that reach this method derive from
    // GoalCoordinates.
    const auto& other = static_cast<const GoalCoordinates&>(goal);
    if (other.coordinates.size() != coordinates.size()) {
        gdx::Log::info(tag, "copy/1 failed: coordinates size mismatch.");
        return false;
    }
    for (std::size_t i = 0; i < coordinates.size(); ++i) coordinates[i].copyValues(other.coordinates[i]);
    // The occupied lists may differ in length even when the coordinates match, so this one is
    // rebuilt instead of overwritten entry by entry.
    occupiedCoordinates.clear();
    for (const Coordinate& c : other.occupiedCoordinates) occupiedCoordinates.emplace_back(c.first, c.second);
    return true;
}

}  // namespace glimmerfolds::boards
