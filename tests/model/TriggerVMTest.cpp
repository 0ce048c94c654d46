/*
 * Drives the trigger machine pass by pass, from captured cells to their effects on target, board
 * and scene. Turn stands in for the controller: a closed play starts the machine and loads one
 * program per captured cell, but nothing executes until the test calls run(). A pass that finds
 * nothing left to do halts the machine and has the board check for victory or stall. Column moves
 * add a pause that ends only when a lock in LockTable is fully released. The exact number of run()
 * calls is therefore part of what the tests verify.
 */
#include <gtest/gtest.h>

#include "fixtures/BoardFixture.hpp"
#include "glimmerfolds/LocatorGame.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/lock/LockTable.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgramTable.hpp"
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"

using namespace glimmerfolds::boards;
using namespace glimmerfolds::boards::triggers;
using glimmerfolds::LocatorGame;
using glimmerfolds::boards::lock::LockTable;
using tarvox::extra::SimpleCallback;
using K = ScaleKind;

namespace {

// Records the calls in order, with cells as "row,col", so one vector comparison checks both which
// hooks ran and their sequence.
struct FakeScene : TriggerSceneHooks {
    std::vector<std::string> calls;
    static std::string at(const Hexagon& h) { return std::to_string(h.getRow()) + "," + std::to_string(h.getCol()); }
    void disableBoardTouch() override { calls.push_back("disable"); }
    void enableBoardTouch() override { calls.push_back("enable"); }
    void showArrowUp(Hexagon& cell) override { calls.push_back("up@" + at(cell)); }
    void showArrowDown(Hexagon& cell) override { calls.push_back("down@" + at(cell)); }
    void afterColumnMoved() override { calls.push_back("after"); }
};

// The part of a cell view that resumes a paused program once the column move has ended.
struct ResumingCellView : Hexagon::View {
    int resumes = 0;
    void onAttach(glimmerfolds::modelview::ObjectModel&) override {}
    void onDetach(glimmerfolds::modelview::ObjectModel&) override {}
    void update(Hexagon::Operation op, const glimmerfolds::boards::services::HexagonNotice& notice) override {
        if (op != Hexagon::Operation::RESUME_PROGRAM) return;
        // Copied out of the notice because the callback below can run long after update has
        // returned.
        auto vm = notice.resumption.vm;
        int pid = notice.resumption.pid;
        // The callback waits for the lock's last release, even though the lock is not yet held
        // when it is registered. Touch is enabled before the program resumes and afterColumnMoved
        // comes last; the scene's recorded calls depend on that order.
        LockTable::callSingle(tarvox::extra::VoidCallback::of([this, vm, pid] {
            ++resumes;
            vm->enableBoardTouch();
            vm->resumeProgram(pid);
            vm->afterColumnMoved();
        }), LockTable::Lock::COLUMN_MOVE_TERMINATED);
    }
};

// What a board controller does with captures: start the machine and load every captured cell.
struct Turn {
    std::shared_ptr<Board> board;
    std::shared_ptr<FakeScene> scene = std::make_shared<FakeScene>();
    std::shared_ptr<TriggerVM> vm;
    int victories = 0, stalls = 0, closes = 0, chainsAfterMove = 0;

    explicit Turn(std::shared_ptr<Board> b) : board(std::move(b)) {
        // The lock table is static, so locks or callbacks left by an earlier test would leak into
        // this one.
        LockTable::clear();
        vm = TriggerVM::create(board, scene);
        // Starts the machine even when the results hold no cells; the following pass then finds it
        // dry and checks the board. The any holds a plain FindChainResults pointer, and a cast to
        // another type would throw.
        auto load = [this](const std::any& a) {
            vm->start();
            for (Hexagon* h : std::any_cast<FindChainResults*>(a)->getAllHexagons()) vm->evaluate(h);
        };
        board->setClosePlayCallback(SimpleCallback::of([this, load](const std::any& a) { ++closes; load(a); }));
        board->setChainFoundAfterPlayCallback(SimpleCallback::of([this, load](const std::any& a) {
            // The search after a column move also reports when it finds nothing, so only results
            // with cells are counted.
            if (!std::any_cast<FindChainResults*>(a)->isEmpty()) ++chainsAfterMove;
            load(a);
        }));
        board->setVictoryReachedCallback(SimpleCallback::of([this] { ++victories; vm->halt(); }));
        board->setStalledCallback(SimpleCallback::of([this] { ++stalls; vm->halt(); }));
    }
    void play(int r, int c) { board->play(board->getHexagon(r, c)); }
    void setTrigger(int r, int c, const char* program) { board->getHexagon(r, c)->setTrigger(Trigger::create({program, r, c})); }
    // Valid only on a board whose first goal is a GoalCollect, as made by collectAny; without
    // goals the index is out of range.
    GoalCollect& collect() { return static_cast<GoalCollect&>(*board->getTarget().goals[0]); }
};

// Tests pass an amount larger than they capture, so that reaching the goal does not end the game
// midway.
std::shared_ptr<Target> collectAny(int n) {
    auto t = std::make_shared<Target>();
    t->addGoal(std::make_shared<GoalCollect>(K::ANY, n));
    return t;
}

}  // namespace

