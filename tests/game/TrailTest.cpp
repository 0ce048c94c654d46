// Particle trails along their curve, their pool, and the spline they follow.
#include <gtest/gtest.h>

#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "glimmerfolds/boards/views/ActorActions.hpp"
#include "glimmerfolds/boards/views/TrailSFXPool.hpp"
#include "glimmerfolds/scenes/extra/CatmullRomSpline.hpp"

namespace {

using glimmerfolds::boards::views::ActorActions;
using glimmerfolds::boards::views::TrailSFX;
using glimmerfolds::boards::views::TrailSFXPool;
using glimmerfolds::scenes::extra::CatmullRomSpline;

// The first and last control points only shape the curve; the path itself runs from the second
// point to the last but one.
TEST(CatmullRomSpline, PassesThroughTheInnerControlPointsWithNPointsBetween) {
    CatmullRomSpline spline;
    EXPECT_TRUE(spline.getPath(5).empty()) << "fewer than four points give no path";
    const gdx::Vector3 points[] = {{500, -100, 0}, {0, 600, 0}, {912, 1000, 0}, {312, 500, 0}, {1970, 600, 0}, {300, 700, 0}};
    for (const auto& p : points) spline.add(p);
    auto path = spline.getPath(5);
    // Six control points give three inner segments, each with five points between its ends: 3 * 6
    // + 1 = 19. The control points therefore sit at every sixth index.
    ASSERT_EQ(path.size(), 19u);
    EXPECT_EQ(path[0], points[1]);
    EXPECT_EQ(path[6], points[2]);
    EXPECT_EQ(path[12], points[3]);
    EXPECT_EQ(path[18], points[4]);
    // Uniform Catmull-Rom halfway along the first inner segment.
    const gdx::Vector3 mid = (points[1] + points[2]) * 0.5f + ((points[2] - points[0]) - (points[3] - points[1])) * 0.0625f;
    CatmullRomSpline oneBetween;
    for (const auto& p : points) oneBetween.add(p);
    auto coarse = oneBetween.getPath(1);
    ASSERT_EQ(coarse.size(), 7u);
    // With one point between, index 1 is the middle of the first segment. For x that is 456 + (412
    // - 312) * 0.0625 = 462.25, for y 800 + (1100 + 100) * 0.0625 = 875.
    EXPECT_NEAR(coarse[1].x, mid.x, 1e-3);
    EXPECT_NEAR(coarse[1].y, mid.y, 1e-3);
    // Along a straight line the tangents and normals point along and across it.
    CatmullRomSpline line;
    // Both kinds of vector have unit length: along the x axis the tangent is (1, 0) and the normal
    // (0, 1).
    for (float x : {0.f, 1.f, 2.f, 3.f}) line.add({x, 0, 0});
    for (const auto& t : line.getTangents(3)) EXPECT_NEAR(t.x, 1, 1e-5);
    for (const auto& n : line.getTangentNormals2D(3)) EXPECT_NEAR(n.y, 1, 1e-5);
}

class TrailTest : public ::testing::Test {
protected:
    // A fixed seed makes random draws from MathUtils repeat from run to run.
    TrailTest() : pool(*parent, std::make_shared<KORVEL2::actors::widgets::QEVParticles>()) { gdx::MathUtils::setSeed(3); }
    // Rounds to whole frames. The actions run first and move the tween actor; the pool's update
    // then places the trail from it, so the other order would lag by a frame.
    void step(float seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            parent->act(1.0f / 60);
            pool.update(1.0f / 60);
        }
    }
    // Must stay declared above the pool, whose constructor uses it: members are built in the order
    // of their declaration.
    std::shared_ptr<gdx::Group> parent = std::make_shared<gdx::Group>();
    TrailSFXPool pool;
};

