/*
 * Checks the rules of play directly on a Board, with no animation or trigger machine in between. A
 * play runs through one board->play call per scale: each call moves the adjacency marks and
 * advances the play chain, and the last one searches for chains and hands the results to the close
 * callback. Counting and emptying captured cells, and generating the next chain, are separate
 * steps, so tests call capture() or checkState() where they need them. Expected coordinates rest
 * on one neighbour layout: a cell touches the cells two rows above and below it and its four
 * diagonals.
 */
#include <gtest/gtest.h>

#include "fixtures/BoardFixture.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"

using namespace glimmerfolds::boards;
using fixtures::makeBoard;
using fixtures::fixedChain;
using K = ScaleKind;
using ChainOp = PlayChain::Operation;

namespace {

// Cells exist only where row plus column is even, so this 5 x 5 shape holds 13 empty cells; a '-'
// marks a slot without a cell.
const std::vector<std::string> kEmpty5 = {".-.-.", "-.-.-", ".-.-.", "-.-.-", ".-.-."};

// Walks the net cells and keeps the coordinates of those the board would accept for the next
// scale, so the result comes in net order. Tests sort it before comparing coordinates.
std::vector<std::pair<int, int>> available(const Board& b) {
    std::vector<std::pair<int, int>> out;
    for (const Hexagon* h : b.getNetHexagons())
        if (b.isHexagonAvailable(h)) out.emplace_back(h->getRow(), h->getCol());
    return out;
}

// What the default and goal programs do with a captured cell: count it, empty it, drop a goal trigger.
void capture(Board& board, const FindChainResults& results) {
    // A cell that belongs to several recorded chains is visited once per chain, so the caller must
    // pass results without repeats if each cell is to count once.
    for (Hexagon* h : results.getAllHexagons()) {
        // Counting comes first because updateTarget gets nothing but the cell: its scale kind and
        // goal trigger must still be in place when the goals look at it.
        board.updateTarget(h);
        h->release();
        // Only goal triggers are dropped, and only after counting. A cell with another trigger,
        // such as a chest, keeps it.
        if (h->isCaptureGoal() || h->isCoverGoal()) h->removeTrigger();
    }
}

}  // namespace

// The first play marks the six neighbours of (2,2). The second, at (4,2), replaces those marks
// rather than adding to them, which is why (1,1) is no longer offered although it is still empty.
TEST(BoardRulesTest, FirstScaleAnywhereThenOnlyMarkedNeighbours) {
    auto board = makeBoard(kEmpty5, fixedChain({K::RED, K::BLUE, K::GREEN}));
    EXPECT_EQ(available(*board).size(), board->getNetHexagons().size());
    board->play(board->getHexagon(2, 2));
    auto next = available(*board);
    std::sort(next.begin(), next.end());
    EXPECT_EQ(next, (std::vector<std::pair<int, int>>{{0, 2}, {1, 1}, {1, 3}, {3, 1}, {3, 3}, {4, 2}}));
    board->play(board->getHexagon(4, 2));
    next = available(*board);
    std::sort(next.begin(), next.end());
    EXPECT_EQ(next, (std::vector<std::pair<int, int>>{{3, 1}, {3, 3}})) << "(2,2) is taken and (5,x) is off the board";
}

// Marks depend on the kind that comes next. After red at (2,2) the next kind is blue, so the
// blue-only (1,3) is marked and the green-only (3,3) is skipped, leaving five of six neighbours.
TEST(BoardRulesTest, RestrictedNeighbourMarkedOnlyForItsKind) {
    auto board = makeBoard(kEmpty5, fixedChain({K::RED, K::BLUE, K::GREEN}));
    board->restrictScale(1, 3, K::BLUE);
    board->restrictScale(3, 3, K::GREEN);
    // Before the first scale no neighbour mark is needed, but a restriction still applies.
    EXPECT_FALSE(board->isHexagonAvailable(board->getHexagon(1, 3))) << "the first scale is red";
    board->play(board->getHexagon(2, 2));
    EXPECT_TRUE(board->getHexagon(1, 3)->isAdjacent());
    EXPECT_FALSE(board->getHexagon(3, 3)->isAdjacent());
    EXPECT_EQ(board->getAdjacentHexagons().size(), 5u);
}

