// The cell view: its hit test, its layers, and the column move with the paused program's
// resumption.
#include <gtest/gtest.h>

#include "BoardViewsRig.hpp"
#include "common/LogCapture.hpp"
#include "glimmerfolds/boards/triggers/Trigger.hpp"
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"

namespace {

using namespace boardviews;
using glimmerfolds::boards::triggers::Trigger;
using glimmerfolds::boards::triggers::TriggerProgram;
using glimmerfolds::boards::triggers::TriggerSceneHooks;
using glimmerfolds::boards::triggers::TriggerVM;
using Dim = HexagonViewDimensions;

// ---- hit test ---------------------------------------------------------------------------------

TEST_F(ViewsTest, OneCellIsHitExactlyInsideItsHexagon) {
    // The view has no model and no stage here: the hit test needs only the point, the cell's
    // dimensions and the touchable state.
    auto view = std::make_shared<HexagonView>();
    const float w = Dim::cellWidth, h = Dim::cellHeight, tw = Dim::tw;
    struct Case {
        float x, y;
        bool hits;
        const char* where;
    };
    // The corners lie at (0, h/2), (tw, 0), (tw + w, 0), (2tw + w, h/2) and the two mirrored at
    // the top. At x = tw/2 the slanted edges cross at h/4 and 3h/4, so h/8 and 7h/8 are inside the
    // bounding box but outside the hexagon. The top edge is excluded, so that a point on it
    // belongs to one cell only.
    const Case cases[] = {
        {tw / 2, h / 2, true, "inside the left triangle"},
        {tw / 2, h / 8, false, "below the lower left edge"},
        {tw / 2, h * 7 / 8, false, "above the upper left edge"},
        {tw + w, h / 2, true, "the right triangle's inner edge"},
        {tw + w + tw / 2, h / 8, false, "below the lower right edge"},
        {tw + w + tw * 0.9f, h / 2, true, "near the right corner"},
        {2 * tw + w + 1, h / 2, false, "right of the right corner"},
        {-1, h / 2, false, "left of the left corner"},
        {tw + 1, h - 0.5f, true, "under the top edge"},
        {tw + w / 2, h, false, "on the top edge (the cell above's)"},
        {tw + w / 2, -0.5f, false, "under the bottom edge"},
    };
    for (const Case& c : cases) EXPECT_EQ(view->hit(c.x, c.y, true) != nullptr, c.hits) << c.where;
    view->setTouchable(gdx::Touchable::disabled);
    EXPECT_EQ(view->hit(tw + w / 2, h / 2, true), nullptr) << "an untouchable cell is skipped";
    EXPECT_EQ(view->hit(tw + w / 2, h / 2, false), view.get()) << "unless touchability is not asked for";
}

// Which cell a stage point reaches on a board laid out from (0, 0).
std::string cellAt(BoardView& board, float x, float y) {
    // The cast also covers a null hit and a hit on an actor that is not a cell; both give "none".
    auto* view = dynamic_cast<HexagonView*>(board.hit(x, y, true));
    if (!view) return "none";
    return std::to_string(view->getModel()->getRow()) + "," + std::to_string(view->getModel()->getCol());
}

TEST_F(ViewsTest, PointsNearSharedEdgesReachTheCellWhoseHexagonHoldsThem) {
    auto board = fixtures::makeBoard({".-.-.", "-.-.-", ".-.-.", "-.-.-"}, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}));
    auto view = std::make_shared<BoardView>(board);
    view->setPosition(0, 0);
    const float w = Dim::cellWidth, h = Dim::cellHeight, tw = Dim::tw;
    // The slanted edge between an even column's cell and the odd column's cell above right of
    // it, and between that odd cell and the next even column's cell below right: a unit either
    // side of each edge's midpoint, along the edge's normal.
    const float nx = (h / 2) / std::hypot(h / 2, tw), ny = tw / std::hypot(h / 2, tw);
    // Each point is paired with the "row,col" text that cellAt returns for it.
    struct Case {
        float x, y;
        const char* cell;
    };
    // At the default width this midpoint is (114.5, 85.5). The box around cell (1,1) starts at
    // (97, 57), so points on both sides of the edge lie in the boxes of both cells, and only the
    // hexagon's outline can decide between them.
    const float ex = w + 1.5f * tw, ey = 0.75f * h;          // (0,0) | (1,1)
    const float fx = 2 * w + 2.5f * tw, fy = 0.75f * h;      // (1,1) | (0,2): the mirrored edge
    const Case cases[] = {
        {ex - nx, ey - ny, "0,0"},
        {ex + nx, ey + ny, "1,1"},
        {fx - nx, fy + ny, "1,1"},
        {fx + nx, fy - ny, "0,2"},
        {tw + w / 2, h - 0.5f, "0,0"},  // one column: the cell two rows up starts at H
        {tw + w / 2, h + 0.5f, "2,0"},
        {w + tw + tw + w / 2, h / 2 + h - 0.5f, "1,1"},
        {w + tw + tw + w / 2, h / 2 + h + 0.5f, "3,1"},
        {tw / 2, h / 8, "none"},  // the board's outer corner
    };
    for (const Case& c : cases) EXPECT_EQ(cellAt(*view, c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST_F(ViewsTest, ACellPushedOffTheBoardTakesNoPressOfTheCellThatTookItsPlace) {
    auto board = fixtures::makeBoard({".-.", "-.-", ".-.", "-.-", ".-."}, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}));
    auto view = std::make_shared<BoardView>(board);
    stage->addActor(view);
    view->setPosition(0, 0);
    // Both pointers are taken before the move, because getHexagon looks a cell up by its place and
    // the move changes which cell stands there.
    Hexagon* top = board->getHexagon(4, 0);
    Hexagon* below = board->getHexagon(2, 0);
    board->moveColumn(0, 1);  // up: the top cell leaves the board, the others move up
    // Long enough for the one second the cells wait and for the slide that follows, so the views
    // have arrived when the press is tested.
    run(2.1f);
    EXPECT_FALSE(view->viewOf(top)->isVisible());
    EXPECT_EQ(below->getRow(), 4);
    // The centre of the place at row 4, column 0. The pushed-off view stood there and the view
    // from row 2 has now taken it over.
    const float x = Dim::tw + Dim::cellWidth / 2, y = Dim::cellY(4) + Dim::cellHeight / 2;
    EXPECT_EQ(view->hit(x, y, true), view->viewOf(below));
}

