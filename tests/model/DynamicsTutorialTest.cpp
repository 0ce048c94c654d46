/*
 * Plays whole tutorial boards through the two tutorial controllers and checks which presses they
 * let through. Each test builds a board from text with a fixed chain of scales, gives the
 * controller a fake scene holding scripted cells, then clicks cells. The rig, the fake scene and
 * the callbacks write to one event list, so the tests can check the order of things as well as
 * their number. A closed play has to be settled and given a new chain before the next one can be
 * clicked.
 */
#include <gtest/gtest.h>

#include "DynamicsFakes.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsTutorial.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsTutorialIndependent.hpp"

using namespace dynfakes;
using glimmerfolds::boards::dynamics::BoardDynamicsTutorial;
using glimmerfolds::boards::dynamics::BoardDynamicsTutorialIndependent;
using Cell = services::ISceneBoardTutorial::Cell;

namespace {

// The reds stand at (0,0) and (2,0), so a red on (4,0) makes three in column 0, where neighbours
// are two rows apart.
const std::vector<std::string> kRedColumn = {
    "R - .",
    "- . -",
    "R - .",
    "- . -",
    ". - .",
    "- . -",
    ". - .",
};

const std::vector<std::string> kOpen5x5 = {
    ". - . - .",
    "- . - . -",
    ". - . - .",
    "- . - . -",
    ". - . - .",
};

// The tests here play red, green, blue and pink, so a goal of 99 magenta keeps the target from
// being reached partway through a test.
std::shared_ptr<Target> unreachable() {
    auto t = std::make_shared<Target>();
    t->addGoal(std::make_shared<GoalCollect>(ScaleKind::MAGENTA, 99));
    return t;
}

// The callbacks capture this, so a rig has to stay where it was constructed. Members are destroyed
// in reverse order: the controller goes first, while the scene and the event list still exist.
struct TutorialRig {
    Rig rig;
    std::vector<ScaleKind> kinds;
    std::shared_ptr<FakeTutorialScene> scene = std::make_shared<FakeTutorialScene>(&rig.events);
    std::unique_ptr<BoardDynamicsTutorial> dynamics;
    int correct = 0, incorrect = 0;

    // Members are initialised in declaration order, so rig reads chainKinds before kinds moves it
    // away. Declaring kinds above rig would build the chain from a moved-from vector.
    TutorialRig(const std::vector<std::string>& text, std::vector<ScaleKind> chainKinds, std::vector<Cell> script)
        : rig(fixtures::makeBoard(text, fixtures::fixedChain(chainKinds), unreachable(), 3)), kinds(std::move(chainKinds)) {
        // The script is in place before the controller gets the scene, whenever the controller
        // first reads it.
        scene->special = std::move(script);
        dynamics = rig.make<BoardDynamicsTutorial>(scene);
        dynamics->setCorrectHexagonClickedCallback(tarvox::extra::VoidCallback::of([this] {
            // The counter gives totals over a test; the event gives the position of the callback
            // among the scene's own entries.
            ++correct;
            rig.events.push_back("correct");
        }));
        dynamics->setIncorrectHexagonClickedCallback(tarvox::extra::VoidCallback::of([this] {
            ++incorrect;
            rig.events.push_back("incorrect");
        }));
    }

    // The scripted scene hands out the next fixed chain once the machine has checked the board.
    void nextPlay() {
        // Generating from the same kinds keeps every play the same length, which the tests rely on
        // when they count script steps across plays.
        rig.settle();
        rig.board->getPlayChain().generateFixed(kinds);
    }
};

}  // namespace

