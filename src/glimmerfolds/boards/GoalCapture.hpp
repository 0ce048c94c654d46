#pragma once

#include "glimmerfolds/boards/GoalCoordinates.hpp"
#include "glimmerfolds/boards/ScaleKind.hpp"

namespace glimmerfolds::boards {

// Capture the goal scales that stand on marked cells from the start.
class GoalCapture : public GoalCoordinates {
public:
    ScaleKind scaleKind = ScaleKind::NONE;

    GoalCapture() = default;
    explicit GoalCapture(ScaleKind kind) : scaleKind(kind) {}

    GoalCapture& at(int row, int col) { addCoordinate(row, col); return *this; }
    // Values two at a time as (row, col); an odd last value is ignored.
    GoalCapture& setCells(const std::vector<int>& values) { appendCells(values); return *this; }
    void copy(const Goal& goal) override { copyCoordinates(goal, "BoardGoalCapture"); }
    ScaleKind getScaleKind() const { return scaleKind; }
    Kind getKind() const override { return Kind::CAPTURE; }
    bool isCaptureCoordinate(int row, int col) const { return hasCoordinate(row, col); }
    bool isCompatibleTarget(const Hexagon& cell) const override;
    std::shared_ptr<Goal> clone() const override { return std::make_shared<GoalCapture>(*this); }
};

}  // namespace glimmerfolds::boards
