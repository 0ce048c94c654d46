#pragma once

#include <vector>

#include "glimmerfolds/boards/Goal.hpp"

namespace glimmerfolds::boards {

// The coordinate bookkeeping shared by the capture and cover goals.
class GoalCoordinates : public Goal {
public:
    std::vector<Coordinate> coordinates;
    std::vector<Coordinate> occupiedCoordinates;

    int getCollectedScales() const override { return static_cast<int>(occupiedCoordinates.size()); }
    int getRequiredScaleCount() const { return static_cast<int>(coordinates.size()); }
    std::string getFormatedProgress() const override { return formatProgress(getCollectedScales(), getRequiredScaleCount()); }
    float getProgress() const override { return progressOf(getCollectedScales(), getRequiredScaleCount()); }
    void hexagonConquered(const Hexagon&) override {}
    void play(const FindChainResults& results) override;
    void play(const Hexagon& cell) override;
    bool reached() const override { return occupiedCoordinates.size() == coordinates.size(); }
    void targetChanged(int fromRow, int fromCol, int toRow, int toCol) override;
    bool hasCoordinate(int row, int col) const;

protected:
    // Appends (row, col) unless present.
    void addCoordinate(int row, int col);
    void appendCells(const std::vector<int>& values);
    // Copies both lists; false (and nothing changed) when the kinds or sizes differ.
    bool copyCoordinates(const Goal& goal, const char* tag);
};

}  // namespace glimmerfolds::boards
