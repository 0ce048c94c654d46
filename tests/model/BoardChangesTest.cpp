/*
 * Tests the operations that change a board outside the normal placing of scales: items, line
 * moves, rotation, hiding cells and undo. Boards are written as text rows, changed through the
 * board's methods and often rendered back to text for comparison. Recorders on the board's
 * callbacks and on cells catch the notifications, so a test can check both the new state and who
 * was told about it. A cell view has to be attached before the change it should record.
 */
#include <gtest/gtest.h>

#include "fixtures/BoardFixture.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"

using namespace glimmerfolds::boards;
using fixtures::fixedChain;
using fixtures::makeBoard;
using K = ScaleKind;
using CellOp = Hexagon::Operation;

namespace {

// In these pictures '-' is a place without a cell and '.' an empty cell. Cells sit where row plus
// column is even, so neighbours in one column are two rows apart.
const std::vector<std::string> kFullRed = {"R-R-R", "-R-R-", "R-R-R", "-R-R-", "R-R-R", "-R-R-", "R-R-R"};

void quietCallbacks(Board& b) {
    auto none = tarvox::extra::SimpleCallback::NONE();
    b.setVictoryReachedCallback(none);
    b.setStalledCallback(none);
    b.setClosePlayCallback(none);
}

}  // namespace

// The item is used on (3,1) in each case. SLAYER clears that cell and its six neighbours: (1,1)
// and (5,1) in its column, (2,0), (4,0), (2,2) and (4,2) beside it. SUPER_SLAYER reaches one ring
// further, so just column 4, three steps away, is left. The slashes clear the row, the column or
// both, and BERSERK the whole board.
TEST(BoardChangesTest, ItemAreas) {
    struct Case { ItemType item; std::vector<std::string> after; };
    const std::vector<Case> cases = {
        {ItemType::SLAYER, {"R-R-R", "-.-R-", ".-.-R", "-.-R-", ".-.-R", "-.-R-", "R-R-R"}},
        {ItemType::SUPER_SLAYER, {".-.-R", "-.-.-", ".-.-R", "-.-.-", ".-.-R", "-.-.-", ".-.-R"}},
        {ItemType::HORIZONTAL_SLASH, {"R-R-R", "-R-R-", "R-R-R", "-.-.-", "R-R-R", "-R-R-", "R-R-R"}},
        {ItemType::VERTICAL_SLASH, {"R-R-R", "-.-R-", "R-R-R", "-.-R-", "R-R-R", "-.-R-", "R-R-R"}},
        {ItemType::CROSS_SLASH, {"R-R-R", "-.-R-", "R-R-R", "-.-.-", "R-R-R", "-.-R-", "R-R-R"}},
        {ItemType::BERSERK, {".-.-.", "-.-.-", ".-.-.", "-.-.-", ".-.-.", "-.-.-", ".-.-."}},
        {ItemType::HAMMER, kFullRed},
        {ItemType::MOON_RISE, kFullRed},
        {ItemType::NONE, kFullRed},
        {ItemType::BOMB, kFullRed},
    };
    for (const Case& k : cases) {
        auto board = makeBoard(kFullRed, fixedChain({K::RED, K::BLUE, K::GREEN}));
        quietCallbacks(*board);
        fixtures::Recorder<Hexagon*> destroyed;
        board->setHexagonDestroyedByItemCallback(destroyed.typedCallback());
        board->useItem(board->getHexagon(3, 1), k.item);
        EXPECT_EQ(fixtures::render(*board), k.after) << ItemTypes::name(k.item);
        // The board began full, so the empty cells afterwards are exactly those the item cleared.
        int emptied = 0;
        for (const Hexagon* h : board->getNetHexagons()) emptied += h->isTaken() ? 0 : 1;
        EXPECT_EQ(static_cast<int>(destroyed.count()), emptied) << "one callback per removed scale";
        EXPECT_EQ(board->getItemRequested(), ItemType::NONE);
    }
}

