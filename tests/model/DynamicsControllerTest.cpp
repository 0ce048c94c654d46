/*
 * Plays whole turns against the board controllers with fake views and checks what ends up on the
 * board, in the fakes, in the shared event list and in the log. A test usually builds a Rig around
 * a small drawn board, makes a controller and presses cells: a press starts a flight, the landing
 * places the scale, and the scale that fills the play chain closes the play. Closing starts the
 * trigger machine, which settle() then runs until the board's state has been checked. The
 * controller must be made before the first press, because its construction installs the click
 * callback.
 */
#include <gtest/gtest.h>

#include "DynamicsFakes.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamics.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsBattleColosseum.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsPractice.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsTutorialIndependent.hpp"
#include "glimmerfolds/boards/lock/LockTable.hpp"

using namespace dynfakes;
using glimmerfolds::boards::dynamics::BoardDynamics;
using glimmerfolds::boards::dynamics::BoardDynamicsPractice;
using glimmerfolds::boards::dynamics::BoardDynamicsTutorialIndependent;

namespace {

// Three reds in a column: a red at (4,0) completes a chain of 3.
const std::vector<std::string> kRedColumn = {
    "R - .",
    "- . -",
    "R - .",
    "- . -",
    ". - .",
    "- . -",
    ". - .",
};

// The fixed order red, green, blue lets a test decide which colour lands where by the order of its
// clicks. Without a target the board gets an empty one; the tests that rely on this place at most
// two of the three scales, so their play stays open.
std::shared_ptr<Board> redColumnBoard(std::shared_ptr<Target> target = nullptr) {
    return fixtures::makeBoard(kRedColumn, fixtures::fixedChain({ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE}),
                               target ? target : std::make_shared<Target>(), 3);
}

// The amount steers how a test ends. RED 3 is met by the two drawn reds plus one placed at (4,0),
// while GREEN 10 is out of reach of a single play, so the game goes on after the capture.
std::shared_ptr<Target> collect(ScaleKind kind, int amount) {
    auto t = std::make_shared<Target>();
    t->addGoal(std::make_shared<GoalCollect>(kind, amount));
    return t;
}

}  // namespace

// Uses press() and land() separately instead of click(), because the state between the two is what
// matters here.
TEST(DynamicsController, PressPulsesTheCellAndStartsAFlightWithTouchOff) {
    Rig rig(redColumnBoard());
    auto d = rig.make<BoardDynamics>();
    Hexagon* cell = rig.board->getHexagon(4, 0);

    ASSERT_TRUE(rig.boardView->press(cell));
    EXPECT_FALSE(rig.boardView->touch);
    EXPECT_TRUE(rig.fly->flying);
    EXPECT_EQ(rig.fly->target, cell);
    EXPECT_FALSE(cell->isTaken()) << "nothing is placed before the scale lands";
    FakeCellView* v = rig.viewOf(4, 0);
    // With the default cell of 62 by 54 the origin is half the width plus 30, so 31 + 30 = 61, and
    // half the height, 27.
    EXPECT_FLOAT_EQ(v->originX, 31.0f + 30.0f);
    EXPECT_FLOAT_EQ(v->originY, 27.0f);
    // Comparing the whole list also proves that one press pulses the cell exactly once.
    EXPECT_EQ(v->pulses, std::vector<float>{0.8f});
    EXPECT_FLOAT_EQ(v->pulseDuration, 0.2f);
    EXPECT_EQ(rig.sounds, std::vector<std::string>{"boardPlaceScale"});
    // Touch was seen off above, so "touch-" is certainly in the list and this really compares two
    // positions. Touch has to go off first, or a second press could slip in while the scale flies.
    EXPECT_LT(indexOf(rig.events, "touch-"), indexOf(rig.events, "fly 4,0"));

    // A second press while the scale flies never reaches the controller.
    EXPECT_FALSE(rig.boardView->press(rig.board->getHexagon(6, 0)));
    EXPECT_EQ(rig.fly->flights, 1);

    // The landing callback runs inside land(), so the placing, the mark and the return of touch
    // can all be checked right after it.
    rig.fly->land();
    EXPECT_EQ(cell->getScaleKind(), ScaleKind::RED);
    EXPECT_TRUE(rig.boardView->touch);
    EXPECT_EQ(rig.highlight->marked, std::vector<Hexagon*>{cell});
    EXPECT_EQ(rig.fly->target, nullptr) << "the flight is forgotten once the scale is placed";
}