TEST(BoardRulesTest, CancelUpToAScaleTakesBackItAndEveryLaterOne) {
    // Four kinds are needed here: with three, the third scale would close the play and leave
    // nothing to cancel.
    auto board = makeBoard(kEmpty5, fixedChain({K::RED, K::BLUE, K::GREEN, K::PINK}));
    fixtures::RecordingView<ChainOp> view;
    board->getPlayChain().attachView(&view);
    Hexagon* a = board->getHexagon(0, 0);
    Hexagon* b = board->getHexagon(1, 1);
    Hexagon* c = board->getHexagon(2, 2);
    board->play(a);
    board->play(b);
    board->play(c);

    // Take back the middle scale: it and the last one leave, the first one stays.
    view.ops.clear();
    board->cancelPlayUpTo(b);
    EXPECT_EQ(board->getCurrentChain(), std::vector<Hexagon*>{a});
    // The position falls from 3 to 1, so blue is again the next kind and b can be replayed with it
    // below.
    EXPECT_EQ(board->getPlayChain().getNext(), 1);
    EXPECT_FALSE(b->isTaken());
    EXPECT_FALSE(c->isTaken());
    EXPECT_EQ(a->getScaleKind(), K::RED);
    EXPECT_TRUE(b->isAdjacent()) << "marks follow the last remaining scale";
    // Each cancelled scale gives its own pair of notifications, the cancel first and its fly-back
    // second, so two scales give four entries.
    EXPECT_EQ(view.ops, (std::vector<ChainOp>{ChainOp::CANCEL, ChainOp::FLY_BACK_SFX, ChainOp::CANCEL, ChainOp::FLY_BACK_SFX}));

    board->play(b);
    board->play(c);
    // Now from the first of three: three cancels, fly-back indexes 0, 1, 2 of 3, from the newest.
    std::vector<std::tuple<Hexagon*, int, int>> flyBacks;
    // The chain exposes only its latest fly-back, so the values have to be read inside update().
    // Read after the cancel, they would describe the last flight alone.
    struct FlyBackProbe : fixtures::RecordingView<ChainOp> {
        PlayChain* chain = nullptr;
        std::vector<std::tuple<Hexagon*, int, int>>* out = nullptr;
        void update(ChainOp op) override {
            // Keeps the base class recording as well, because the CANCEL count below is taken from
            // probe.ops.
            RecordingView::update(op);
            if (op == ChainOp::FLY_BACK_SFX)
                out->emplace_back(chain->getLastFlyBackSFX(), chain->getLastFlyBackSFXindex(), chain->getLastFlyBackSFXcount());
        }
    } probe;
    probe.chain = &board->getPlayChain();
    probe.out = &flyBacks;
    board->getPlayChain().attachView(&probe);
    board->cancelPlayUpTo(a);
    EXPECT_EQ(std::count(probe.ops.begin(), probe.ops.end(), ChainOp::CANCEL), 3);
    EXPECT_EQ(flyBacks, (std::vector<std::tuple<Hexagon*, int, int>>{{c, 0, 3}, {b, 1, 3}, {a, 2, 3}}));
    // With no scale left there is nothing to be adjacent to: all marks go, and the board is back
    // in the state where the first scale needs no neighbour.
    EXPECT_TRUE(board->getAdjacentHexagons().empty());
    for (const Hexagon* h : board->getNetHexagons()) {
        EXPECT_FALSE(h->isTaken());
        EXPECT_FALSE(h->isAdjacent());
    }
    EXPECT_TRUE(board->getPlayChain().inFirstPlay());
}

// Three different kinds form no group, yet the callback fires once with empty results. The play is
// counted while the chain count stays at 0, so listeners must handle an empty result.
TEST(BoardRulesTest, ClosedPlayWithoutChainStillReportsAndCounts) {
    auto board = makeBoard(kEmpty5, fixedChain({K::RED, K::BLUE, K::GREEN}));
    fixtures::Recorder<FindChainResults*> closed;
    board->setClosePlayCallback(closed.callback());
    board->play(board->getHexagon(0, 0));
    board->play(board->getHexagon(1, 1));
    board->play(board->getHexagon(2, 2));
    ASSERT_EQ(closed.count(), 1u);
    EXPECT_TRUE(closed.values[0]->isEmpty());
    EXPECT_EQ(board->getStats().playCount, 1);
    EXPECT_EQ(board->getStats().chainCount, 0);
    EXPECT_TRUE(board->getCurrentChain().empty());
    fixtures::LogCapture log;
    // Closing a play does not generate a new chain, and checkState() is not called here. The
    // fourth scale therefore has no kind to take, and the board logs the refusal and leaves the
    // cell untouched.
    board->play(board->getHexagon(4, 4));
    EXPECT_TRUE(log.contains("BasicBoard: Trying to play although playChain is exhausted."));
    EXPECT_FALSE(board->getHexagon(4, 4)->isTaken());
}