// Three plays close one turn. Red, blue and green form no chain, so the machine is active with an
// empty table and its first pass goes straight to the state check.
TEST(TriggerVMTest, PlayWithoutChainHaltsAtTheNextPassAndChecksTheBoard) {
    Turn turn(fixtures::makeBoard({".-.-.", "-.-.-", ".-.-."}, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN})));
    turn.play(0, 0);
    turn.play(1, 1);
    turn.play(2, 2);
    EXPECT_EQ(turn.closes, 1);
    EXPECT_TRUE(turn.vm->isActive());
    EXPECT_TRUE(turn.vm->getProgramTable().empty());
    turn.vm->run();
    EXPECT_FALSE(turn.vm->isActive());
    EXPECT_EQ(turn.victories, 1) << "no goals: the state check wins";
    turn.vm->run();
    EXPECT_EQ(turn.victories, 1) << "an idle machine does nothing";
}

TEST(TriggerVMTest, CaptureCountsReleasesAndPaysThroughTheLocator) {
    // The red played at (1,1) touches the reds at (0,0) and (0,2), which makes a chain of three
    // and so three programs. Dashes fill the places between the staggered cells.
    Turn turn(fixtures::makeBoard({"R-R-.", "-.-.-", ".-.-."}, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}), collectAny(50)));
    turn.setTrigger(0, 2, "CHEST");
    std::vector<Hexagon*> paid;
    // The callback is global and refers to the local vector, so it is reset at the end of the
    // test.
    LocatorGame::provideAwardGoldCallback(LocatorGame::AwardGoldCallback::of([&](Hexagon* const& cell) { paid.push_back(cell); }));
    turn.play(1, 1);
    turn.play(2, 2);
    turn.play(2, 0);
    ASSERT_EQ(turn.vm->getProgramTable().size(), 3u);
    turn.vm->run();
    EXPECT_EQ(turn.collect().count, 3);
    EXPECT_EQ(paid, std::vector<Hexagon*>{turn.board->getHexagon(0, 2)});
    // The chest removes itself after paying, which leaves the cell with the default trigger.
    EXPECT_EQ(turn.board->getHexagon(0, 2)->getTrigger(), Trigger::DEFAULT());
    EXPECT_FALSE(turn.board->getHexagon(0, 0)->isTaken());
    EXPECT_TRUE(turn.vm->getProgramTable().empty()) << "ended programs are dropped at the end of the pass";
    EXPECT_TRUE(turn.vm->isActive());
    turn.vm->run();
    EXPECT_FALSE(turn.vm->isActive());
    EXPECT_EQ(turn.victories + turn.stalls, 0);
    LocatorGame::provideAwardGoldCallback(nullptr);
}