// ---- drawing ----------------------------------------------------------------------------------

TEST_F(ViewsTest, EachCellStateDrawsItsLayersInOrder) {
    auto board = fixtures::makeBoard({".-.-.-.", "-.-.-.-"}, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}));
    auto view = std::make_shared<BoardView>(board);
    view->setPosition(0, 0);
    // The states are set after the board view was built, so the views have to show changes made to
    // their cells later on.
    Hexagon* goal = board->getHexagon(0, 0);
    goal->setRestricted(K::BLUE);
    goal->take(K::BLUE);
    goal->setAsCaptureGoal();
    Hexagon* cover = board->getHexagon(0, 2);
    cover->take(K::MAGENTA);
    cover->setAsCoverGoal();
    Hexagon* next = board->getHexagon(0, 4);
    next->setAdjacent(true);
    Hexagon* chest = board->getHexagon(0, 6);
    chest->setTrigger(std::make_shared<Trigger>(TriggerProgram::CHEST()));
    Hexagon* hidden = board->getHexagon(1, 1);
    hidden->take(K::RED);
    hidden->setVisible(false);
    Hexagon* any = board->getHexagon(1, 3);
    any->take(K::ANY);

    // Each call draws one cell into a log of its own, so the names come out in drawing order with
    // nothing from other cells mixed in.
    auto drawn = [&](Hexagon* cell) {
        DrawLog log(regions);
        view->viewOf(cell)->draw(log, 1);
        return log;
    };
    // The restriction replaces the plain base with a tinted one, and the capture goal replaces the
    // normal blue piece with its goal picture, so two layers remain.
    EXPECT_EQ(drawn(goal).names(), (std::vector<std::string>{"bluetintetedcell", "bluehexagongoal"}));
    EXPECT_EQ(drawn(cover).names(), (std::vector<std::string>{"basehexagonempty", "violethexagonnormal", "goalcover"}));
    EXPECT_EQ(drawn(next).names(), (std::vector<std::string>{"basehexagonempty", "basehexagonemptyavailable"}));
    EXPECT_TRUE(drawn(hidden).draws.empty()) << "a hidden cell draws nothing, not even its base";
    EXPECT_EQ(drawn(any).names(), (std::vector<std::string>{"basehexagonempty", "pinkhexagonnormal"}));

    DrawLog chestLog = drawn(chest);
    ASSERT_EQ(chestLog.names(), (std::vector<std::string>{"basehexagonempty", "treasurechest_small"}));
    // The order of layers was checked just above, and the ASSERT there stops the test before this
    // index could run past the end of a shorter list.
    const auto& icon = chestLog.draws[1];
    EXPECT_FLOAT_EQ(icon.w, 60);
    EXPECT_FLOAT_EQ(icon.x + icon.w / 2, view->viewOf(chest)->getX() + Dim::iconWidth / 2) << "centred";
    const DrawLog coverLog = drawn(cover);
    const auto& mark = coverLog.draws[2];
    // The offset is 131.998 * 0.3053 = 40.3 from the cell's left side, the same share of the cell
    // that the dimensions tests expect.
    EXPECT_NEAR(mark.x - view->viewOf(cover)->getX(), Dim::iconWidth * 0.3053f, 1e-3);
    EXPECT_NEAR(mark.w, 51 * Dim::iconWidth / 132, 1e-3);

    // Half the width: the icon shrinks with the cell.
    Dim::setWidth(31);
    view->setPosition(0, 0);
    // The chest is 60 wide at width 62, so at 31 it takes the factor 0.5 and becomes 30.
    EXPECT_FLOAT_EQ(drawn(chest).draws[1].w, 30);
}