TEST(BoardRulesTest, ChainSearchOnBranchingGroupsAndGoalCells) {
    // A branching red group of four plus a red capture-goal scale at (0,4) touching it.
    auto target = std::make_shared<Target>();
    target->addGoal(std::make_shared<GoalCapture>(K::RED));
    // The target stores goals by base type in the order they were added, so index 0 is the capture
    // goal here and index 1 the collect goal. The casts below rely on that order too.
    static_cast<GoalCapture&>(*target->goals[0]).at(0, 4);
    target->addGoal(std::make_shared<GoalCollect>(K::RED, 4));
    auto board = makeBoard({".-R-.",
                            "-R-R-",
                            ".-.-.",
                            "-B-.-",
                            ".-.-G"},
                           fixedChain({K::RED, K::BLUE, K::GREEN}), target);
    fixtures::Recorder<FindChainResults*> closed;
    board->setClosePlayCallback(closed.callback());
    board->play(board->getHexagon(2, 2));  // red joins (1,1), (1,3) -> (0,2) and the goal (0,4)
    board->play(board->getHexagon(3, 3));  // blue alone
    board->play(board->getHexagon(4, 2));  // green joins nothing
    ASSERT_EQ(closed.count(), 1u);
    const FindChainResults& r = *closed.values[0];
    // Blue at (3,3) does not touch the blue at (3,1), nor green at (4,2) the green at (4,4): cells
    // in the same row two columns apart are not neighbours. Only the red group is recorded.
    ASSERT_EQ(r.getAllChains().size(), 1u);
    const auto& chain = r.getAllChains()[0];
    EXPECT_EQ(chain.size(), 5u);
    EXPECT_EQ(chain[0], board->getHexagon(2, 2)) << "the play's scale starts the chain";
    EXPECT_NE(std::find(chain.begin(), chain.end(), board->getHexagon(0, 4)), chain.end());
    // Depth-first in neighbour order: (2,2) -> (0,2) -> (1,3) -> (0,4) ... then (1,1).
    EXPECT_EQ(chain[1], board->getHexagon(0, 2));
    EXPECT_EQ(chain[2], board->getHexagon(1, 3));
    EXPECT_EQ(chain[3], board->getHexagon(0, 4));
    // From (0,2) the search goes to (1,3) before (1,1), as the neighbour order lists the higher
    // column first. It reaches (1,1) only after returning from (0,4), so this cell comes last.
    EXPECT_EQ(chain[4], board->getHexagon(1, 1));
    EXPECT_EQ(board->getStats().chainCount, 1);

    capture(*board, r);
    auto& captureGoal = static_cast<GoalCapture&>(*board->getTarget().goals[0]);
    auto& collect = static_cast<GoalCollect&>(*board->getTarget().goals[1]);
    EXPECT_TRUE(captureGoal.reached());
    // Five cells are captured and one of them is the goal cell, which leaves 5 - 1 = 4 for the
    // collect goal.
    EXPECT_EQ(collect.count, 4) << "the goal cell counts only for its capture goal";
    EXPECT_FALSE(board->getHexagon(0, 4)->isCaptureGoal());
}

// A search starts from each scale played, and groups already found are not merged. Three touching
// reds are thus recorded three times, giving 3 x 3 = 9 entries for three distinct cells.
TEST(BoardRulesTest, RepeatedKindInFixedChainRecordsGroupTwice) {
    auto board = makeBoard(kEmpty5, fixedChain({K::RED, K::RED, K::RED}));
    fixtures::Recorder<FindChainResults*> closed;
    board->setClosePlayCallback(closed.callback());
    board->play(board->getHexagon(0, 0));
    board->play(board->getHexagon(1, 1));
    board->play(board->getHexagon(2, 2));
    EXPECT_EQ(closed.values[0]->getAllChains().size(), 3u);
    EXPECT_EQ(closed.values[0]->getAllHexagons().size(), 9u);
}

