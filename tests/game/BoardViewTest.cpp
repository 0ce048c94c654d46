// The board view: fitting and centring in its band, presses to the controller, debug cells.
#include <gtest/gtest.h>

#include <typeinfo>

#include "BoardViewsRig.hpp"
#include "common/LogCapture.hpp"
#include "glimmerfolds/boards/views/HexagonViewDebug.hpp"

namespace {

using namespace boardviews;
using Dim = HexagonViewDimensions;

// A board outline of rows x cols with every cell present.
std::shared_ptr<Board> fullBoard(int rows, int cols) {
    std::vector<std::string> text;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        // The cell type alternates with the parity of row plus column. For example, fullBoard(3,
        // 5) gives ".-.-.", "-.-.-", ".-.-.", the same outline the flight tests use.
        for (int c = 0; c < cols; ++c) line.push_back((r + c) % 2 == 0 ? '.' : '-');
        text.push_back(line);
    }
    return fixtures::makeBoard(text, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}));
}

TEST_F(ViewsTest, BoardsAreFittedAndCentredInTheirBand) {
    // low and high bound the band vertically, and width is the expected cell width. A negative y0
    // means the vertical position is not checked for that case.
    struct Case {
        int rows, cols;
        float low, high;
        float width, x0, y0;
    };
    // The centre is x 960 and the middle of the band. For 7 by 7 the board is 713.992 wide and
    // 455.966 high, so x0 = 960 - 356.996 = 603.004 and y0 = 630 - 227.983 = 402.017. The two 15
    // by 15 cases share a width because the sides limit them; lowering the top by 20 only moves
    // the board down by 10.
    const Case cases[] = {
        {7, 7, 290, 970, 62.0f, 603.004f, 402.017f},       // capped at 62
        {13, 12, 290, 950, 49.642f, 480.0f, -1},           // as wide as the band allows
        {15, 15, 290, 970, 39.9467f, 480.0f, 336.225f},    // the battle boards
        {15, 15, 290, 950, 39.9467f, 480.0f, 326.225f},
        {3, 3, 290, 970, 62.0f, 797.002f, 516.008f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols) + " in " + std::to_string(c.low));
        auto view = std::make_shared<BoardView>(fullBoard(c.rows, c.cols), c.low, c.high);
        view->autocenter();
        // The cell width is shared by all board views, so it must be read before the next case
        // fits its own board.
        EXPECT_NEAR(Dim::cellWidth, c.width, 1e-3);
        EXPECT_NEAR(view->getVisualX(), c.x0, 1e-2);
        if (c.y0 >= 0) {
            EXPECT_NEAR(view->getVisualY(), c.y0, 1e-2);
        }
        // Every cell lies inside the band and the middle half of the screen.
        for (const auto& cell : view->getCells()) {
            // The small slack absorbs float rounding, since the widest boards start exactly on the
            // 480 edge.
            EXPECT_GE(cell->getX(), 480 - 1e-2);
            EXPECT_LE(cell->getX() + Dim::iconWidth, 1440 + 1e-2);
            EXPECT_GE(cell->getY(), c.low - 1e-2);
            EXPECT_LE(cell->getY() + Dim::iconHeight, c.high + 1e-2);
        }
        // The corner cell stands where the geometry says.
        HexagonView* first = view->viewOf(view->getBoard().getHexagon(0, 0));
        EXPECT_NEAR(first->getX(), view->getVisualX(), 1e-3);
        EXPECT_NEAR(first->getY(), view->getVisualY(), 1e-3);
        EXPECT_EQ(view->gdx::Actor::getX(), 0.0f) << "the group itself stays at the origin";
    }
    auto board = std::make_shared<BoardView>(fullBoard(7, 7));
    // center() keeps the current cell width instead of fitting one, so these sizes rely on the 62
    // left by the last case above.
    board->center();
    EXPECT_NEAR(board->getVisualWidth(), 713.992f, 1e-2);
    EXPECT_NEAR(board->getVisualHeight(), 455.966f, 1e-2);
}

TEST_F(ViewsTest, ACentringOffsetMovesTheCellsButNotTheVisualRectangle) {
    auto view = std::make_shared<BoardView>(fullBoard(5, 5));
    view->center();
    HexagonView* cell = view->viewOf(view->getBoard().getHexagon(2, 2));
    // Copied by value, because the second center() moves this same cell object.
    const float x = cell->getX(), y = cell->getY(), visualY = view->getVisualY();
    view->center(0, 40);
    EXPECT_FLOAT_EQ(cell->getX(), x);
    EXPECT_FLOAT_EQ(cell->getY(), y + 40);
    EXPECT_FLOAT_EQ(view->getVisualY(), visualY);
}

