/*
 * Checks the pieces a board is made of: the cell grid and its shape, neighbour coordinates, the
 * content of a single cell, the chain length rule and the scale kinds. The grid stores slots row
 * by row, so slot = row x columns + column, and only slots whose row and column share parity hold
 * a cell. Other board code leans on details fixed here, such as the neighbour order, which decides
 * the order of a found chain, and shared triggers, which can be compared by pointer.
 */
#include <gtest/gtest.h>

#include "fixtures/BoardFixture.hpp"
#include "glimmerfolds/boards/Cells.hpp"
#include "glimmerfolds/boards/Utils.hpp"

using namespace glimmerfolds::boards;
using triggers::Trigger;
using triggers::TriggerProgram;

TEST(CellsTest, CellsExistOnlyWhereRowAndColumnShareParity) {
    Cells cells(Shape(7, 4));
    EXPECT_EQ(cells.size(), 28);
    EXPECT_EQ(cells.getNetCells().size(), 14u);
    const std::vector<std::pair<int, int>> firstFive = {{0, 0}, {0, 2}, {1, 1}, {1, 3}, {2, 0}};
    for (std::size_t i = 0; i < firstFive.size(); ++i) {
        EXPECT_EQ(cells.getNetCells()[i]->getRow(), firstFive[i].first);
        EXPECT_EQ(cells.getNetCells()[i]->getCol(), firstFive[i].second);
    }
    for (int i = 0; i < 28; ++i) {
        // Slot i lies in row i / 4 and column i % 4. Slot 6 is (1,2), whose sum 3 is odd, so it is
        // empty; slot 7 is (1,3) and holds a cell.
        const bool exists = ((i / 4) + (i % 4)) % 2 == 0;
        EXPECT_EQ(cells.getCell(i) != nullptr, exists) << i;
        if (exists) {
            EXPECT_EQ(cells.getCell(i)->getIndex(), i);
        }
    }
    // Two different answers for "no cell": an index just past the end gives the shared NONE cell,
    // while a slot inside the grid without a cell gives null.
    EXPECT_EQ(cells.getCell(28), &Hexagon::NONE());
    EXPECT_EQ(cells.getCell(1), nullptr);
}

// Disabling hides a cell but does not remove it. Code that walks the net cells will still meet it
// and has to test isVisible() itself.
TEST(CellsTest, DisabledCellExistsHiddenAndListed) {
    Shape shape(5, 5);
    shape.disableCell(2, 2);
    Cells cells(shape);
    Hexagon* h = cells.getCell(12);
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->isVisible());
    EXPECT_NE(std::find(cells.getNetCells().begin(), cells.getNetCells().end(), h), cells.getNetCells().end());
}

TEST(CellsTest, DisableRowTouchesOnlyThatRow) {
    Shape shape(4, 3);
    shape.disableRow(3);
    // With three columns, row 3 covers slots 9 to 11. Column 1 below covers slots 1, 4, 7 and 10.
    for (int i = 0; i < shape.size(); ++i) EXPECT_EQ(shape.isDisabled(i), i / 3 == 3) << i;
    Shape col(4, 3);
    col.disableCol(1);
    for (int i = 0; i < col.size(); ++i) EXPECT_EQ(col.isDisabled(i), i % 3 == 1) << i;
}

// The fixed order, as row and column offsets, is (-2,0), (-1,+1), (+1,+1), (+2,0), (-1,-1),
// (+1,-1). Coordinates are produced without a bounds check, so edge cells yield negative or too
// large values and the lookup has to turn them into null.
TEST(CellsTest, NeighbourOrderOnOddAndEvenSlots) {
    // On a 7 x 5 board: a centre cell on an even slot and on an odd slot, and an edge cell.
    auto board = fixtures::makeBoard({".-.-.", "-.-.-", ".-.-.", "-.-.-", ".-.-.", "-.-.-", ".-.-."},
                                     fixtures::fixedChain({ScaleKind::RED, ScaleKind::BLUE, ScaleKind::GREEN}));
    struct Case { int r, c; std::vector<std::pair<int, int>> expected; std::vector<bool> exists; };
    const std::vector<Case> cases = {
        {2, 2, {{0, 2}, {1, 3}, {3, 3}, {4, 2}, {1, 1}, {3, 1}}, {true, true, true, true, true, true}},
        {3, 1, {{1, 1}, {2, 2}, {4, 2}, {5, 1}, {2, 0}, {4, 0}}, {true, true, true, true, true, true}},
        {0, 0, {{-2, 0}, {-1, 1}, {1, 1}, {2, 0}, {-1, -1}, {1, -1}}, {false, false, true, true, false, false}},
        {6, 4, {{4, 4}, {5, 5}, {7, 5}, {8, 4}, {5, 3}, {7, 3}}, {true, false, false, false, true, false}},
    };
    for (const Case& k : cases) {
        Board::NeighbourBuffer rows{}, cols{};
        Board::loadAdjacentCoordinates(*board->getHexagon(k.r, k.c), rows, cols);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(rows[i], k.expected[i].first) << k.r << "," << k.c << " #" << i;
            EXPECT_EQ(cols[i], k.expected[i].second) << k.r << "," << k.c << " #" << i;
            // Row and column must be checked separately. (5,5) is off the board, yet 5 x 5 + 5 =
            // 30 is the slot of the real cell (6,0), so a test on the slot number alone would
            // return a wrong neighbour.
            EXPECT_EQ(board->getHexagon(rows[i], cols[i]) != nullptr, k.exists[i]) << k.r << "," << k.c << " #" << i;
        }
    }
}