TEST_F(TrailTest, ATrailRunsItsCurveToTheEndThenVanishesAndLeavesTheRunningSet) {
    auto trail = pool.startTrailEffect(100, 200, 1500, 900, gdx::Color(1, 0, 0, 1), 1.2f);
    EXPECT_TRUE(pool.showingSomething());
    EXPECT_FLOAT_EQ(trail->getX(), 100);
    EXPECT_FLOAT_EQ(trail->getY(), 200);
    const auto& path = trail->getPath();
    ASSERT_EQ(path.size(), 19u);
    EXPECT_EQ(path.back(), gdx::Vector3(1500, 900, 0));
    step(0.6f);
    EXPECT_TRUE(trail->isRunning());
    EXPECT_NE(trail->getX(), 100);
    // 36 frames have run and this adds 35, so the check falls at frame 71 of the run's 72.
    step(1.18f - 0.6f);
    EXPECT_NEAR(trail->getX(), 1500, 40) << "near the end point just before the end";
    step(0.1f);  // the end step follows the move's last frame
    EXPECT_FALSE(trail->isRunning());
    EXPECT_FLOAT_EQ(trail->getX(), TrailSFX::PARKED) << "a finished trail vanishes at once";
    EXPECT_FALSE(pool.showingSomething()) << "and leaves the running set";
    auto again = pool.startTrailEffect(0, 0, 10, 10, gdx::Color(0, 1, 0, 1), 0.5f);
    EXPECT_EQ(again, trail) << "trails are reused";
    EXPECT_EQ(pool.getTrailInstances().size(), 1u);
}

TEST_F(TrailTest, AnEarlyReleaseIsNotEndedAgainByItsOldRunAndTheCurveIndexStaysInRange) {
    auto first = pool.startTrailEffect(0, 0, 1000, 1000, gdx::Color(1, 1, 1, 1), 1.0f);
    step(0.3f);
    // The trail goes back to the pool 0.3 s into a run of 1 s, while the rest of that run is still
    // pending. The next start gets the same object, so leftovers of the old run would act on the
    // new one.
    pool.release(first.get());
    auto second = pool.startTrailEffect(50, 60, 500, 600, gdx::Color(1, 1, 1, 1), 2.0f);
    ASSERT_EQ(second, first);
    // The old run would have ended 0.7 s into this step; the new one lasts 2 s.
    step(1.2f);  // past the first run's end
    EXPECT_TRUE(second->isRunning()) << "the earlier run's end step is gone";
    EXPECT_TRUE(pool.showingSomething());
    // A progress beyond the path's ends is clamped to them.
    second->getTweenActor()->setX(40);
    // The tween actor's x is the progress along the path. A step of zero seconds places the trail
    // again without moving time on, so 40 must give the end point and -3 the start.
    second->update(0);
    EXPECT_FLOAT_EQ(second->getX(), 500);
    second->getTweenActor()->setX(-3);
    second->update(0);
    EXPECT_FLOAT_EQ(second->getX(), 50);
    // The one pooled trail is still in use, so the pool has to supply another.
    auto third = pool.startTrailEffect(0, 0, 1, 1, gdx::Color(1, 1, 1, 1), 1.0f);
    EXPECT_NE(third, second) << "a running trail is never handed out twice";
}

TEST(ActorActions, ASplashPopsInRisesAndFadesOnTopOfItsSiblings) {
    auto parent = std::make_shared<gdx::Group>();
    auto number = std::make_shared<gdx::Actor>();
    auto other = std::make_shared<gdx::Actor>();
    parent->addActor(number);
    parent->addActor(other);
    number->setSize(80, 40);
    // The size has to be set before this call, since the origin is taken from it: half of 80 is
    // the 40 checked below.
    ActorActions::showSplashActor(*number, 300, 500);
    EXPECT_EQ(parent->getChildren().back(), number) << "brought to the front";
    // The three steps make 6, 30 and 60 frames, so the looks are taken at 0.1 s, 0.6 s and 1.6 s
    // of one run.
    auto step = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) parent->act(1.0f / 60);
    };
    step(0.1f);
    EXPECT_TRUE(number->isVisible());
    EXPECT_LT(number->getScaleX(), 1.0f) << "growing from half size";
    EXPECT_FLOAT_EQ(number->getOriginX(), 40);
    step(0.5f);
    EXPECT_FLOAT_EQ(number->getScaleX(), 1.0f);
    EXPECT_GT(number->getColor().a, 0.9f);
    step(1.0f);
    // The splash climbs 55 units from its start at 500 and does not drift sideways.
    EXPECT_NEAR(number->getY(), 555, 0.5f);
    EXPECT_FLOAT_EQ(number->getX(), 300);
    EXPECT_NEAR(number->getColor().a, 0.0f, 1e-3) << "faded out by the end";
}

}  // namespace