TEST(BoardChangesTest, ItemsSpareGoalScalesAndTheOpenPlay) {
    auto target = std::make_shared<Target>();
    target->addGoal(std::make_shared<GoalCapture>(K::RED));
    static_cast<GoalCapture&>(*target->goals[0]).at(2, 0);
    // 99 scales cannot be collected here, so the target stays open while the items are used.
    target->addGoal(std::make_shared<GoalCollect>(K::ANY, 99));
    auto board = makeBoard({".-.-.", "-R-R-", ".-.-R", "-R-R-", ".-.-."}, fixedChain({K::BLUE, K::GREEN, K::PINK}), target);
    quietCallbacks(*board);
    board->play(board->getHexagon(2, 2));  // a blue scale of the open play
    board->useItem(board->getHexagon(2, 2), ItemType::SLAYER);
    EXPECT_EQ(fixtures::render(*board), (std::vector<std::string>{".-.-.", "-.-.-", "R-B-R", "-.-.-", ".-.-."}));
    // BERSERK reaches the whole board, so what remains is what items must spare: the goal scale at
    // (2,0) and the blue of the open play. The ordinary red at (2,4) goes.
    board->useItem(board->getHexagon(2, 2), ItemType::BERSERK);
    EXPECT_EQ(board->getHexagon(2, 0)->getScaleKind(), K::RED) << "a goal scale is never removed by an item";
    EXPECT_EQ(board->getHexagon(2, 2)->getScaleKind(), K::BLUE);
    EXPECT_EQ(board->getHexagon(2, 4)->getScaleKind(), K::NONE);
    board->useItem(nullptr, ItemType::SLAYER);  // a missing cell applies nothing but still checks the state
}

TEST(BoardChangesTest, RayStrikesEveryScaleOnlyOnceAndAtMostFiveTimes) {
    // The board holds three scales, fewer than the five strikes allowed, so a count of three means
    // that each was struck exactly once.
    auto board = makeBoard({"R-.-.-G", "-.-.-.-", ".-.-.-.", "-.-.-.-", "B-.-.-."}, fixedChain({K::RED, K::BLUE, K::GREEN}));
    quietCallbacks(*board);
    fixtures::Recorder<Hexagon*> destroyed;
    board->setHexagonDestroyedByItemCallback(destroyed.typedCallback());
    board->useItem(board->getHexagon(2, 4), ItemType::RAY);
    EXPECT_EQ(destroyed.count(), 3u);

    for (int seed = 1; seed <= 20; ++seed) {
        gdx::MathUtils::setSeed(static_cast<std::uint64_t>(seed));
        std::vector<std::string> full;
        for (int r = 0; r < 13; ++r) {
            std::string line;
            for (int c = 0; c < 12; ++c) line.push_back((r + c) % 2 ? '-' : "RGBP"[(r * 7 + c * 3) % 4]);
            full.push_back(line);
        }
        auto big = makeBoard(full, fixedChain({K::RED, K::BLUE, K::GREEN}));
        quietCallbacks(*big);
        fixtures::Recorder<Hexagon*> hits;
        big->setHexagonDestroyedByItemCallback(hits.typedCallback());
        big->useItem(big->getHexagon(6, 6), ItemType::RAY);
        EXPECT_GE(hits.count(), 6u) << seed;
        // At most 7 + 5 * 7 = 42 of the 78 scales may go. Seven is the size of a cell with its six
        // neighbours.
        EXPECT_LE(hits.count(), 7u + 5u * 7u) << seed;
    }
}

// The bomb on (0,0) breaks the blocks in row 0 and column 0, at (0,0), (0,4), (2,0) and (4,0). The
// block at (4,4) is on neither line and stays, and the red at (0,2) shows that scales on the line
// are left alone.
TEST(BoardChangesTest, BombBreaksBlocksOfItsRowAndColumnOnly) {
    auto board = makeBoard({"X-R-X", "-.-.-", "X-.-R", "-.-.-", "X-.-X"}, fixedChain({K::RED, K::BLUE, K::GREEN}));
    quietCallbacks(*board);
    fixtures::RecordingCellView corner, far;
    board->getHexagon(0, 4)->attachView(&corner);
    board->getHexagon(4, 4)->attachView(&far);
    board->useItem(board->getHexagon(0, 0), ItemType::BOMB);
    EXPECT_EQ(fixtures::render(*board), (std::vector<std::string>{".-R-.", "-.-.-", ".-.-R", "-.-.-", ".-.-X"}));
    EXPECT_EQ(corner.ops, std::vector<CellOp>{CellOp::BLOCK_BROKEN});
    EXPECT_TRUE(far.ops.empty());
}

// requestUseItem notes the item and passes the cell to the callback. The request is still BOMB
// afterwards, whereas useItem leaves it at NONE.
TEST(BoardChangesTest, RequestUseItemHandsTheCellToTheOwner) {
    auto board = makeBoard(kFullRed, fixedChain({K::RED, K::BLUE, K::GREEN}));
    fixtures::Recorder<Hexagon*> used;
    board->setItemUsedCallback(used.typedCallback());
    board->requestUseItem(board->getHexagon(2, 2), ItemType::BOMB);
    EXPECT_EQ(board->getItemRequested(), ItemType::BOMB);
    EXPECT_EQ(used.values, std::vector<Hexagon*>{board->getHexagon(2, 2)});
}