TEST_F(ViewsTest, AKindWithoutRegionAndWithoutAnyDrawsNothingAndSaysSoOnce) {
    // Both entries go, since the case under test is a kind with neither a region of its own nor
    // the ANY region.
    HexagonView::regions().takenHexagon.erase(K::ORANGE);
    HexagonView::regions().takenHexagon.erase(K::ANY);
    auto board = fixtures::makeBoard({".-.", "-.-"}, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}));
    auto view = std::make_shared<BoardView>(board);
    board->getHexagon(0, 0)->take(K::ORANGE);
    tarvox_test::LogCapture log;
    // Three frames, because a report made on each draw would be counted three times below. The
    // base is still drawn each time; only the piece is left out.
    for (int frame = 0; frame < 3; ++frame) {
        DrawLog batchLog(regions);
        view->viewOf(board->getHexagon(0, 0))->draw(batchLog, 1);
        EXPECT_EQ(batchLog.names(), std::vector<std::string>{"basehexagonempty"});
    }
    // Each comparison adds 0 or 1, so this counts the log lines that mention the kind and ignores
    // unrelated messages.
    int reports = 0;
    for (const auto& line : log.lines) reports += line.message.find("ORANGE") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(ViewsTest, ABrokenBlockHandsItsCellViewToTheScene) {
    auto board = fixtures::makeBoard({"X-.", "-.-"}, fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}));
    auto view = std::make_shared<BoardView>(board);
    std::vector<services::IHexagonView*> broken;
    // The callback has to be in place before the bomb is used, since the break is reported in the
    // course of useItem.
    glimmerfolds::LocatorGame::provideBlockBrokenCallback(
        glimmerfolds::LocatorGame::BlockBrokenCallback::of([&](services::IHexagonView* const& v) { broken.push_back(v); }));
    board->useItem(board->getHexagon(0, 2), ItemType::BOMB);
    // The board has a single block, the X at (0,0), so one report is expected. The ASSERT also
    // guards the access to broken[0].
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0], view->viewOf(board->getHexagon(0, 0)));
}

// ---- column move and the paused program -------------------------------------------------------

struct SceneHooks : TriggerSceneHooks {
    // Every hook adds one word to this list, so a test can compare both which calls were made and
    // their order.
    std::vector<std::string> calls;
    void disableBoardTouch() override { calls.push_back("disable"); }
    void enableBoardTouch() override { calls.push_back("enable"); }
    void showArrowUp(Hexagon&) override { calls.push_back("up"); }
    void showArrowDown(Hexagon&) override { calls.push_back("down"); }
    void afterColumnMoved() override { calls.push_back("after"); }
};

