/*
 * Checks how the three kinds of board goal count played cells, report progress and copy one
 * another. Cells are made by hand and passed straight to a goal, without a board or controller.
 * The last test puts goals into a target and checks that copying between targets either updates
 * everything and tells the view, or logs a message and changes nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/BoardFixture.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"

using namespace glimmerfolds::boards;
using triggers::Trigger;

namespace {
// The caller owns the cell and must keep the pointer while using references to it. Passing NONE
// gives a cell that counts as empty.
std::unique_ptr<Hexagon> cellAt(int r, int c, ScaleKind k) {
    auto h = std::make_unique<Hexagon>(r * 10 + c, r, c);
    h->take(k);
    return h;
}
}  // namespace

TEST(GoalTest, CollectCountsOrdinaryCellsOnly) {
    struct Case { ScaleKind goal; ScaleKind cell; bool capture; bool cover; int expected; };
    const std::vector<Case> cases = {
        {ScaleKind::ANY, ScaleKind::RED, false, false, 1},
        {ScaleKind::ANY, ScaleKind::NONE, false, false, 0},
        {ScaleKind::ANY, ScaleKind::RED, true, false, 0},
        {ScaleKind::ANY, ScaleKind::RED, false, true, 0},
        {ScaleKind::RED, ScaleKind::RED, false, false, 1},
        {ScaleKind::RED, ScaleKind::BLUE, false, false, 0},
        {ScaleKind::RED, ScaleKind::RED, true, false, 0},
    };
    for (const Case& k : cases) {
        // Each case gets a new cell, because the capture and cover marks would otherwise carry
        // over into the next one.
        auto hp = cellAt(0, 0, k.cell);
        Hexagon& h = *hp;
        if (k.capture) h.setAsCaptureGoal();
        if (k.cover) h.setAsCoverGoal();
        GoalCollect goal(k.goal, 3);
        goal.play(h);
        EXPECT_EQ(goal.count, k.expected) << static_cast<int>(k.goal) << "/" << static_cast<int>(k.cell);
        // Compatible and counted differ in one row: ANY on an empty ordinary cell accepts the cell
        // but adds nothing, so the count stays 0 while the answer is true.
        EXPECT_EQ(goal.isCompatibleTarget(h), k.expected == 1 || (k.goal == ScaleKind::ANY && !k.capture && !k.cover));
    }
}

TEST(GoalTest, CaptureOccupiesOnceAndFollowsMoves) {
    GoalCapture goal(ScaleKind::RED);
    // The repeated (2,2) is ignored, which keeps the total at two coordinates.
    goal.at(2, 2).at(4, 0).at(2, 2);
    EXPECT_EQ(goal.coordinates.size(), 2u);
    auto hp = cellAt(2, 2, ScaleKind::RED);
        Hexagon& h = *hp;
    h.setAsCaptureGoal();
    EXPECT_TRUE(goal.isCompatibleTarget(h));
    goal.play(h);
    // Playing the same cell again must not occupy it twice, or the progress would read 2/2 with
    // (4,0) still open.
    goal.play(h);
    EXPECT_EQ(goal.getFormatedProgress(), "1/2");
    EXPECT_FLOAT_EQ(goal.getProgress(), 0.5f);
    goal.targetChanged(2, 2, 4, 2);
    EXPECT_TRUE(goal.isCaptureCoordinate(4, 2));
    EXPECT_FALSE(goal.isCaptureCoordinate(2, 2));
    EXPECT_EQ(goal.occupiedCoordinates[0].first, 4) << "an occupied coordinate moves with its cell";
    GoalCapture odd;
    // Numbers are read in pairs as row and column: (1,1) and (3,3) are kept and the lone 5 is
    // dropped.
    odd.setCells({1, 1, 3, 3, 5});
    EXPECT_EQ(odd.coordinates.size(), 2u);
}

// With nothing required, a plain division would be 0/0. Such goals count as complete instead, and
// the base pointer makes all three types answer the same calls.
TEST(GoalTest, ProgressIsNeverNaN) {
    GoalCollect none(ScaleKind::ANY, 0);
    GoalCapture empty(ScaleKind::RED);
    GoalCover cover;
    for (const Goal* g : std::vector<const Goal*>{&none, &empty, &cover}) {
        EXPECT_FALSE(std::isnan(g->getProgress()));
        EXPECT_FLOAT_EQ(g->getProgress(), 1.0f);
        EXPECT_TRUE(g->reached());
    }
    // Five collected of two required: the fraction is capped at 1, while the text still shows the
    // real count.
    GoalCollect over(ScaleKind::ANY, 2, 5);
    EXPECT_FLOAT_EQ(over.getProgress(), 1.0f);
    EXPECT_EQ(over.getFormatedProgress(), "5/2");
}

TEST(GoalTest, CoverProgressText) {
    GoalCover cover;
    // Five row and column pairs, of which the loop plays (0,2) and (2,2), hence 2/5.
    cover.setCells({0, 0, 0, 2, 1, 1, 2, 0, 2, 2});
    for (auto [r, c] : std::vector<std::pair<int, int>>{{0, 2}, {2, 2}}) {
        auto hp = cellAt(r, c, ScaleKind::BLUE);
        Hexagon& h = *hp;
        h.setAsCoverGoal();
        EXPECT_TRUE(cover.isCompatibleTarget(h));
        cover.play(h);
    }
    EXPECT_EQ(cover.getFormatedProgress(), "2/5");
}

TEST(GoalTest, TargetCopyAndCreateCopy) {
    fixtures::LogCapture log;
    Target target;
    target.addGoal(std::make_shared<GoalCollect>(ScaleKind::ANY, 10, 4)).addGoal(std::make_shared<GoalCapture>(ScaleKind::RED));
    // The casts in this test are unchecked and depend on the order of adding: goals[0] collects,
    // goals[1] captures.
    static_cast<GoalCapture&>(*target.goals[1]).at(0, 0);
    auto copy = Target::createCopy(target);
    static_cast<GoalCollect&>(*copy->goals[0]).count = 9;
    EXPECT_EQ(static_cast<GoalCollect&>(*target.goals[0]).count, 4) << "copies are independent";

    fixtures::RecordingView<Target::Operation> view;
    target.attachView(&view);
    target.copy(*copy);
    EXPECT_EQ(static_cast<GoalCollect&>(*target.goals[0]).count, 9);
    EXPECT_EQ(view.ops, std::vector<Target::Operation>{Target::Operation::COPY});

    Target small;
    small.addGoal(std::make_shared<GoalCollect>(ScaleKind::ANY, 1));
    // One goal against two: the copy is refused before the view is told, so the view still has its
    // single COPY.
    target.copy(small);
    EXPECT_TRUE(log.contains("BoardTarget: copy/1 failed: goals size mismatch."));
    EXPECT_EQ(view.ops.size(), 1u);

    GoalCollect collect(ScaleKind::RED, 3);
    // Both goals are for RED, so the refusal comes from the type of goal and not from its scale
    // kind.
    collect.copy(GoalCapture(ScaleKind::RED));
    EXPECT_TRUE(log.contains("BoardGoalCollect: copy/1 failed: goal kind mismatch."));
    GoalCapture two(ScaleKind::RED);
    two.at(0, 0).at(2, 0);
    GoalCapture one(ScaleKind::RED);
    one.at(0, 0);
    two.copy(one);
    EXPECT_TRUE(log.contains("BoardGoalCapture: copy/1 failed: coordinates size mismatch."));
    EXPECT_EQ(two.coordinates.size(), 2u);
    // A target without goals counts as reached, so a board that should stay open needs at least
    // one unmet goal.
    EXPECT_TRUE(Target().reached());
}
