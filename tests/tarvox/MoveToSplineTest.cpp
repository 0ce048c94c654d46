/*
 * Checks actions that move an actor along a refined curve, or straight to a target when no curve
 * is given. Most tests build an action, attach it to an actor and advance it with act, then
 * compare the actor's position with a point of the action's own path. The duration is mostly 1
 * second, so elapsed time equals progress, and progress times the last index, truncated, selects
 * the path point. The final test covers the variant that adds random jitter to that point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "gdx/core/MathUtils.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "tarvox/actors/MoveToActionSpline.hpp"
#include "tarvox/actors/MoveToActionSplineNoPerturbation.hpp"

using tarvox::actors::MoveToActionSpline;
using tarvox::actors::MoveToActionSplineNoPerturbation;

namespace {
// The arc from (0, 0) to (100, 0) pulled up by controls at (0, 100) and (100, 100).
constexpr std::array<float, 8> ARC = {0, 0, 100, 0, 0, 100, 100, 100};
}  // namespace

TEST(MoveToSpline, RefinesTheCurveOnceAndEndsOnTheEndPoint) {
    auto action = MoveToActionSplineNoPerturbation::moveToSpline(ARC, 1);
    const auto& path = action->getPath();
    ASSERT_GT(path.size(), 8u);
    EXPECT_EQ(path.front(), tarvox::splines::Vertex(0.0f, 0.0f));
    EXPECT_EQ(path.back(), tarvox::splines::Vertex(100.0f, 0.0f));
    EXPECT_FLOAT_EQ(action->getX(), 100);
    EXPECT_FLOAT_EQ(action->getY(), 0);

    const int last = static_cast<int>(path.size()) - 1;
    // Each placement is the path point at the truncated index; the actor's own start (40, 40)
    // does not bend the path made from the given start.
    auto fresh = MoveToActionSplineNoPerturbation::moveToSpline(ARC, 1);
    auto mover = std::make_shared<gdx::Actor>();
    mover->setPosition(40, 40);
    mover->addAction(fresh);
    float time = 0;
    // The steps add up to 0.99, so the action is still running after the loop and the end point is
    // tested separately.
    for (float step : {0.0f, 0.1f, 0.17f, 0.23f, 0.2f, 0.29f}) {
        mover->act(step);
        time += step;
        // The time is summed in float with the same steps that the actor receives, because a
        // slightly different sum could truncate to a neighbouring index.
        const auto& p = fresh->getPath()[static_cast<std::size_t>(std::trunc(static_cast<float>(last) * time))];
        EXPECT_FLOAT_EQ(mover->getX(), p.x) << time;
        EXPECT_FLOAT_EQ(mover->getY(), p.y) << time;
        if (time > 0.2f && time < 0.8f) {
            EXPECT_GT(mover->getY(), 30);  // on the arc, not the chord
        }
    }
    // This step runs far past the end, so the actor must stop exactly on the last point and the
    // finished action must be removed.
    mover->act(1);
    EXPECT_FLOAT_EQ(mover->getX(), 100);
    EXPECT_FLOAT_EQ(mover->getY(), 0);
    EXPECT_FALSE(mover->hasActions());
}

TEST(MoveToSpline, IndexIsTruncatedNotRounded) {
    auto action = MoveToActionSplineNoPerturbation::moveToSpline(ARC, 1);
    const int last = static_cast<int>(action->getPath().size()) - 1;
    // A progress just below the next point keeps the actor on the earlier one.
    const float percent = (2.9f) / static_cast<float>(last);
    auto actor = std::make_shared<gdx::Actor>();
    actor->addAction(action);
    actor->act(percent);
    EXPECT_FLOAT_EQ(actor->getX(), action->getPath()[2].x);
}

TEST(MoveToSpline, CurvesThatOvershootStayOnThePath) {
    // Both curves leave the range 0 to 1 on their way, so an index taken straight from them would
    // fall outside the path. The casts give both addresses the single type that a braced list
    // needs.
    for (const gdx::Interpolation* curve : {static_cast<const gdx::Interpolation*>(&gdx::Interpolation::swing),
                                            static_cast<const gdx::Interpolation*>(&gdx::Interpolation::elastic)}) {
        auto action = MoveToActionSplineNoPerturbation::moveToSpline(ARC, 1, *curve);
        auto actor = std::make_shared<gdx::Actor>();
        actor->addAction(action);
        for (int i = 0; i < 20; ++i) {
            actor->act(0.05f);
            EXPECT_GE(actor->getX(), 0);
            EXPECT_LE(actor->getX(), 100);
        }
    }
}

TEST(MoveToSpline, WithoutACurveMovesStraightFromWhereTheActorIs) {
    auto action = gdx::Actions::action<MoveToActionSplineNoPerturbation>();
    action->setStart(-500, -500);  // overwritten when the action begins
    action->setPosition(110, 20);
    action->setDuration(1);
    auto actor = std::make_shared<gdx::Actor>();
    actor->setPosition(10, 0);
    actor->addAction(action);
    // Half of the way from (10, 0) to (110, 20) is (60, 10), which also shows that the start set
    // above plays no part.
    actor->act(0.5f);
    EXPECT_FLOAT_EQ(actor->getX(), 60);
    EXPECT_FLOAT_EQ(actor->getY(), 10);
    EXPECT_FLOAT_EQ(action->getStartX(), 10);
}

TEST(MoveToSpline, StraightSplineAndFullSplineMoves) {
    auto straight = MoveToActionSplineNoPerturbation::generateSpline({0.0f, 0.0f}, {30.0f, 40.0f});
    EXPECT_EQ(straight->size(), 2);
    // The path has just two points, so the only indexes are 0 and 1: the actor waits at the start
    // and jumps to the end when the 2 seconds are over.
    auto action = MoveToActionSplineNoPerturbation::moveToSplineFull(straight, 2);
    auto actor = std::make_shared<gdx::Actor>();
    actor->addAction(action);
    actor->act(1);
    EXPECT_FLOAT_EQ(actor->getX(), 0);  // trunc(1 x 0.5) = 0
    actor->act(1);
    EXPECT_FLOAT_EQ(actor->getX(), 30);
    EXPECT_FLOAT_EQ(actor->getY(), 40);
}

TEST(MoveToSpline, JitteredMoveStaysWithinFiveUnits) {
    // A fixed seed makes the jitter, and so the result, the same on each run.
    gdx::MathUtils::setSeed(7);
    auto action = MoveToActionSpline::moveToSpline(ARC, 1);
    auto actor = std::make_shared<gdx::Actor>();
    actor->addAction(action);
    bool moved = false;
    float time = 0;
    // Nineteen steps reach about 0.95, which keeps the action running so that the comparison never
    // touches the end point.
    for (int i = 0; i < 19; ++i) {
        actor->act(0.05f);
        time += 0.05f;
        const int last = static_cast<int>(action->getPath().size()) - 1;
        const auto& p = action->getPath()[static_cast<std::size_t>(std::trunc(static_cast<float>(last) * time))];
        EXPECT_LE(std::abs(actor->getX() - p.x), 5.0f);
        EXPECT_LE(std::abs(actor->getY() - p.y), 5.0f);
        // Without this check, a move with no jitter at all would also pass the limits above.
        moved = moved || actor->getX() != p.x;
    }
    EXPECT_TRUE(moved);
}