// Follows two movers captured in one play. Each waits until the other programs are done, moves its
// column, pauses for the view, then looks for new chains; the second may not start before the
// first and any capture it caused are finished.
TEST(TriggerVMTest, TwoColumnMoversPauseAndResumeInOrder) {
    //     col 0 1 2 3 4
    auto board = fixtures::makeBoard({"R-.-.",
                                      "-R-.-",
                                      "R-.-.",
                                      "-.-.-",
                                      "G-.-.",
                                      "-G-.-",
                                      "G-.-."},
                                     fixtures::fixedChain({K::RED, K::BLUE, K::PINK}), collectAny(100));
    Turn turn(board);
    turn.setTrigger(1, 1, "COLUMN_DOWN");
    turn.setTrigger(2, 0, "COLUMN_DOWN");
    Hexagon* moverB = board->getHexagon(1, 1);
    Hexagon* moverD = board->getHexagon(2, 0);
    ResumingCellView viewB, viewD;
    moverB->attachView(&viewB);
    moverD->attachView(&viewD);

    turn.play(3, 1);  // red joins (1,1), (0,0), (2,0)
    turn.play(4, 2);
    turn.play(5, 3);
    // The four reds only. The greens in the lower rows already touch each other but take no part
    // in this play.
    ASSERT_EQ(turn.vm->getProgramTable().size(), 4u);

    turn.vm->run();  // defaults end, both movers wait for the machine to run dry
    EXPECT_EQ(turn.collect().count, 4);
    EXPECT_EQ(turn.vm->getPausedUntilVMFinished().size(), 2u);
    EXPECT_TRUE(turn.scene->calls.empty());

    turn.vm->run();  // nothing active: the first waiting mover is resumed
    EXPECT_TRUE(turn.scene->calls.empty());
    turn.vm->run();  // it moves column 1 down and pauses on its view
    EXPECT_EQ(turn.scene->calls, (std::vector<std::string>{"disable", "down@1,1"}));
    EXPECT_FALSE(moverB->isVisible()) << "the mover's own cell left the board";
    EXPECT_FALSE(turn.vm->isActive());
    // Down means towards row 0: the green from (5,1) has moved one cell to (3,1), next to the
    // green at (4,0).
    EXPECT_EQ(board->getHexagon(3, 1)->getScaleKind(), K::GREEN);

    // The displaced cell views hold the lock while they slide; passes do nothing meanwhile.
    LockTable::lock(LockTable::Lock::COLUMN_MOVE_TERMINATED);
    // Two holders, as with two sliding cells, so the first release must not resume the program.
    // The passes in between must not mistake the paused machine for a finished one and check the
    // state.
    LockTable::lock(LockTable::Lock::COLUMN_MOVE_TERMINATED);
    for (int i = 0; i < 5; ++i) turn.vm->run();
    EXPECT_EQ(turn.victories + turn.stalls, 0);
    LockTable::release(LockTable::Lock::COLUMN_MOVE_TERMINATED);
    EXPECT_EQ(viewB.resumes, 0);
    LockTable::release(LockTable::Lock::COLUMN_MOVE_TERMINATED);
    EXPECT_EQ(viewB.resumes, 1);
    EXPECT_EQ(turn.scene->calls, (std::vector<std::string>{"disable", "down@1,1", "enable", "after"}));
    EXPECT_TRUE(turn.vm->isActive());

    turn.vm->run();  // the check finds green (3,1), (4,0), (6,0) and captures it in the same pass
    EXPECT_EQ(turn.chainsAfterMove, 1);
    // The 4 reds plus 3 greens.
    EXPECT_EQ(turn.collect().count, 7);
    EXPECT_EQ(viewD.resumes, 0) << "the second mover waits until the first has finished";
    EXPECT_EQ(turn.scene->calls.size(), 4u);

    turn.vm->run();  // resume the second mover
    turn.vm->run();  // column 0 down
    // The arrow is reported at row 0 of the column, although the trigger was set at (2,0).
    EXPECT_EQ(turn.scene->calls.back(), "down@0,0");
    LockTable::lock(LockTable::Lock::COLUMN_MOVE_TERMINATED);
    LockTable::release(LockTable::Lock::COLUMN_MOVE_TERMINATED);
    EXPECT_EQ(viewD.resumes, 1);
    turn.vm->run();  // its check finds nothing
    EXPECT_EQ(turn.chainsAfterMove, 1);
    EXPECT_TRUE(turn.vm->isActive());
    turn.vm->run();  // dry: halt and check the state
    EXPECT_FALSE(turn.vm->isActive());
    EXPECT_EQ(turn.victories + turn.stalls, 0);
    EXPECT_TRUE(turn.vm->getProgramTable().empty());
    // One chain from the play and one from the first column move.
    EXPECT_EQ(board->getStats().chainCount, 2);
}

// Capturing (0,2) flips visibility: the hidden cell at (2,4), written as #, appears and (0,0)
// disappears. Unlike the chest, the trigger stays on its cell.
TEST(TriggerVMTest, SwitchVisibleKeepsItsTriggerAndChecksNothing) {
    Turn turn(fixtures::makeBoard({"R-R-.", "-.-.-", ".-.-#"}, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}), collectAny(50)));
    turn.setTrigger(0, 2, "SWITCH_VISIBLE");
    turn.play(1, 1);
    turn.play(2, 2);
    turn.play(2, 0);
    turn.vm->run();
    EXPECT_EQ(turn.board->getHexagon(0, 2)->getTrigger()->getProgram(), TriggerProgram::SWITCH_VISIBLE());
    EXPECT_TRUE(turn.board->getHexagon(2, 4)->isVisible());
    EXPECT_FALSE(turn.board->getHexagon(0, 0)->isVisible());
    EXPECT_EQ(turn.chainsAfterMove, 0);
}