// A board on the stage with its machine: captures load the machine as the controller does.
class ColumnMoveTest : public ViewsTest {
protected:
    // Puts a trigger with the given program on cell (r, c) and wires board, machine and view
    // together. The play callbacks start the machine and evaluate every captured cell, so a chain
    // through (r, c) loads the program. Nothing runs until a test calls vm->run().
    void build(const std::vector<std::string>& text, int r, int c, const char* program) {
        board = fixtures::makeBoard(text, fixtures::fixedChain({K::RED, K::BLUE, K::PINK}));
        board->getHexagon(r, c)->setTrigger(Trigger::create({program, r, c}));
        vm = TriggerVM::create(board, hooks);
        // The argument has to hold exactly a FindChainResults pointer, or any_cast throws. start()
        // comes before the evaluations, which then load the programs of the captured cells.
        auto load = tarvox::extra::SimpleCallback::of([this](const std::any& a) {
            vm->start();
            for (Hexagon* h : std::any_cast<FindChainResults*>(a)->getAllHexagons()) vm->evaluate(h);
        });
        // The same loader serves both callbacks, so a chain is handled whether it is reported at
        // the close of a play or after one.
        board->setClosePlayCallback(load);
        board->setChainFoundAfterPlayCallback(load);
        board->setVictoryReachedCallback(tarvox::extra::SimpleCallback::NONE());
        board->setStalledCallback(tarvox::extra::SimpleCallback::NONE());
        view = std::make_shared<BoardView>(board);
        stage->addActor(view);
        view->autocenter();
    }
    void play(int r, int c) { board->play(board->getHexagon(r, c)); }
    // Runs the machine until the mover has started its move and paused on its cell.
    void startTheMove() {
        // Three runs bring the program to its pause. The recorded calls prove that touch was
        // disabled before the arrow was shown and that nothing has been resumed yet.
        for (int i = 0; i < 3; ++i) vm->run();
        ASSERT_EQ(hooks->calls, (std::vector<std::string>{"disable", "up"}));
    }
    // The number of holders of the column lock: one for each cell still moving, and 0 once the
    // paused program may go on.
    int locks() const { return LockTable::count(LockTable::Lock::COLUMN_MOVE_TERMINATED); }
    int count(const std::string& call) const { return static_cast<int>(std::count(hooks->calls.begin(), hooks->calls.end(), call)); }
    void expectAtTheirPlaces() {
        // Invisible cells are passed over, because a cell pushed off the board has no place to
        // arrive at.
        for (const auto& cell : view->getCells())
            if (cell->isVisible()) {
                EXPECT_NEAR(cell->getX(), cell->targetX(), 1e-3);
                EXPECT_NEAR(cell->getY(), cell->targetY(), 1e-3);
            }
    }

    // Made with the fixture, so build() can hand the hooks to the machine and a test can give the
    // same ones to a second machine.
    std::shared_ptr<SceneHooks> hooks = std::make_shared<SceneHooks>();
    std::shared_ptr<Board> board;
    std::shared_ptr<TriggerVM> vm;
    std::shared_ptr<BoardView> view;
};

// Column 0 holds cells at rows 0, 2, 4 and 6; the red chain (0,0) (1,1) (2,0) (3,1) captures the
// mover at (2,0), which moves column 0 up: three cells slide, the top one leaves the board.
const std::vector<std::string> kColumn = {"R-.-.", "-R-.-", "R-.-.", "-.-.-", ".-.-.", "-.-.-", ".-.-."};

TEST_F(ColumnMoveTest, TheMovedCellsSlideAndThePausedProgramResumesOnceWhenTheLastArrives) {
    build(kColumn, 2, 0, "COLUMN_UP");
    Hexagon* mover = board->getHexagon(2, 0);
    // The plays match the three colours given to fixedChain in build(). Cell (3,1) is empty in
    // kColumn, and the red piece put there completes the chain through the mover.
    play(3, 1);
    play(4, 2);
    play(5, 3);
    startTheMove();
    // The cells of rows 0, 2 and 4 move to rows 2, 4 and 6. The one from row 6 leaves the board
    // and takes no lock.
    EXPECT_EQ(locks(), 3) << "each of the three moving cells holds the lock";
    HexagonView* moverView = view->viewOf(mover);
    EXPECT_TRUE(moverView->getPausedProgram().isSet());
    // Kept as the reference for the two height checks: still within one unit after 1 s, clearly
    // higher after 1.5 s.
    const float startY = moverView->getY();

    run(1.0f);
    EXPECT_NEAR(moverView->getY(), startY, 1.0f) << "the move waits 1 s";
    run(0.5f);
    EXPECT_GT(moverView->getY(), startY + 1.0f) << "then slides";
    EXPECT_EQ(count("enable"), 0);
    // Brings the total to 2.1 s, past the end of the slide. The last arrival drops the lock count
    // to 0, and that lets the queued resumption run.
    run(0.6f);
    EXPECT_EQ(locks(), 0);
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"disable", "up", "enable", "after"}));
    EXPECT_FALSE(moverView->getPausedProgram().isSet());
    expectAtTheirPlaces();
    run(1.0f);
    EXPECT_EQ(count("enable"), 1) << "resumed exactly once";
    // Resuming only makes the program ready again. The machine still has to be run for it to
    // finish and leave the table.
    vm->run();
    vm->run();
    EXPECT_TRUE(vm->getProgramTable().empty()) << "the resumed program ran to its end";
}