TEST(BoardChangesTest, ColumnMoveCarriesCellsAndGoalCoordinates) {
    for (int direction : {1, -1}) {
        auto target = std::make_shared<Target>();
        auto capture = std::make_shared<GoalCapture>(K::GREEN);
        capture->at(2, 0).at(4, 0);
        target->addGoal(capture);
        auto board = makeBoard({"R-.", "-.-", ".-.", "-.-", ".-.", "-.-", "B-."}, fixedChain({K::RED, K::BLUE, K::GREEN}), target);
        // The pointers are taken before the move, so the checks can follow each cell to its new
        // row.
        std::vector<Hexagon*> column = {board->getHexagon(0, 0), board->getHexagon(2, 0), board->getHexagon(4, 0),
                                        board->getHexagon(6, 0)};
        std::vector<fixtures::RecordingCellView> views(4);
        for (int i = 0; i < 4; ++i) column[static_cast<std::size_t>(i)]->attachView(&views[static_cast<std::size_t>(i)]);
        const std::size_t netBefore = board->getNetHexagons().size();

        auto moved = board->moveColumn(0, direction);
        EXPECT_EQ(moved, column);
        EXPECT_EQ(board->getNetHexagons().size(), netBefore - 1);
        // Direction 1 pushes the last cell, from row 6, off the board; direction -1 pushes off the
        // first, from row 0.
        const int leaving = direction > 0 ? 3 : 0;
        EXPECT_FALSE(column[static_cast<std::size_t>(leaving)]->isVisible());
        EXPECT_TRUE(views[static_cast<std::size_t>(leaving)].hidden);
        EXPECT_TRUE(views[static_cast<std::size_t>(leaving)].ops.empty());
        for (int i = 0; i < 4; ++i) {
            if (i == leaving) continue;
            const Hexagon* h = column[static_cast<std::size_t>(i)];
            // One place along the column is two rows: with direction 1 the cell at index 1 goes
            // from row 2 to row 4.
            EXPECT_EQ(h->getRow(), 2 * i + 2 * (direction > 0 ? 1 : -1));
            EXPECT_EQ(board->getHexagon(h->getRow(), 0), h);
            EXPECT_EQ(h->getIndex(), h->getRow() * 3);
            EXPECT_EQ(views[static_cast<std::size_t>(i)].ops, std::vector<CellOp>{CellOp::MOVED});
        }
        if (direction > 0) {
            EXPECT_EQ(board->getHexagon(0, 0), nullptr) << "the start of the column is left empty";
            // The goal coordinates travel with their cells, from rows 2 and 4 to rows 4 and 6.
            EXPECT_TRUE(capture->isCaptureCoordinate(4, 0));
            EXPECT_TRUE(capture->isCaptureCoordinate(6, 0));
            EXPECT_TRUE(board->getHexagon(4, 0)->isCaptureGoal());
            EXPECT_TRUE(board->getHexagon(6, 0)->isCaptureGoal());
        } else {
            EXPECT_EQ(board->getHexagon(6, 0), nullptr);
            EXPECT_TRUE(capture->isCaptureCoordinate(0, 0));
            EXPECT_TRUE(capture->isCaptureCoordinate(2, 0));
            EXPECT_TRUE(board->getHexagon(0, 0)->isCaptureGoal());
        }
        EXPECT_EQ(capture->coordinates.size(), 2u);
    }
}