// press() returns true as soon as the callback has run, even if the controller then refuses the
// cell. The refusal shows in the flight count, which stays where it was.
TEST(DynamicsController, UnavailableCellsAreIgnored) {
    Rig rig(redColumnBoard());
    auto d = rig.make<BoardDynamics>();
    // A taken cell outside the play, then (after a first scale) a cell not next to it.
    EXPECT_TRUE(rig.boardView->press(rig.board->getHexagon(0, 0)));
    EXPECT_EQ(rig.fly->flights, 0);
    ASSERT_TRUE(rig.click(4, 0));
    // (0,2) is empty, so it can only be refused for lying away from the scale just placed at
    // (4,0).
    EXPECT_TRUE(rig.boardView->press(rig.board->getHexagon(0, 2)));
    EXPECT_EQ(rig.fly->flights, 1);
    EXPECT_TRUE(rig.boardView->touch);
    // The one sound belongs to the accepted click; a refused press is silent and is not treated as
    // a take-back either.
    EXPECT_EQ(rig.soundCount("boardPlaceScale"), 1);
    EXPECT_EQ(rig.soundCount("boardCancelScale"), 0);
}

// The effect scale is the cell width divided by 62, capped at 1: 46.5 gives 0.75, and 80 stays at
// 1. The offsets of 70 and 60 from the cell shrink by the same factor.
TEST(DynamicsController, PlacedScaleEffectFollowsTheCellSize) {
    struct Case {
        float cellWidth;
        float scale;
    };
    for (const Case& c : {Case{31.0f, 0.5f}, Case{62.0f, 1.0f}, Case{80.0f, 1.0f}, Case{46.5f, 0.75f}}) {
        SCOPED_TRACE(c.cellWidth);
        Rig rig(redColumnBoard());
        // Set before the controller is made, so that no size can have been read from the default
        // width.
        rig.boardView->width = c.cellWidth;
        auto d = rig.make<BoardDynamics>();
        ASSERT_TRUE(rig.click(6, 2));
        FakeCellView* v = rig.viewOf(6, 2);
        EXPECT_FLOAT_EQ(rig.placed->scale, c.scale);
        // For a width of 31, the view of (6,2) stands at x 200 and y 280, so the effect belongs at
        // 200 + 35 = 235 and 280 + 30 = 310.
        EXPECT_FLOAT_EQ(rig.placed->x, v->getX() + 70.0f * c.scale);
        EXPECT_FLOAT_EQ(rig.placed->y, v->getY() + 60.0f * c.scale);
        EXPECT_TRUE(rig.placed->visible);
        EXPECT_FALSE(rig.placed->looping);
        EXPECT_TRUE(rig.placed->active);
        EXPECT_FLOAT_EQ(v->originX, c.cellWidth / 2 + 30.0f);
    }
}