TEST_F(ColumnMoveTest, WithNoMovingCellTheProgramStillResumesOnceAtTheNextFrame) {
    // Column 1 holds only the mover (1,1): moving it up pushes it off, nothing slides.
    build({"R-.-.", "-R-.-"}, 1, 1, "COLUMN_UP");
    // With (0,0) and (1,1) already red, the red piece on (0,2) makes the chain of three that
    // captures the mover.
    play(0, 2);
    play(1, 3);
    play(0, 4);
    startTheMove();
    EXPECT_EQ(count("enable"), 0) << "never inside the notification: the machine pauses after it";
    // One frame is enough: no cell holds the lock, so the resumption has nothing to wait for
    // except leaving the notification.
    stage->act(1.0f / 60);
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"disable", "up", "enable", "after"}));
    EXPECT_EQ(locks(), 0);
    // Longer than a real move would take, to show that no second resumption comes late.
    run(2.0f);
    EXPECT_EQ(count("enable"), 1);
    vm->run();
    vm->run();
    EXPECT_TRUE(vm->getProgramTable().empty()) << "the program was paused before it was resumed";
}

TEST_F(ColumnMoveTest, AShakeDuringTheMoveEndsItAndKeepsTheLockRelease) {
    build(kColumn, 2, 0, "COLUMN_UP");
    play(3, 1);
    play(4, 2);
    play(5, 3);
    startTheMove();
    // Still within the one second of waiting, so the shake arrives while all three cells hold
    // their locks.
    run(0.5f);
    view->shake();
    // Ending the move gives back all three locks at once, so the program resumes during shake()
    // and not at the planned end of the slide.
    EXPECT_EQ(locks(), 0) << "the board never stays locked";
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"disable", "up", "enable", "after"}));
    run(0.5f);
    expectAtTheirPlaces();
    // Goes well past the 2.1 s at which the interrupted move would have ended; a move that had
    // survived the shake would enable touch a second time.
    run(2.0f);
    EXPECT_EQ(count("enable"), 1);
}

TEST_F(ColumnMoveTest, ASecondResumeRequestReplacesTheFirstAndQueuesOnce) {
    build(kColumn, 2, 0, "COLUMN_UP");
    auto cell = view->viewOf(board->getHexagon(0, 0));
    // Shares the hooks with the first machine, so a resumption by either one shows up in the same
    // count.
    auto other = TriggerVM::create(board, hooks);
    // Held by hand in place of a moving cell, so the requests wait in the queue and can be
    // inspected.
    LockTable::lock(LockTable::Lock::COLUMN_MOVE_TERMINATED);
    services::HexagonNotice first, second;
    first.resumption = {vm, 4};
    second.resumption = {other, 9};
    cell->update(Hexagon::Operation::RESUME_PROGRAM, first);
    cell->update(Hexagon::Operation::RESUME_PROGRAM, second);
    // The second notice overwrites the machine and pid kept by the view but adds no further entry.
    // With two entries the release below would resume twice.
    EXPECT_EQ(LockTable::queued(LockTable::Lock::COLUMN_MOVE_TERMINATED), 1u);
    EXPECT_EQ(cell->getPausedProgram().vm, other);
    EXPECT_EQ(cell->getPausedProgram().pid, 9);
    // The only holder lets go, the count reaches 0 and the single queued entry runs.
    LockTable::release(LockTable::Lock::COLUMN_MOVE_TERMINATED);
    EXPECT_EQ(count("enable"), 1);
}

}  // namespace