TEST(DynamicsTutorial, FollowsTheScriptedCellsAndRefusesOthers) {
    TutorialRig t(kRedColumn, {ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE}, {Cell(4, 0), Cell(5, 1), Cell(6, 2)});

    // (6,0) is free and would take the red, but the script wants (4,0).
    EXPECT_FALSE(t.rig.click(6, 0));
    // A refused press reports itself once and leaves nothing else behind: the cell stays free and
    // no sound is played.
    EXPECT_EQ(t.incorrect, 1);
    EXPECT_EQ(t.correct, 0);
    EXPECT_FALSE(t.rig.board->getHexagon(6, 0)->isTaken());
    EXPECT_TRUE(t.rig.sounds.empty());

    const std::vector<Cell> script = t.scene->special;
    for (std::size_t i = 0; i < script.size(); ++i) {
        SCOPED_TRACE(i);
        // Clearing before each press makes the first two entries belong to this press: the
        // callback comes first, the scene's label second.
        t.rig.events.clear();
        ASSERT_TRUE(t.rig.click(script[i].first, script[i].second));
        EXPECT_EQ(t.rig.events.front(), "correct");
        EXPECT_EQ(t.rig.events[1], "label " + std::to_string(i));
    }
    EXPECT_EQ(t.correct, 3);
    EXPECT_EQ(t.incorrect, 1);
    // The third scripted press closed the play: the base close ran first, then the script.
    ASSERT_TRUE(has(t.rig.events, "step2"));
    // The list was last cleared before the third press, so both entries come from that press
    // alone.
    EXPECT_LT(indexOf(t.rig.events, "captured 3"), indexOf(t.rig.events, "step2"));
    EXPECT_FALSE(has(t.rig.events, "step3"));
    // Sounds are not cleared in the loop, so this counts over the whole test.
    EXPECT_EQ(t.rig.soundCount("boardFormedChain"), 1);
}

TEST(DynamicsTutorial, ScriptStepsFollowTheFirstThreeClosedPlaysOnly) {
    // The empty script leaves every press ordinary, so the steps seen here depend on closed plays
    // alone.
    TutorialRig t(kOpen5x5, {ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE}, {});
    // Twelve different cells, so no play needs a cell that an earlier one may still hold.
    const std::vector<std::vector<std::pair<int, int>>> plays = {
        {{0, 0}, {1, 1}, {2, 2}}, {{0, 4}, {1, 3}, {0, 2}}, {{4, 0}, {3, 1}, {2, 0}}, {{4, 4}, {3, 3}, {4, 2}}};
    const char* expected[] = {"step2", "step3", "step4", nullptr};
    for (std::size_t p = 0; p < plays.size(); ++p) {
        SCOPED_TRACE(p);
        t.rig.events.clear();
        for (auto [r, c] : plays[p]) ASSERT_TRUE(t.rig.click(r, c));
        // Adding up all three step events also catches a step that is repeated or comes too early,
        // which a search for the expected name would miss.
        int steps = countOf(t.rig.events, "step2") + countOf(t.rig.events, "step3") + countOf(t.rig.events, "step4");
        if (expected[p]) {
            EXPECT_EQ(steps, 1);
            EXPECT_TRUE(has(t.rig.events, expected[p]));
        } else {
            EXPECT_EQ(steps, 0) << "a fourth close changes nothing";
        }
        t.nextPlay();
    }
    EXPECT_EQ(t.correct, 0) << "no script: every press is an ordinary one";
    EXPECT_EQ(t.incorrect, 0);
}

// A press on a wildcard step is neither correct nor incorrect and gets no label, yet it uses up
// the step: after (2,2) the script already wants (3,3), so (1,1) is refused.
TEST(DynamicsTutorial, ARowOfMinusOneAcceptsAnyCell) {
    TutorialRig t(kOpen5x5, {ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE}, {Cell(-1, 0), Cell(3, 3)});
    ASSERT_TRUE(t.rig.click(2, 2));
    EXPECT_EQ(t.correct, 0);
    EXPECT_FALSE(has(t.rig.events, "label 0"));
    EXPECT_FALSE(t.rig.click(1, 1));
    EXPECT_EQ(t.incorrect, 1);
    ASSERT_TRUE(t.rig.click(3, 3));
    EXPECT_EQ(t.correct, 1);
    EXPECT_TRUE(has(t.rig.events, "label 1"));
}

