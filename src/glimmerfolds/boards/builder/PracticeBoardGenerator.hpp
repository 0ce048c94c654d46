#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "glimmerfolds/boards/ScaleKind.hpp"

namespace glimmerfolds::boards {
class Shape;
class Target;
}  // namespace glimmerfolds::boards

namespace glimmerfolds::boards::builder {

class BoardConfiguration;

// The practice boards' level: a random board of 10 to 15 rows and columns with up to five hidden
// cells (never two side by side), 5 to 12 scales placed at the start (never two of a colour side by
// side), and goals that grow with the number of practice boards won: one goal of 20 to 40 scales of
// any colour for the first two, then four colour goals of 10 to 20 each (from the fortieth on, one
// board in four goes back to the single goal), and from the thirty-sixth on, on about half of the
// boards, up to three restricted cells (never two side by side). No cell carries more than one of
// these. Chains of three from the four basic colours.
//
// Every draw comes from the game's shared generator (gdx::MathUtils), so a seed gives its board.
class PracticeBoardGenerator {
public:
    using Cell = std::pair<int, int>;

    // A new practice board for a profile that has won `practiceCount` - 1 of them.
    std::shared_ptr<BoardConfiguration> createDefaultConfiguration(int practiceCount);

    // Red, green, blue or pink.
    static ScaleKind getBasicRandomScaleKind();
    // The goals for that practice count, added to the target.
    static void generateBoardAccordingToMode(Target& target, int practiceCount);

private:
    // A draw below n: 0 to n - 1.
    static int below(int n);
    bool exists(int row, int col) const;
    // The existing neighbours of a cell, in the board's neighbour order.
    std::vector<Cell> neighbours(const Cell& cell) const;
    void setInvisibleCells(int count, Shape& shape);
    void placeInitialScales(BoardConfiguration& configuration);
    void placeRestrictions(BoardConfiguration& configuration);
    bool isDisabled(int row, int col) const;
    bool isHidden(const Cell& cell) const;

    int rows = 0, cols = 0;
    std::vector<Cell> cells;        // the existing cells, in grid order
    std::vector<bool> hidden;       // by grid index
    std::vector<Cell> disabled;     // cells already used by a hidden cell, a scale or a restriction
};

}  // namespace glimmerfolds::boards::builder
