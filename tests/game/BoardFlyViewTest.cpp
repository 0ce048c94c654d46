// Scale flights from the row to a cell, the rival's flights, cancels in the air and at landing.
#include <gtest/gtest.h>

#include "BoardViewsRig.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamics.hpp"
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"
#include "glimmerfolds/boards/views/BoardFlyView.hpp"
#include "glimmerfolds/boards/views/BoardFlyViewRival.hpp"
#include "glimmerfolds/boards/views/PlayChainView.hpp"

namespace {

using namespace boardviews;
using glimmerfolds::boards::dynamics::BoardDynamics;
using glimmerfolds::boards::triggers::TriggerSceneHooks;
using glimmerfolds::boards::triggers::TriggerVM;
using KORVEL2::actors::widgets::QEVParticles;
using Dim = HexagonViewDimensions;

// Every hook has an empty body, so the trigger VM gets a valid scene object that does nothing.
// Touch changes asserted on the board view therefore cannot come from these hooks.
struct QuietScene : TriggerSceneHooks {
    void disableBoardTouch() override {}
    void enableBoardTouch() override {}
    void showArrowUp(Hexagon&) override {}
    void showArrowDown(Hexagon&) override {}
    void afterColumnMoved() override {}
};

constexpr float kStartY = 110;

// A board with its row, fly view and the real controller, as the board scene wires them.
class FlightTest : public ViewsTest {
protected:
    // The order matters: the board comes first, then the views built on it, then the VM, then the
    // controller that takes all three. The scene member is already set when the VM is created,
    // because default member initializers run before this body.
    FlightTest() {
        board = fixtures::makeBoard({".-.-.", "-.-.-", ".-.-."}, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}));
        boardView = std::make_shared<BoardView>(board);
        stage->addActor(boardView);
        boardView->autocenter();
        row = std::make_shared<PlayChainView>();
        row->allowSlideAppear(false);
        stage->addActor(row);
        board->getPlayChain().attachView(row.get());
        row->setPosition(700, 100);
        // This trail is static, so it outlives the fixture unless it is reset. It is set before
        // the fly view is constructed and dropped again in the destructor, which keeps one test's
        // trail out of the next.
        BoardFlyView::baseHexTrail = std::make_shared<QEVParticles>();
        flyView = std::make_shared<BoardFlyView>(board, boardView, kStartY);
        stage->addActor(flyView);
        vm = TriggerVM::create(board, scene);
        dynamics = std::make_unique<BoardDynamics>(board, boardView, vm);
        dynamics->setBoardFlyView(flyView);
        boardView->enableTouch();
    }
    ~FlightTest() override { BoardFlyView::baseHexTrail.reset(); }

    // Aims at the middle of the cell, using the icon size in force at the time of the call. The
    // cell must exist on the board, since the view is dereferenced without a check.
    void pressCell(int r, int c) {
        HexagonView* cell = boardView->viewOf(board->getHexagon(r, c));
        press(cell->getX() + Dim::iconWidth / 2, cell->getY() + Dim::iconHeight / 2);
    }
    // The index is zero-based and unchecked, while the actor names count from one: flying(0) is
    // boardFlyHex1. Valid values are 0 to 7.
    HexagonView& flying(int i) { return *flyView->getFlyHexagonViews()[static_cast<std::size_t>(i)]; }
    QEVParticles& trail(int i) { return *flyView->getTrail(&flying(i)); }

    std::shared_ptr<Board> board;
    std::shared_ptr<BoardView> boardView;
    std::shared_ptr<PlayChainView> row;
    std::shared_ptr<BoardFlyView> flyView;
    std::shared_ptr<QuietScene> scene = std::make_shared<QuietScene>();
    std::shared_ptr<TriggerVM> vm;
    // Declared last, so it is destroyed first, before the fixture lets go of the VM, the views and
    // the board.
    std::unique_ptr<BoardDynamics> dynamics;
};