// setTrigger compares programs by content and swaps a match for the shared trigger, which is what
// makes the pointer comparisons here hold.
TEST(CellsTest, SharedProgramsAlwaysEndAsSharedTriggers) {
    Hexagon h(0, 0, 0);
    h.setTrigger(std::make_shared<Trigger>(TriggerProgram::COVER_GOAL()));
    EXPECT_EQ(h.getTrigger(), Trigger::COVER_GOAL());
    EXPECT_TRUE(h.isCoverGoal());
    h.setTrigger(std::make_shared<Trigger>(TriggerProgram::CAPTURE_GOAL()));
    EXPECT_EQ(h.getTrigger(), Trigger::CAPTURE_GOAL());
    // A default program built anew equals the shared one.
    auto rebuilt = std::make_shared<TriggerProgram>();
    rebuilt->op(triggers::TriggerOperation::UPDATE_TARGET).op(triggers::TriggerOperation::RELEASE_HEXAGON);
    h.setTrigger(std::make_shared<Trigger>(rebuilt));
    EXPECT_EQ(h.getTrigger(), Trigger::DEFAULT());
    auto chest = std::make_shared<Trigger>(TriggerProgram::CHEST());
    h.setTrigger(chest);
    // A chest program has no shared trigger to be swapped for, so the cell keeps the very object
    // it was given.
    EXPECT_EQ(h.getTrigger(), chest);
    h.setTrigger(nullptr);
    EXPECT_EQ(h.getTrigger(), Trigger::DEFAULT()) << "a missing trigger falls back to the default";
}

TEST(CellsTest, CopyTakesContentNotPositionOrVisibility) {
    Hexagon source(5, 1, 1);
    source.take(ScaleKind::PINK);
    source.setAdjacent(true);
    source.setRestricted(ScaleKind::RED);
    auto chest = std::make_shared<Trigger>(TriggerProgram::CHEST());
    source.setTrigger(chest);
    Hexagon target(12, 3, 0);
    target.setVisible(false);
    target.copy(source);
    EXPECT_EQ(target.getScaleKind(), ScaleKind::PINK);
    EXPECT_TRUE(target.isAdjacent());
    EXPECT_EQ(target.getRestriction(), ScaleKind::RED);
    EXPECT_NE(target.getTrigger(), chest) << "the trigger is cloned";
    // The clone is a separate trigger, but it runs the same program.
    EXPECT_EQ(target.getTrigger()->getProgram(), TriggerProgram::CHEST());
    EXPECT_EQ(target.getIndex(), 12);
    EXPECT_EQ(target.getRow(), 3);
    EXPECT_FALSE(target.isVisible());
    // createCopy keeps the position, unlike copy(), but not the hidden state: the new cell is
    // visible although its source is not.
    auto c = Hexagon::createCopy(target);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->getRow(), 3);
}

TEST(CellsTest, CombinationAndTriangleTest) {
    Hexagon a(0, 0, 0), b(1, 0, 1), c(2, 0, 2);
    EXPECT_FALSE(Combination::_3().isValid({&a, &b}));
    EXPECT_TRUE(Combination::_3().isValid({&a, &b, &c}));
    // The rule looks only at the length, with 3 as a minimum. Four entries pass even though one
    // cell is listed twice.
    EXPECT_TRUE(Combination::_3().isValid({&a, &b, &c, &a}));
    EXPECT_EQ(Combination::_4().toString(), "4");
    // The point comes first, then the three corners. The slanted edge is x + y = 4, so (1,1) with
    // sum 2 is inside and (3,3) with sum 6 is outside.
    EXPECT_TRUE(Utils::pointInTriangle(1, 1, 0, 0, 4, 0, 0, 4));
    EXPECT_FALSE(Utils::pointInTriangle(3, 3, 0, 0, 4, 0, 0, 4));
    EXPECT_TRUE(Utils::pointInTriangle(2, 0, 0, 0, 4, 0, 0, 4)) << "an edge point counts";
}

TEST(CellsTest, ScaleKindTable) {
    EXPECT_EQ(ScaleKinds::VALUES().size(), 8u);
    EXPECT_EQ(ScaleKinds::getColor(ScaleKind::RED), gdx::Color(233 / 255.0f, 26 / 255.0f, 37 / 255.0f, 1));
    EXPECT_EQ(ScaleKinds::getColor(ScaleKind::ANY), gdx::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(ScaleKinds::valueOf("MAGENTA"), ScaleKind::MAGENTA);
    // Names are matched with case, and an unknown name gives an empty optional.
    EXPECT_FALSE(ScaleKinds::valueOf("magenta").has_value());
}