TEST(BoardRulesTest, CoverGoalCountsCoveredCells) {
    auto target = std::make_shared<Target>();
    auto cover = std::make_shared<GoalCover>();
    cover->at(0, 0).at(1, 1);
    target->addGoal(cover);
    target->addGoal(std::make_shared<GoalCollect>(K::ANY, 1));
    auto board = makeBoard({".-.-.", "-.-.-", ".-.-."}, fixedChain({K::RED, K::RED, K::RED}), target);
    // A cover goal marks its cell without putting a scale there, unlike a capture goal, whose cell
    // starts out holding one.
    EXPECT_TRUE(board->getHexagon(0, 0)->isCoverGoal());
    EXPECT_FALSE(board->getHexagon(0, 0)->isTaken());
    fixtures::Recorder<FindChainResults*> closed;
    board->setClosePlayCallback(closed.callback());
    board->play(board->getHexagon(0, 0));
    board->play(board->getHexagon(1, 1));
    board->play(board->getHexagon(2, 2));
    // The three reds are recorded as three identical chains. Taking only the first makes capture()
    // visit each cell once; the full results would visit them three times.
    FindChainResults first;
    first.addChain(closed.values[0]->getAllChains()[0]);
    capture(*board, first);
    EXPECT_EQ(cover->getFormatedProgress(), "2/2");
    auto& collect = static_cast<GoalCollect&>(*board->getTarget().goals[1]);
    EXPECT_EQ(collect.count, 1) << "only the ordinary cell counts for the collect goal";
    EXPECT_TRUE(board->getTarget().reached());
}

// The first board has four empty cells in two touching pairs, (0,0) with (2,0) and (3,3) with
// (4,4). No path of three exists, so a chain of three stalls while a chain of two still fits.
TEST(BoardRulesTest, StallDetectionFollowsChainLengthAndOrder) {
    const std::vector<std::string> pairs = {".-R-G", "-B-P-", ".-G-R", "-R-.-", "P-B-."};
    auto three = makeBoard(pairs, fixedChain({K::RED, K::BLUE, K::GREEN}));
    EXPECT_TRUE(three->isStalled());
    auto two = makeBoard(pairs, fixedChain({K::RED, K::BLUE}));
    EXPECT_FALSE(two->isStalled());

    // The path must respect restrictions in chain order.
    auto ordered = makeBoard({".-R-R", "-.-R-", "R-R-R"}, fixedChain({K::RED, K::BLUE}));
    ordered->restrictScale(0, 0, K::BLUE);
    ordered->restrictScale(1, 1, K::BLUE);
    EXPECT_TRUE(ordered->isStalled()) << "both empty cells want blue, the chain starts with red";
    auto reversed = makeBoard({".-R-R", "-.-R-", "R-R-R"}, fixedChain({K::BLUE, K::RED}));
    reversed->restrictScale(0, 0, K::BLUE);
    // Blue goes to (0,0) and red to the unrestricted (1,1). One workable path is enough, even
    // though starting at (1,1) would fail.
    EXPECT_FALSE(reversed->isStalled());

    // The two blocks at (0,0) and (2,0) touch each other, so they would make a path of two if they
    // counted as free.
    auto blocked = makeBoard({"X-R", "-R-", "X-R"}, fixedChain({K::RED, K::BLUE}));
    EXPECT_TRUE(blocked->isStalled()) << "blocks take no scale";
}

TEST(BoardRulesTest, CheckStateWinsStallsOrGeneratesInThatOrder) {
    fixtures::LogCapture log;
    // This full board is also stalled, so it shows that the victory test comes first and ends the
    // check.
    auto won = makeBoard({"R-R", "-R-", "R-R"}, fixedChain({K::RED, K::BLUE}));
    fixtures::Recorder<Stats*> victory, stalled;
    won->setVictoryReachedCallback(victory.callback());
    won->setStalledCallback(stalled.callback());
    won->checkState();
    EXPECT_EQ(victory.count(), 1u) << "no goals: won before the stall test";
    EXPECT_EQ(stalled.count(), 0u);

    // The same full board with an unmet goal gets past the victory test and reports the stall
    // instead.
    auto target = std::make_shared<Target>();
    target->addGoal(std::make_shared<GoalCollect>(K::ANY, 5));
    auto stuck = makeBoard({"R-R", "-R-", "R-R"}, fixedChain({K::RED, K::BLUE}), target);
    stuck->setVictoryReachedCallback(victory.callback());
    stuck->setStalledCallback(stalled.callback());
    stuck->checkState();
    EXPECT_EQ(stalled.count(), 1u);
    EXPECT_TRUE(log.contains("STALLED?: You are stalled!"));

    auto chain = std::make_shared<PlayChain>(3, std::vector<K>{K::RED, K::BLUE, K::GREEN, K::PINK});
    auto open = std::make_shared<Board>(fixtures::shapeOf(kEmpty5), target, std::make_shared<Combination>(3),
                                        std::make_shared<ScaleSet>(), chain);
    fixtures::RecordingView<ChainOp> view;
    chain->attachView(&view);
    open->checkState();
    // The first generation happened before the view was attached, so the count is 2 while the view
    // sees a single GENERATE.
    EXPECT_EQ(chain->getGenerationCount(), 2);
    EXPECT_EQ(view.ops, std::vector<ChainOp>{ChainOp::GENERATE});
    EXPECT_TRUE(log.contains("STALLED?: You can play at (0,0)"));
}