// The program does not set off the bomb itself: it leaves BOMB as the requested item on the board
// and hands the triggering cell to the item callback.
TEST(TriggerVMTest, BombAsksTheOwnerForTheItem) {
    Turn turn(fixtures::makeBoard({"R-R-.", "-.-.-", ".-.-."}, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}), collectAny(50)));
    turn.setTrigger(0, 2, "BOMB");
    fixtures::Recorder<Hexagon*> used;
    turn.board->setItemUsedCallback(used.typedCallback());
    turn.play(1, 1);
    turn.play(2, 2);
    turn.play(2, 0);
    turn.vm->run();
    EXPECT_EQ(used.values, std::vector<Hexagon*>{turn.board->getHexagon(0, 2)});
    EXPECT_EQ(turn.board->getItemRequested(), ItemType::BOMB);
}

namespace {
// Opens up newPID so that the wrap can be reached without running thousands of programs.
struct PidProbe : TriggerVM {
    using TriggerVM::TriggerVM;
    int next() { return newPID(); }
};
}  // namespace

TEST(TriggerVMTest, ProgramNumbersWrapAndProgramsCapAtThirtyTwo) {
    auto board = fixtures::makeBoard({"."}, fixtures::fixedChain({K::RED}));
    PidProbe probe(board, nullptr);
    int last = 0;
    // Numbers start at 1 and run to 5000, then go on with 0, so 0 is a valid program number after
    // the first wrap.
    for (int i = 0; i < 5000; ++i) last = probe.next();
    EXPECT_EQ(last, 5000);
    EXPECT_EQ(probe.next(), 0);
    EXPECT_EQ(probe.next(), 1);

    fixtures::LogCapture log;
    TriggerProgram p;
    // Two operations and one parameter more than fit. The surplus is logged and dropped, so the
    // counts stay at 32 and the refused parameter is the value 32.
    for (int i = 0; i < 34; ++i) p.op(TriggerOperation::RELEASE_HEXAGON);
    for (int i = 0; i < 33; ++i) p.data(i);
    EXPECT_EQ(p.getOpCount(), 32);
    EXPECT_EQ(p.getDataSize(), 32);
    EXPECT_EQ(log.count("TriggerProgram: Operation overflow when adding RELEASE_HEXAGON"), 2);
    EXPECT_TRUE(log.contains("TriggerProgram: Parameter overflow when adding 32"));
    p.op(std::nullopt);
    EXPECT_TRUE(log.contains("Operation overflow when adding null"));
    p.start();
    for (int i = 0; i < 32; ++i) p.getData();
    // The 33rd read finds no parameter left and yields 0 with a log entry instead of reading past
    // the end.
    EXPECT_EQ(p.getData(), 0);
    EXPECT_TRUE(log.contains("TriggerProgram: Parameter underflow"));
    EXPECT_EQ(Trigger(TriggerProgram::CHEST()).debugActions(), "UPDATE_TARGET RELEASE_HEXAGON RESTORE_HEALTH AWARD_GOLD SELF_REMOVE ");
    // COVER_GOAL yields one shared trigger, while each CHEST is a new one even for the same cell.
    // An unknown program name falls back to the default trigger.
    EXPECT_EQ(Trigger::create({"COVER_GOAL", 0, 0}), Trigger::COVER_GOAL());
    EXPECT_NE(Trigger::create({"CHEST", 0, 0}), Trigger::create({"CHEST", 0, 0}));
    EXPECT_EQ(Trigger::create({"NOPE", 0, 0}), Trigger::DEFAULT());
    EXPECT_EQ(TriggerProgramTable::entries().size(), 11u);
}

// The machine does not keep the scene alive, as the expired weak pointer shows, so it has to cope
// with the scene vanishing between turns. The cell at (2,0) starts red and ends empty, which
// proves that the column moved all the same.
TEST(TriggerVMTest, DroppedSceneIsNotCalled) {
    auto board = fixtures::makeBoard({"R-.-.", "-R-.-", "R-.-.", "-.-.-", ".-.-."}, fixtures::fixedChain({K::RED, K::BLUE, K::PINK}), collectAny(100));
    Turn turn(board);
    turn.setTrigger(0, 0, "COLUMN_UP");
    std::weak_ptr<FakeScene> watch = turn.scene;
    turn.scene.reset();
    EXPECT_TRUE(watch.expired());
    turn.vm->start();
    turn.vm->evaluate(board->getHexagon(0, 0));
    for (int i = 0; i < 4; ++i) turn.vm->run();  // moves the column without a scene to call
    EXPECT_EQ(board->getHexagon(2, 0)->getScaleKind(), K::NONE);
}