TEST_F(FlightTest, TheNextScaleFliesFromItsSlotToThePressedCellAndIsPlacedWhenItLands) {
    EXPECT_EQ(flyView->getFlyHexagonViews().size(), 8u);
    EXPECT_EQ(flying(0).getName(), "boardFlyHex1");
    EXPECT_EQ(trail(0).getName(), "hexTrailToBoard1");
    pressCell(0, 0);
    EXPECT_EQ(boardView->getTouchable(), gdx::Touchable::disabled) << "no second press while a scale flies";
    EXPECT_FLOAT_EQ(trail(0).getX(), 700 - 12 + 60);
    EXPECT_FLOAT_EQ(trail(0).getY(), kStartY + 30);
    run(0.1f);  // the set-up steps take a frame each
    EXPECT_FALSE(row->getHexagons()[0]->isVisible()) << "the slot empties as the scale leaves it";
    EXPECT_TRUE(flying(0).isVisible());
    EXPECT_TRUE(trail(0).isVisible());
    EXPECT_EQ(flying(0).getParent(), stage->getRoot()) << "it flies above the board";
    // The tolerance is wide because the cell has already been moving for part of the 0.1 seconds.
    // The start is the row's x less 12, so 700 - 12 = 688.
    EXPECT_NEAR(flying(0).getX(), 688, 30);
    EXPECT_LT(flying(0).getScaleX(), 1.0f);
    EXPECT_FALSE(board->getHexagon(0, 0)->isTaken());

    run(0.5f);
    EXPECT_EQ(board->getHexagon(0, 0)->getScaleKind(), K::RED) << "landed and placed";
    EXPECT_FALSE(flying(0).isVisible());
    EXPECT_EQ(boardView->getTouchable(), gdx::Touchable::enabled);
    EXPECT_EQ(board->getPlayChain().getNext(), 1);
    EXPECT_FLOAT_EQ(row->getHexagons()[1]->getScaleX(), 1.4f) << "the next scale has grown";

    // The third scale starts over its own slot: row at 700, slot 2 at 192.
    pressCell(1, 1);
    // The second flight has to land before the next press, so that the chain has moved on to slot
    // 2.
    run(0.5f);
    pressCell(2, 2);
    // The start over slot 2 is 700 + 192 - 12 = 880, and the trail stands 60 further right, at
    // 940.
    EXPECT_FLOAT_EQ(trail(2).getX(), 940);
    run(0.1f);
    EXPECT_NEAR(flying(2).getX(), 880, 30);
    EXPECT_NEAR(flying(2).getY(), kStartY, 30);
}

TEST_F(FlightTest, TheTrailFollowsTheFlyingCellScaledWithTheBoard) {
    // Half of the 62 that the fitted board uses, which gives the trail factor 31 / 62 = 0.5 below.
    // The board is then laid out with center(), because autocenter() would fit the width again and
    // lose the 31.
    Dim::setWidth(31);
    boardView->center();
    pressCell(0, 0);
    run(0.2f);
    StateBatch batch;
    // Drawn by hand with no act step afterwards, so the cell cannot move between the draw and the
    // exact comparisons.
    flyView->draw(batch, 1);
    EXPECT_FLOAT_EQ(trail(0).getX(), flying(0).getX() + 27.5f);
    EXPECT_FLOAT_EQ(trail(0).getY(), flying(0).getY() + 30.0f);
    EXPECT_FLOAT_EQ(trail(0).getScaleFactor(), 0.5f);
}