TEST(BoardChangesTest, RowMoveRotationAndVisibility) {
    fixtures::LogCapture log;
    auto board = makeBoard({".-.-R", "-.-.-", ".-.-B", "-.-.-", ".-.-."}, fixedChain({K::RED, K::BLUE, K::GREEN}));
    auto before = fixtures::render(*board);
    EXPECT_TRUE(board->moveRow(2, 1).empty());
    EXPECT_EQ(fixtures::render(*board), before);

    Hexagon* b = board->getHexagon(2, 4);
    Hexagon* top = board->getHexagon(0, 2);
    fixtures::RecordingCellView view;
    b->attachView(&view);
    // From (2,2) the line in direction 2 holds the cell (2,4) and the line in direction 0 holds
    // (0,2), so b moves from the first place to the second.
    auto rotated = board->rotateLine(board->getHexagon(2, 2), 2, 0, 1);
    ASSERT_TRUE(rotated.has_value());
    EXPECT_EQ(*rotated, std::vector<Hexagon*>{b});
    EXPECT_EQ(board->getHexagon(0, 2), b);
    EXPECT_EQ(b->getRow(), 0);
    ASSERT_EQ(view.ops, std::vector<CellOp>{CellOp::ROTATED});
    EXPECT_EQ(view.payloads[0].rotationTarget, top);
    // From this corner one line has two cells and the other none, so they cannot be paired. The
    // result is an empty optional, and the log gives both lengths.
    EXPECT_FALSE(board->rotateLine(board->getHexagon(0, 0), 4, 0, 1).has_value());
    EXPECT_TRUE(log.contains("Board:rotateLine: Rotation mismatch! Source: 2, Target: 0"));

    fixtures::RecordingCellView hidden;
    board->getHexagon(4, 4)->attachView(&hidden);
    // The 6 counts values and not pairs, so (4,4), (4,3) and (9,9) are read and (1,1) is not.
    // (4,3) is a gap and (9,9) lies off the board, which leaves one cell.
    auto affected = board->hideHexagons(6, {4, 4, 4, 3, 9, 9, 1, 1});
    EXPECT_EQ(affected.size(), 1u) << "positions without a cell are skipped; only the first count values are read";
    EXPECT_FALSE(board->getHexagon(4, 4)->isVisible());
    EXPECT_EQ(hidden.ops, std::vector<CellOp>{CellOp::VISIBILITY_SET});
    board->switchHexagonsVisibility(2, {4, 4});
    EXPECT_TRUE(board->getHexagon(4, 4)->isVisible());
    board->switchVisible();
    for (const Hexagon* h : board->getNetHexagons()) EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(hidden.ops.size(), 3u);
}

TEST(BoardChangesTest, HistoryRestoresTheBoardWithoutTheOpenPlay) {
    fixtures::LogCapture log;
    auto target = std::make_shared<Target>();
    target->addGoal(std::make_shared<GoalCollect>(K::ANY, 10, 2));
    auto board = makeBoard({"G-.-.", "-.-.-", ".-.-."}, fixedChain({K::RED, K::BLUE, K::GREEN}), target);
    quietCallbacks(*board);
    // The snapshot lives only during the call: keep what it held.
    std::vector<std::vector<ScaleTriplet>> restored;
    board->setRestoreFromHistoryCallback(tarvox::extra::SimpleCallback::of(
        [&](const std::any& a) { restored.push_back(std::any_cast<HistoryState*>(a)->currentChain); }));

    board->popHistory();
    EXPECT_EQ(restored.size(), 0u) << "an empty history runs no callback";
    EXPECT_FALSE(board->canUndoLastPlay());

    board->play(board->getHexagon(0, 2));
    // The snapshot is taken while the red at (0,2) belongs to an open play. The lines after it
    // change the board, the play count, the goal and the chain, so that a restored part can be
    // told from one left untouched.
    board->pushHistory();
    EXPECT_TRUE(board->canUndoLastPlay());
    board->play(board->getHexagon(1, 3));
    board->getStats().playCount = 7;
    static_cast<GoalCollect&>(*board->getTarget().goals[0]).count = 8;
    board->getPlayChain().generateFixed({K::PINK, K::PINK, K::PINK});

    fixtures::RecordingView<Target::Operation> targetView;
    board->getTarget().attachView(&targetView);
    board->popHistory();
    // The red at (0,2) is gone as well: the open play is not put back on the board but handed to
    // the restore callback, and the chain starts again from its first scale.
    EXPECT_EQ(fixtures::render(*board), (std::vector<std::string>{"G-.-.", "-.-.-", ".-.-."}));
    EXPECT_TRUE(board->getCurrentChain().empty());
    EXPECT_TRUE(board->getAdjacentHexagons().empty());
    for (const Hexagon* h : board->getNetHexagons()) EXPECT_FALSE(h->isAdjacent());
    EXPECT_EQ(board->getPlayChain().getScales(), (std::vector<K>{K::RED, K::BLUE, K::GREEN}));
    EXPECT_EQ(board->getPlayChain().getNext(), 0);
    EXPECT_EQ(board->getStats().playCount, 0);
    EXPECT_EQ(static_cast<GoalCollect&>(*board->getTarget().goals[0]).count, 2);
    EXPECT_EQ(targetView.ops, std::vector<Target::Operation>{Target::Operation::COPY});
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0], (std::vector<ScaleTriplet>{ScaleTriplet(K::RED, 0, 2)}));
    // popHistory uses up the snapshot, so a second undo has nothing to go back to.
    EXPECT_FALSE(board->canUndoLastPlay());
}
