/*
 * Supplies the cover variant of the coordinate goal: it adds the kind, the setup calls and the
 * target test, while progress and occupied places are handled by the base class.
 */
#pragma once

#include "glimmerfolds/boards/GoalCoordinates.hpp"

namespace glimmerfolds::boards {

// Cover marked empty cells with scales.
class GoalCover : public GoalCoordinates {
public:
    GoalCover() = default;

    // Returns the goal itself so that setup calls can be chained; a repeated position is added
    // once.
    GoalCover& at(int row, int col) { addCoordinate(row, col); return *this; }
    // Reads the values in pairs as (row, col); an odd last value is ignored.
    GoalCover& setCells(const std::vector<int>& values) { appendCells(values); return *this; }
    void copy(const Goal& goal) override { copyCoordinates(goal, "BoardGoalCover"); }
    Kind getKind() const override { return Kind::COVER; }
    bool isCoverCoordinate(int row, int col) const { return hasCoordinate(row, col); }
    bool isCompatibleTarget(const Hexagon& cell) const override;
    std::shared_ptr<Goal> clone() const override { return std::make_shared<GoalCover>(*this); }
};

}  // namespace glimmerfolds::boards