TEST(DynamicsTutorial, ScriptCountsScalesOfLongerPlayChains) {
    // Four scales per play on a board whose chains need three: the fifth scripted cell belongs to
    // the first scale of the second play.
    TutorialRig t(kOpen5x5, {ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE, ScaleKind::PINK},
                  {Cell(0, 0), Cell(1, 1), Cell(2, 2), Cell(3, 3), Cell(4, 0)});
    for (auto [r, c] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}) ASSERT_TRUE(t.rig.click(r, c));
    EXPECT_EQ(t.correct, 4);
    EXPECT_EQ(countOf(t.rig.events, "label 0"), 1);
    EXPECT_EQ(countOf(t.rig.events, "label 2"), 1);
    EXPECT_FALSE(has(t.rig.events, "label 3")) << "only labels 0..2 exist";
    t.nextPlay();
    // Closing a play and dealing a new chain do not reset the step: four scales placed leave it at
    // 4, which is the entry (4,0).
    EXPECT_EQ(t.dynamics->scriptStep(), 4);

    EXPECT_FALSE(t.rig.click(4, 4));
    EXPECT_EQ(t.incorrect, 1);
    t.rig.events.clear();
    ASSERT_TRUE(t.rig.click(4, 0));
    EXPECT_EQ(t.correct, 5);
    // Labels count within the play: step 4 with four scales per play is scale 0 of the second one.
    EXPECT_TRUE(has(t.rig.events, "label 0"));
    // Past the script every press is free.
    ASSERT_TRUE(t.rig.click(3, 1));
    EXPECT_EQ(t.correct, 5);
}

TEST(DynamicsTutorial, CancellingInsideTheScriptStepsItBack) {
    TutorialRig t(kRedColumn, {ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE}, {Cell(4, 0), Cell(5, 1), Cell(6, 2)});
    ASSERT_TRUE(t.rig.click(4, 0));
    ASSERT_TRUE(t.rig.click(5, 1));
    // Taking the green back is a press on a scale of the open play, not a scripted placement.
    t.rig.boardView->press(t.rig.board->getHexagon(5, 1));
    EXPECT_EQ(t.incorrect, 1) << "the script expects (6,2) at this step";
    EXPECT_TRUE(t.rig.board->getHexagon(5, 1)->isTaken());
    // Cancelling up to a cell takes that cell back too, so the step goes from 2 to 1 and (5,1) is
    // wanted again.
    t.dynamics->cancelPlayUpTo(t.rig.board->getHexagon(5, 1));
    EXPECT_EQ(t.dynamics->scriptStep(), 1);
    ASSERT_TRUE(t.rig.click(5, 1));
    // Two presses before the cancel and one after it make three, so cancelling does not lower the
    // count of correct presses.
    EXPECT_EQ(t.correct, 3);
}

// With four scales in the chain, three presses leave the play open, so the missing mark on (2,2)
// cannot be put down to the play having closed.
TEST(DynamicsTutorial, IndependentTutorialMarksOnlyTheFirstTwoScales) {
    Rig rig(fixtures::makeBoard(kOpen5x5,
                                fixtures::fixedChain({ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE, ScaleKind::PINK}),
                                unreachable(), 3));
    auto scene = std::make_shared<FakeTutorialScene>(&rig.events);
    auto d = rig.make<BoardDynamicsTutorialIndependent>(scene);
    for (auto [r, c] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}) ASSERT_TRUE(rig.click(r, c));
    // Next is 3 of 4: the play is still open, but the third scale is not marked.
    EXPECT_TRUE(has(rig.events, "hl 0,0"));
    EXPECT_TRUE(has(rig.events, "hl 1,1"));
    EXPECT_FALSE(has(rig.events, "hl 2,2"));
    EXPECT_TRUE(rig.boardView->touch);
}

TEST(DynamicsTutorial, AGoneSceneLeavesAnOrdinaryController) {
    TutorialRig t(kRedColumn, {ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE}, {Cell(4, 0), Cell(5, 1), Cell(6, 2)});
    // This drops the test's own reference. A controller that kept the scene alive would go on
    // following the script and refuse (6,0).
    t.scene.reset();
    ASSERT_TRUE(t.rig.click(6, 0));
    EXPECT_EQ(t.incorrect, 0);
    ASSERT_TRUE(t.rig.click(5, 1));
    ASSERT_TRUE(t.rig.click(4, 2));
    // The three presses close one ordinary play, which reports its capture once.
    EXPECT_EQ(t.rig.captured->calls.size(), 1u);
}
