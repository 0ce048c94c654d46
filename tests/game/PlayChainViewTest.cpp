// The play-chain row: layout, the next scale's highlight, sliding in and the fly-back of
// cancelled scales.
#include <gtest/gtest.h>

#include "BoardViewsRig.hpp"
#include "glimmerfolds/boards/views/PlayChainView.hpp"
#include "glimmerfolds/boards/views/PlayChainViewDebug.hpp"

namespace {

using namespace boardviews;
using Dim = HexagonViewDimensions;

// Common ground for the row's tests: the chain gets just a raw pointer to the row, so the shared
// pointer kept here must outlive the chain's use of it.
class PlayChainViewTest : public ViewsTest {
protected:
    // Puts the row on the stage before the chain is attached, then lets a second pass so that a
    // test starts from cells at rest. A test about the slide-in has to generate a new chain
    // afterwards.
    void attach(PlayChain& chain) {
        row = std::make_shared<PlayChainView>();
        stage->addActor(row);
        chain.attachView(row.get());
        run(1.0f);  // the slide-in
    }
    std::vector<bool> visible() const {
        std::vector<bool> out;
        for (const auto& cell : row->getHexagons()) out.push_back(cell->isVisible());
        return out;
    }
    std::shared_ptr<PlayChainView> row;
};

TEST_F(PlayChainViewTest, TheRowLaysOutOneCellPerScaleAndGrowsTheNextOne) {
    auto chain = fixtures::fixedChain({K::RED, K::BLUE, K::MAGENTA});
    attach(*chain);
    ASSERT_EQ(row->getHexagons().size(), 3u);
    EXPECT_NEAR(row->getHexagonX(0), 0, 1e-3);
    EXPECT_NEAR(row->getHexagonX(1), 96, 1e-3);
    EXPECT_NEAR(row->getHexagonX(2), 192, 1e-3);
    EXPECT_NEAR(row->getWidth(), 471.99f, 1e-2);
    EXPECT_EQ(row->getHexagons()[2]->getModel()->getScaleKind(), K::MAGENTA);
    EXPECT_EQ(row->getHexagons()[0]->getName(), "playChainViewHex1");
    EXPECT_FLOAT_EQ(row->getHexagons()[0]->getScaleX(), 1.4f) << "the first scale goes next";

    // Two plays use up cells 0 and 1, so their cells hide and cell 2 becomes the next scale. The
    // quarter second leaves time for the change of size.
    chain->play();
    chain->play();
    run(0.25f);
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, true}));
    EXPECT_FLOAT_EQ(row->getHexagons()[2]->getScaleX(), 1.4f);
    // Cell 1 was the next scale between the two plays; it has to return to normal size although it
    // is hidden by now.
    EXPECT_FLOAT_EQ(row->getHexagons()[1]->getScaleX(), 1.0f);

    // Drawing the one cell directly keeps the rest of the row out of the log. The MAGENTA kind is
    // drawn from a region whose name says violet.
    DrawLog log(regions);
    row->getHexagons()[2]->draw(log, 1);
    ASSERT_EQ(log.names(), std::vector<std::string>{"violetscalesplayable"});
    EXPECT_FLOAT_EQ(log.draws[0].w, 74);
}

TEST_F(PlayChainViewTest, ANewChainSlidesInCellByCell) {
    auto chain = fixtures::fixedChain({K::RED, K::BLUE, K::GREEN});
    attach(*chain);
    chain->generateFixed({K::GREEN, K::GREEN, K::PINK});
    // The pause ends before the third cell's 0.2 s delay does, so the first cell is already moving
    // while the third is still fully transparent.
    run(0.15f);
    const auto& cells = row->getHexagons();
    EXPECT_GT(cells[0]->getColor().a, 0.1f);
    EXPECT_FLOAT_EQ(cells[2]->getColor().a, 0.0f) << "the third starts 0.2 s late";
    EXPECT_GT(cells[0]->getX(), 0.0f) << "still sliding in from the right";
    run(1.0f);
    EXPECT_NEAR(cells[2]->getX(), 192, 1e-3);
    EXPECT_FLOAT_EQ(cells[2]->getColor().a, 1.0f);
    EXPECT_EQ(cells[2]->getModel()->getScaleKind(), K::PINK);
}