TEST(BoardRulesTest, SetUpRefusalsLogAndKeepTheCell) {
    fixtures::LogCapture log;
    auto target = std::make_shared<Target>();
    target->addGoal(std::make_shared<GoalCapture>(K::RED));
    static_cast<GoalCapture&>(*target->goals[0]).at(0, 0);
    auto board = makeBoard({".-.", "-#-", ".-."}, fixedChain({K::RED, K::BLUE}), target);
    // The capture goal has already put a red scale on (0,0), so the cell is not clear and keeps
    // its red.
    board->placeScale(0, 0, K::BLUE);
    EXPECT_TRUE(log.contains("BasicBoard: WARNING: placeScale could NOT place scale on non-cleared Hexagon: 0,0"));
    EXPECT_EQ(board->getHexagon(0, 0)->getScaleKind(), K::RED);
    board->placeScale(1, 1, K::BLUE);
    EXPECT_TRUE(log.contains("non-cleared Hexagon: 1,1")) << "hidden cells take nothing";
    board->placeScale(0, 1, K::BLUE);
    EXPECT_TRUE(log.contains("non-cleared Hexagon: 0,1")) << "no cell there";
    // Coordinates off the board must simply return; no expectation is tied to this call.
    board->placeScale(7, 7, K::BLUE);
    board->restrictScale(0, 2, K::RED);
    // The first restriction stands: a second one is refused with a log line instead of replacing
    // it.
    board->restrictScale(0, 2, K::BLUE);
    EXPECT_TRUE(log.contains("WARNING: placeScale could NOT restrict scale on non-cleared Hexagon: 0,2"));
    EXPECT_EQ(board->getHexagon(0, 2)->getRestriction(), K::RED);
    // An unknown program name leaves the default trigger in place.
    board->placeTrigger({"NO_SUCH_PROGRAM", 2, 0});
    EXPECT_EQ(board->getHexagon(2, 0)->getTrigger(), triggers::Trigger::DEFAULT());
    board->placeTrigger({"CHEST", 2, 0});
    EXPECT_EQ(board->getHexagon(2, 0)->getTrigger()->getProgram(), triggers::TriggerProgram::CHEST());
}

TEST(BoardRulesTest, NotificationOrderOfOnePlay) {
    auto board = makeBoard(kEmpty5, fixedChain({K::RED, K::BLUE, K::GREEN}));
    std::vector<std::string> log;
    fixtures::RecordingView<ChainOp> chainView("chain", &log);
    board->getPlayChain().attachView(&chainView);
    board->setClosePlayCallback(tarvox::extra::SimpleCallback::of([&] {
        log.push_back("closed next=" + std::to_string(board->getPlayChain().getNext()));
    }));
    board->setVictoryReachedCallback(tarvox::extra::SimpleCallback::of([&] { log.push_back("victory"); }));
    // Starts the expected list at the first play, whatever was logged while setting up.
    log.clear();
    board->play(board->getHexagon(0, 0));
    board->play(board->getHexagon(1, 1));
    board->play(board->getHexagon(2, 2));
    board->checkState();
    // The position still reads 3 inside the close callback, so the used chain is not replaced
    // before listeners run. No chain entry follows "victory", because a won board generates no new
    // chain.
    EXPECT_EQ(log, (std::vector<std::string>{"chain0", "chain0", "chain0", "closed next=3", "victory"}));
}