TEST_F(FlightTest, ACancelInTheAirStopsTheFlightAndTheLandingOnlyGivesTouchBack) {
    pressCell(0, 0);
    run(0.1f);
    ASSERT_TRUE(flyView->isFlying());
    // The cancel hides the cell and trail and clears the target at once, but touch stays off until
    // the landing step runs. That step then finds no target, so it places nothing.
    dynamics->cancelAll();  // a hero power pressed while the scale is on its way
    EXPECT_FALSE(flying(0).isVisible());
    EXPECT_FALSE(trail(0).isVisible());
    EXPECT_EQ(flyView->getHexagonAfterFly(), nullptr);
    EXPECT_EQ(boardView->getTouchable(), gdx::Touchable::disabled);
    // A single frame, far shorter than the flight, shows that the landing step does not wait for
    // the remaining flight time.
    stage->act(1.0f / 60);
    EXPECT_FALSE(flyView->isFlying()) << "the landing step ran at the next frame";
    EXPECT_EQ(boardView->getTouchable(), gdx::Touchable::enabled);
    // Runs past the time when the flight would have landed, to catch a late placement. The chain
    // index stays at 0, so the press that follows still places RED.
    run(0.5f);
    EXPECT_FALSE(board->getHexagon(0, 0)->isTaken()) << "nothing is placed";
    EXPECT_FALSE(flying(0).isVisible());
    EXPECT_EQ(board->getPlayChain().getNext(), 0);
    // The board plays on.
    pressCell(0, 2);
    run(0.5f);
    EXPECT_EQ(board->getHexagon(0, 2)->getScaleKind(), K::RED);
}

TEST_F(ViewsTest, RivalFlightsUseTheFlyingCellsInTurnAndLandWithTheirFlight) {
    auto board = fixtures::makeBoard({".-.-.", "-.-.-", ".-.-."}, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}));
    auto boardView = std::make_shared<BoardView>(board);
    stage->addActor(boardView);
    boardView->autocenter();
    auto rival = std::make_shared<BoardFlyViewRival>(board, boardView, 1500, 800);
    stage->addActor(rival);
    std::vector<services::ScaleFlight> landed;
    // The callback only records flights, so this test needs no controller and the board itself is
    // never changed by a landing.
    rival->setAfterFlyCallback(services::IBoardFlyView::LandingCallback::of([&](const services::ScaleFlight& f) { landed.push_back(f); }));
    Hexagon* target = board->getHexagon(1, 1);
    std::vector<int> used;
    // Ten flights over eight cells force a wrap: flight 8 uses cell 0 again and flight 9 uses cell
    // 1. Each is sampled in the air, then given time to land, so exactly one visible cell is
    // recorded per flight.
    for (int i = 0; i < 10; ++i) {
        rival->fly(services::ScaleFlight{K::GREEN, target});
        run(0.1f);
        const auto& cells = rival->getFlyHexagonViews();
        for (std::size_t k = 0; k < cells.size(); ++k)
            if (cells[k]->isVisible()) used.push_back(static_cast<int>(k));
        run(0.5f);
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1}));
    ASSERT_EQ(landed.size(), 10u);
    EXPECT_EQ(landed[0].kind, K::GREEN);
    EXPECT_EQ(landed[0].target, target);

    rival->fly(services::ScaleFlight{K::BLUE, target});
    run(0.1f);
    // This is the eleventh flight, index 10, so it takes cell 10 % 8 = 2.
    EXPECT_NEAR(rival->getFlyHexagonViews()[2]->getX(), 1500 - 12, 60) << "from beside the rival";
    // Cancelling does not swallow the callback. The flight is still reported with its kind, and
    // the null target is what tells the receiver not to place it.
    rival->cancel();
    run(0.1f);
    ASSERT_EQ(landed.size(), 11u);
    EXPECT_EQ(landed.back().kind, K::BLUE);
    EXPECT_EQ(landed.back().target, nullptr) << "a cancelled flight lands without a target";
}

// A null object: it accepts a fly call, yet never reports a flight or a waiting cell, so callers
// need no null check.
TEST(BoardFlyViewNone, FliesNothing) {
    Hexagon cell(0, 0, 0);
    BoardFlyView::NONE()->fly(cell);
    EXPECT_FALSE(BoardFlyView::NONE()->isFlying());
    EXPECT_EQ(BoardFlyView::NONE()->getHexagonAfterFly(), nullptr);
}

}  // namespace