TEST_F(ViewsTest, APressReachesTheControllerWithThePressedCellWhileTouchIsOn) {
    auto board = fullBoard(5, 5);
    auto view = std::make_shared<BoardView>(board);
    stage->addActor(view);
    view->autocenter();
    auto centreOf = [&](int r, int c) {
        HexagonView* cell = view->viewOf(board->getHexagon(r, c));
        return std::pair<float, float>(cell->getX() + Dim::iconWidth / 2, cell->getY() + Dim::iconHeight / 2);
    };
    {
        // The capture lives in its own scope, so it covers just the one press made before a
        // callback is set. That press must log once and do no other harm.
        tarvox_test::LogCapture log;
        auto [x, y] = centreOf(2, 2);
        press(x, y);
        EXPECT_EQ(log.count("BoardView", "hexagonClickedCallback not set!"), 1);
    }
    std::vector<Hexagon*> pressed;
    view->setHexagonClickedCallback(services::IBoardView::ClickCallback::of([&](Hexagon* const& c) { pressed.push_back(c); }));
    for (auto [r, c] : {std::pair{2, 2}, std::pair{3, 1}, std::pair{0, 4}}) {
        auto [x, y] = centreOf(r, c);
        press(x, y);
    }
    // Compares addresses: the callback must hand over the board's own cells, in the order they
    // were pressed.
    EXPECT_EQ(pressed, (std::vector<Hexagon*>{board->getHexagon(2, 2), board->getHexagon(3, 1), board->getHexagon(0, 4)}));
    view->disableTouch();
    auto [x, y] = centreOf(1, 1);
    press(x, y);
    EXPECT_EQ(pressed.size(), 3u) << "no press while touch is off";
    view->enableTouch();
    // The same point as the ignored press, so the touch state is the only thing that differs.
    press(x, y);
    EXPECT_EQ(pressed.back(), board->getHexagon(1, 1));
}

TEST_F(ViewsTest, DebugModeBuildsDebugCellsUntilItIsCleared) {
    // The flag is static and decides the cell type while a view is being built, so it has to be
    // cleared before the plain board is made.
    BoardView::debugMode = true;
    auto debug = std::make_shared<BoardView>(fullBoard(3, 3));
    // Without this check the loop below would pass on a board with no cells.
    ASSERT_FALSE(debug->getCells().empty());
    for (const auto& cell : debug->getCells()) EXPECT_NE(dynamic_cast<HexagonViewDebug*>(cell.get()), nullptr);
    BoardView::debugMode = false;
    auto plain = std::make_shared<BoardView>(fullBoard(3, 3));
    // Compares the exact type, as a cast to the base class would accept debug cells too.
    for (const auto& cell : plain->getCells()) EXPECT_EQ(typeid(*cell), typeid(HexagonView));
}

TEST(HexagonViewDebug, PolygonsNeedThreePointsAndWholePairs) {
    // The arguments are array size, offset and count, where two coordinates make a point. Four
    // values are only 2 points, 7 leave one unpaired, and offset 4 plus 6 reaches 10, past the 8
    // available. Null means the polygon is accepted.
    EXPECT_STREQ(HexagonViewDebug::polygonError(8, 0, 4), "Polygons must contain at least 3 points.");
    EXPECT_STREQ(HexagonViewDebug::polygonError(8, 0, 7), "Polygons must have an even number of vertices.");
    EXPECT_NE(HexagonViewDebug::polygonError(8, 4, 6), nullptr) << "coordinates past the end are refused too";
    EXPECT_EQ(HexagonViewDebug::polygonError(8, 0, 8), nullptr);
    // The two halves share the middle line and make the drawn hexagon.
    const auto up = HexagonViewDebug::upperHalf(62, 114, 35), low = HexagonViewDebug::lowerHalf(62, 114, 35);
    // The halves run in opposite directions, so the first point of one is the fourth point of the
    // other. The far end of the middle line lies at 62 + 2 * 35 = 132.
    EXPECT_EQ(up[0], low[6]);
    EXPECT_EQ(up[1], low[7]);
    EXPECT_EQ(up[6], low[0]);
    EXPECT_FLOAT_EQ(up[6], 62 + 70);
}

}  // namespace