TEST_F(PlayChainViewTest, CancelledScalesFlyBackOneAfterTheOtherAndReportTheLastArrival) {
    auto board = fixtures::makeBoard({".-.-.", "-.-.-", ".-.-."}, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}));
    auto cells = std::make_shared<BoardView>(board);
    stage->addActor(cells);
    cells->autocenter();
    attach(board->getPlayChain());
    // Moving the row away from x 0 makes row and board coordinates differ, so a flight that starts
    // from unconverted board coordinates would fail below.
    row->setPosition(700, 100);
    std::vector<float> done;
    float clock = 0;
    row->setCancelSFXDoneCallback(tarvox::extra::SimpleCallback::of([&] { done.push_back(clock); }));
    Hexagon* a = board->getHexagon(0, 0);
    Hexagon* b = board->getHexagon(1, 1);
    board->play(a);
    board->play(b);
    board->cancelPlayUpTo(a);  // b flies back first, then a
    // a was played first and took RED, b took BLUE, so the blue copy belongs to the first flight
    // and the red one to the second.
    const auto& red = row->getFlyBackCopies(K::RED);
    const auto& blue = row->getFlyBackCopies(K::BLUE);
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(blue.empty());
    const float blueStartX = blue[0]->getX();
    // Stepped by hand to time the callback. The clock moves on after act(), so an arrival is noted
    // one frame (about 0.017 s) early, well within the 0.05 s tolerance.
    for (int frame = 0; frame < 60; ++frame) {
        stage->act(1.0f / 60);
        clock += 1.0f / 60;
        // By this check eleven frames have passed, about 0.18 s: the first flight is moving and
        // the second has not left its board cell.
        if (frame == 10) {
            EXPECT_NE(blue[0]->getX(), blueStartX) << "the first flight is under way";
            EXPECT_FLOAT_EQ(red[0]->getX(), cells->viewOf(a)->getX() - 700) << "the second still waits";
        }
    }
    // Two scales were cancelled, yet the callback runs once, when the last of them lands.
    ASSERT_EQ(done.size(), 1u);
    EXPECT_NEAR(done[0], 0.6f, 0.05f);
    EXPECT_FALSE(red[0]->isVisible());
    EXPECT_TRUE(row->getHexagons()[0]->isVisible());
    EXPECT_FLOAT_EQ(row->getHexagons()[0]->getScaleX(), 1.4f);
}

TEST_F(PlayChainViewTest, TheDebugRowShowsNoFlyBack) {
    auto board = fixtures::makeBoard({".-.-.", "-.-.-", ".-.-."}, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}));
    auto debugRow = std::make_shared<PlayChainViewDebug>();
    stage->addActor(debugRow);
    board->getPlayChain().attachView(debugRow.get());
    run(1.0f);
    EXPECT_FLOAT_EQ(debugRow->getHexagonX(1), Dim::iconWidth);
    board->play(board->getHexagon(0, 0));
    board->cancelPlayUpTo(board->getHexagon(0, 0));
    run(1.0f);
    EXPECT_FALSE(debugRow->getHexagons()[0]->isVisible()) << "the cancelled slot stays hidden until the next play";
    // The cancel gave slot 0 back, so this play takes it again: slot 0 is now hidden as a played
    // scale, and slot 1 must be untouched.
    board->play(board->getHexagon(0, 0));
    EXPECT_FALSE(debugRow->getHexagons()[0]->isVisible());
    EXPECT_TRUE(debugRow->getHexagons()[1]->isVisible());
}

}  // namespace