// A take-back removes the pressed scale and those placed after it. With (6,2) first and (5,1)
// second, pressing (6,2) empties both and returns the chain index to 0, while pressing (5,1) keeps
// the first and leaves the index at 1.
TEST(DynamicsController, PressOnAScaleOfTheOpenPlayTakesItBack) {
    struct Case {
        const char* name;
        bool allowCancel;
        int pressRow, pressCol;
        std::vector<bool> stillTaken;  // (6,2), (5,1) after the press
        int nextAfter;
    };
    const Case cases[] = {
        {"first scale: whole play", true, 6, 2, {false, false}, 0},
        {"last scale: only that one", true, 5, 1, {true, false}, 1},
        {"cancelling not allowed", false, 6, 2, {true, true}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(redColumnBoard());
        auto d = rig.make<BoardDynamics>();
        // Must come after make(), which switches cancelling on for every controller it wires.
        d->setAllowPlayCancel(c.allowCancel);
        // Blue and green scales do not chain with the reds: a red at (6,2), a green at (5,1).
        ASSERT_TRUE(rig.click(6, 2));
        ASSERT_TRUE(rig.click(5, 1));
        // Forget what the two clicks recorded, so that the checks below see only the effects of
        // the take-back press.
        rig.events.clear();
        rig.sounds.clear();
        // Forced on, so that finding it hidden afterwards can only be the work of the take-back.
        rig.placed->visible = true;

        EXPECT_TRUE(rig.boardView->press(rig.board->getHexagon(c.pressRow, c.pressCol)));
        EXPECT_EQ(rig.board->getHexagon(6, 2)->isTaken(), c.stillTaken[0]);
        EXPECT_EQ(rig.board->getHexagon(5, 1)->isTaken(), c.stillTaken[1]);
        EXPECT_EQ(rig.board->getPlayChain().getNext(), c.nextAfter);
        EXPECT_EQ(rig.fly->flights, 2) << "a take-back starts no flight";
        if (c.allowCancel) {
            EXPECT_EQ(rig.sounds, std::vector<std::string>{"boardCancelScale"});
            EXPECT_TRUE(has(rig.events, "hlcancel " + at(rig.board->getHexagon(c.pressRow, c.pressCol))));
            EXPECT_TRUE(has(rig.events, "flycancel"));
            EXPECT_FALSE(rig.placed->visible);
            EXPECT_FALSE(rig.placed->active);
        } else {
            EXPECT_TRUE(rig.sounds.empty());
            // Not even a touch event may appear: with cancelling off, the press has no visible
            // effect at all.
            EXPECT_TRUE(rig.events.empty());
        }
    }
}

// Reaches the same state as a press on the play's first scale, but without a press: both cells
// free and the chain index back at 0.
TEST(DynamicsController, CancelAllTakesTheWholePlayBackAndClearsTheMarks) {
    Rig rig(redColumnBoard());
    auto d = rig.make<BoardDynamics>();
    ASSERT_TRUE(rig.click(6, 2));
    ASSERT_TRUE(rig.click(5, 1));
    d->cancelAll();
    EXPECT_FALSE(rig.board->getHexagon(6, 2)->isTaken());
    EXPECT_FALSE(rig.board->getHexagon(5, 1)->isTaken());
    EXPECT_EQ(rig.board->getPlayChain().getNext(), 0);
    EXPECT_TRUE(rig.highlight->marked.empty());
    EXPECT_FALSE(rig.placed->visible);
}

TEST(DynamicsController, AFlightCancelledOnItsWayPlacesNothing) {
    Rig rig(redColumnBoard());
    auto d = rig.make<BoardDynamics>();
    ASSERT_TRUE(rig.boardView->press(rig.board->getHexagon(6, 2)));
    d->cancelAll();  // e.g. a hero power while the scale flies
    // The fake still runs the landing callback after a cancel, only without a target. The
    // controller must place nothing yet still turn touch back on, or the board would stay locked.
    rig.fly->land();
    EXPECT_FALSE(rig.board->getHexagon(6, 2)->isTaken());
    EXPECT_EQ(rig.board->getPlayChain().getNext(), 0);
    EXPECT_TRUE(rig.boardView->touch);
}

// Unlike after a cancel, the flight still has its target here, so the landing has to look at the
// cell itself. The chain index stays at 0, which keeps the red scale next in line instead of
// losing it.
TEST(DynamicsController, ATargetTakenDuringTheFlightIsNotOverwritten) {
    Rig rig(redColumnBoard());
    auto d = rig.make<BoardDynamics>();
    Hexagon* cell = rig.board->getHexagon(6, 2);
    ASSERT_TRUE(rig.boardView->press(cell));
    cell->take(ScaleKind::PINK);  // a rival's scale lands first
    rig.fly->land();
    EXPECT_EQ(cell->getScaleKind(), ScaleKind::PINK);
    EXPECT_EQ(rig.board->getPlayChain().getNext(), 0);
    EXPECT_TRUE(rig.boardView->touch);
}

TEST(DynamicsController, ClosingAPlayWithAChain) {
    Rig rig(redColumnBoard(collect(ScaleKind::GREEN, 10)));
    auto d = rig.make<BoardDynamics>();
    ASSERT_TRUE(rig.click(4, 0));
    ASSERT_TRUE(rig.click(5, 1));
    // This third scale fills the chain and closes the play. The reds at (0,0), (2,0) and (4,0)
    // then form one chain of three cells, hence the 1 and 3 expected below.
    ASSERT_TRUE(rig.click(6, 2));

    EXPECT_EQ(rig.soundCount("boardFormedChain"), 1);
    ASSERT_EQ(rig.captured->calls.size(), 1u);
    EXPECT_EQ(rig.captured->calls[0].size(), 3u);
    ASSERT_EQ(rig.rewards->shown.size(), 1u);
    EXPECT_EQ(rig.rewards->shown[0].chains, 1u);
    EXPECT_EQ(rig.rewards->shown[0].cells, 3u);
    EXPECT_TRUE(rig.highlight->marked.empty());
    EXPECT_FALSE(rig.placed->visible);
    EXPECT_FALSE(rig.placed->active);
    EXPECT_TRUE(rig.boardView->touch) << "touch comes back at the end of the landing that closed the play";
    // The last scale of a play is not marked: the close clears the marks and the landing adds none.
    EXPECT_EQ(countOf(rig.events, "hl 6,2"), 0);

    // settle() does nothing on an idle machine, so this has to hold for the checks after it to
    // mean anything.
    ASSERT_TRUE(rig.vm->isActive());
    rig.settle();
    EXPECT_FALSE(rig.board->getHexagon(0, 0)->isTaken());
    EXPECT_FALSE(rig.board->getHexagon(4, 0)->isTaken());
    // The green scale was part of the play but not of the chain, so it stays on the board.
    EXPECT_TRUE(rig.board->getHexagon(5, 1)->isTaken());
    EXPECT_EQ(rig.board->getStats().playCount, 1);
    EXPECT_EQ(rig.victories + rig.stalls, 0);
}

TEST(DynamicsController, APlayWithoutAChainStillReachesTheDisplaysAndTheStateCheck) {
    // A generated chain of red, green and blue in some order, placed away from the reds.
    auto chain = std::make_shared<PlayChain>(3, std::vector<ScaleKind>{ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE});
    Rig rig(fixtures::makeBoard(kRedColumn, chain, collect(ScaleKind::RED, 50), 3));
    auto d = rig.make<BoardDynamics>();
    // Read after the controller is made, so that only a generation caused by the play itself is
    // counted.
    const int generated = chain->getGenerationCount();
    // These cells leave (4,0) empty and receive one scale of each colour, so three reds cannot
    // meet whatever order the chain came in.
    ASSERT_TRUE(rig.click(6, 2));
    ASSERT_TRUE(rig.click(5, 1));
    ASSERT_TRUE(rig.click(6, 0));

    ASSERT_TRUE(rig.board->getFindChainResults().isEmpty());
    EXPECT_EQ(rig.soundCount("boardFormedChain"), 0);
    ASSERT_EQ(rig.captured->calls.size(), 1u);
    EXPECT_TRUE(rig.captured->calls[0].empty());
    ASSERT_EQ(rig.rewards->shown.size(), 1u);
    EXPECT_EQ(rig.rewards->shown[0].chains, 0u);
    EXPECT_TRUE(rig.vm->isActive()) << "the machine is started also for an empty capture";

    rig.settle();
    EXPECT_FALSE(rig.vm->isActive());
    EXPECT_EQ(chain->getGenerationCount(), generated + 1) << "a new play chain follows the state check";
    EXPECT_EQ(chain->getNext(), 0);
    EXPECT_EQ(rig.victories + rig.stalls, 0);
}

// Each variant must call exactly one of the three computations, and only once; the first-tutorials
// controller shares the practice one.
TEST(DynamicsController, VictoryComputesTheVariantsCompletionResult) {
    struct Case {
        const char* name;
        // Takes the case's own Rig, since every case runs on a fresh board, and returns the base
        // type so that one loop can drive all variants.
        std::function<std::unique_ptr<BoardDynamics>(Rig&)> make;
        int campaign, practice, colosseum;
    };
    const Case cases[] = {
        {"board", [](Rig& r) { return r.make<BoardDynamics>(); }, 1, 0, 0},
        {"practice", [](Rig& r) { return std::unique_ptr<BoardDynamics>(r.make<BoardDynamicsPractice>()); }, 0, 1, 0},
        {"first tutorials",
         [](Rig& r) {
             auto scene = std::make_shared<FakeTutorialScene>(&r.events);
             return std::unique_ptr<BoardDynamics>(r.make<BoardDynamicsTutorialIndependent>(scene));
         },
         0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::LogCapture log;
        Rig rig(redColumnBoard(collect(ScaleKind::RED, 3)));
        auto d = c.make(rig);
        ASSERT_TRUE(rig.click(4, 0));
        ASSERT_TRUE(rig.click(5, 1));
        ASSERT_TRUE(rig.click(6, 2));
        rig.settle();
        EXPECT_EQ(rig.victories, 1);
        EXPECT_EQ(rig.stalls, 0);
        EXPECT_FALSE(rig.vm->isActive());
        EXPECT_EQ(rig.completion->campaign, c.campaign);
        EXPECT_EQ(rig.completion->practice, c.practice);
        EXPECT_EQ(rig.completion->colosseum, c.colosseum);
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
        // victory that never came fails the assertion below rather than ending the test with an
        // exception.
        auto arg = std::any_cast<std::shared_ptr<services::ICompletionRewards>>(&rig.victoryArgument);
        ASSERT_NE(arg, nullptr);
        EXPECT_EQ(arg->get(), rig.completion.get());
        EXPECT_TRUE(log.contains("BoardDynamics: >>>>> Victory reached!"));
    }
}

// One play of three scales fills all three cells, and nine reds cannot be collected here, so a
// victory cannot hide the stall.
TEST(DynamicsController, StalledBoardHaltsAndTellsTheScene) {
    fixtures::LogCapture log;
    // Three cells, three different colours: the board is full and nothing was captured.
    Rig rig(fixtures::makeBoard({". -", "- .", ". -"},
                                fixtures::fixedChain({ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE}),
                                collect(ScaleKind::RED, 9), 3));
    auto d = rig.make<BoardDynamics>();
    ASSERT_TRUE(rig.click(0, 0));
    ASSERT_TRUE(rig.click(1, 1));
    ASSERT_TRUE(rig.click(2, 0));
    rig.settle();
    EXPECT_EQ(rig.stalls, 1);
    EXPECT_EQ(rig.victories, 0);
    EXPECT_FALSE(rig.vm->isActive());
    EXPECT_TRUE(log.contains("BoardDynamics: >>>>> Stalled!"));
}

TEST(DynamicsController, UnsetCallbacksAndServicesAreReportedByName) {
    fixtures::LogCapture log;
    Rig rig(fixtures::makeBoard({". -", "- .", ". -"},
                                fixtures::fixedChain({ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE}),
                                collect(ScaleKind::RED, 9), 3));
    // Built directly and not through make(), so that wire() installs none of the callbacks and
    // services.
    BoardDynamics d(rig.board, rig.boardView, rig.vm);
    // The one collaborator that has to be set: with the no-op fly view no scale would land and the
    // play would never close.
    d.setBoardFlyView(rig.fly);
    ASSERT_TRUE(rig.click(0, 0));
    ASSERT_TRUE(rig.click(1, 1));
    ASSERT_TRUE(rig.click(2, 0));
    rig.settle();
    EXPECT_TRUE(log.contains("BoardDynamics: playSoundCallback not set!"));
    EXPECT_TRUE(log.contains("BoardDynamics: capturedChainHLView not set!"));
    EXPECT_TRUE(log.contains("BoardDynamics: chainRewards not set!"));
    EXPECT_TRUE(log.contains("BoardDynamics: boardStalledCallback not set!"));

    // The first board ends in a stall, so a second one that meets its goal is needed to reach the
    // messages of the victory path. The same log collects both runs.
    auto won = fixtures::makeBoard(kRedColumn, fixtures::fixedChain({ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE}),
                                   collect(ScaleKind::RED, 3), 3);
    Rig rig2(won);
    BoardDynamics d2(rig2.board, rig2.boardView, rig2.vm);
    d2.setBoardFlyView(rig2.fly);
    ASSERT_TRUE(rig2.click(4, 0));
    ASSERT_TRUE(rig2.click(5, 1));
    ASSERT_TRUE(rig2.click(6, 2));
    rig2.settle();
    EXPECT_TRUE(log.contains("BoardDynamics: completionRewards not set!"));
    EXPECT_TRUE(log.contains("BoardDynamics: victoryCallback not set!"));
}

// All three cells are drawn green and touch each other, so a check that starts from (0,0) alone
// finds the whole chain. The pink goal cannot be met on this board and keeps a victory out of the
// way.
TEST(DynamicsController, ChainsFoundAfterABoardChangeAreCapturedAndRewarded) {
    Rig rig(fixtures::makeBoard({"G - .", "- G -", "G - ."}, fixtures::fixedChain({ScaleKind::RED, ScaleKind::BLUE}),
                                collect(ScaleKind::PINK, 9), 3));
    auto d = rig.make<BoardDynamics>();
    // A trigger program's check after it moved cells: the three greens now touch.
    rig.board->checkIfNewChainAfterPlay({rig.board->getHexagon(0, 0)});
    // No play was closed here, so the found chain itself must start the machine; otherwise the
    // cells would stay taken.
    EXPECT_TRUE(rig.vm->isActive());
    ASSERT_EQ(rig.captured->calls.size(), 1u);
    EXPECT_EQ(rig.captured->calls[0].size(), 3u);
    ASSERT_EQ(rig.rewards->shown.size(), 1u);
    EXPECT_EQ(rig.soundCount("boardFormedChain"), 1);
    rig.settle();
    EXPECT_FALSE(rig.board->getHexagon(1, 1)->isTaken());
}

TEST(DynamicsController, ABoardThatOutlivesItsControllerReachesNothing) {
    Rig rig(redColumnBoard(collect(ScaleKind::RED, 3)));
    {
        // The inner scope ends the controller's life while the Rig keeps the board, the machine
        // and the views alive.
        auto d = rig.make<BoardDynamics>();
        ASSERT_TRUE(rig.click(4, 0));
    }
    // The board view, the fly view and the board still hold the old callbacks.
    EXPECT_TRUE(rig.boardView->press(rig.board->getHexagon(5, 1)));
    // The single flight is the earlier click's: the press was delivered to the old callback but
    // started nothing.
    EXPECT_EQ(rig.fly->flights, 1);
    // Called directly, because click() would skip the landing when no new flight has started.
    rig.fly->land();
    rig.board->checkState();
    EXPECT_EQ(rig.victories, 0);
}

TEST(DynamicsController, ConstructionHandsTheControllersCallbacksToTheViews) {
    Rig rig(redColumnBoard());
    auto d = rig.make<BoardDynamics>();
    // Compares pointers: the board view must hold the very callback the controller hands out, not
    // an equivalent one.
    EXPECT_EQ(rig.boardView->clicked, d->getHexagonClickedCallback());
    ASSERT_NE(rig.fly->afterFly, nullptr);
    // A second fly view takes over the landing callback; a null one falls back to the no-op view.
    auto other = std::make_shared<FakeFlyView>(&rig.events);
    d->setBoardFlyView(other);
    // The replaced view keeps its callback too, so both fakes now point to the same object.
    EXPECT_EQ(other->afterFly, rig.fly->afterFly);
    d->setBoardFlyView(nullptr);
    EXPECT_EQ(d->getBoardFlyView(), services::IBoardFlyView::NONE());
    d->setChainHighlightView(nullptr);
    EXPECT_EQ(d->getChainHighlightView(), services::IChainHighlightView::NONE());
    // With the no-op fly view a press still pulses and sounds, but nothing lands.
    EXPECT_TRUE(rig.boardView->press(rig.board->getHexagon(4, 0)));
    EXPECT_FALSE(rig.board->getHexagon(4, 0)->isTaken());
}
