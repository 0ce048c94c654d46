/*
 * Builds small scene graphs on a stage fixture and checks which actor a stage point resolves to
 * under rotation, scale, nesting, visibility, touch modes and border positions. The hit tests
 * share one order: create the actors, nest them in groups, add the root to the stage, then query
 * with hit. The point travels down from stage space into each actor's local space, and the topmost
 * match comes back, or null. The last test needs no actors and covers the conversion between
 * screen and stage coordinates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneTestSupport.hpp"
#include "gdx/scenes/scene2d/Touchable.hpp"

using namespace gdx;
using scenetest::makeActor;
using scenetest::makeGroup;

namespace {

// Turns a miss into text, so a case table can expect "(none)" and a failure prints names instead
// of addresses.
std::string nameOf(const Actor* a) { return a ? a->getName() : std::string("(none)"); }

}  // namespace

TEST(HitTesting, TransformedGroupsMapStagePointsToTheRightChild) {
    // A 100 x 50 group at (200, 100) rotated 90 degrees about its centre, holding two children.
    scenetest::StageFixture f;
    auto g = makeGroup("group", 200, 100, 100, 50);
    g->setOrigin(50, 25);
    g->setRotation(90);
    auto left = makeActor("left", 0, 0, 50, 50);
    auto right = makeActor("right", 50, 0, 50, 50);
    g->addActor(left);
    g->addActor(right);
    f.stage->addActor(g);

    // Rotated about (250, 125): local x = stageY - 75 runs up the stage, local y = 275 - stageX runs
    // to the left, so the band covers stage x 225..275 and y 75..175.
    struct Case {
        float stageX, stageY;
        const char* expected;
    };
    // Stage y 124 and 126 straddle local x 50, where "left" ends and "right" begins. The three
    // misses leave the group through its top, bottom and right sides.
    const Case cases[] = {
        {240, 90, "left"},     // local (15, 35)
        {240, 160, "right"},   // local (85, 35)
        {230, 124, "left"},    // local (49, 45)
        {230, 126, "right"},   // local (51, 45)
        {220, 125, "(none)"},  // local y 55: above the group
        {280, 125, "(none)"},  // local y -5
        {250, 180, "(none)"},  // local x 105
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stageX) + "," + std::to_string(c.stageY));
        EXPECT_EQ(nameOf(f.stage->hit(c.stageX, c.stageY, true)), c.expected);
    }
}

// Rotation pivots on the inner group's origin: leaf (1, 1) is inner (6, 6), which is (-44, -44)
// from the pivot, turns to about (-16.1, -60.1) and lands at about (43.9, 9.9) in the outer group.
TEST(HitTesting, ScaledGroupHitsAreConsistentWithCoordinateConversion) {
    scenetest::StageFixture f;
    auto outer = makeGroup("outer", 100, 100, 300, 300);
    outer->setScale(2);
    auto inner = makeGroup("inner", 10, 20, 100, 100);
    inner->setOrigin(50, 50);
    inner->setRotation(30);
    auto leaf = makeActor("leaf", 5, 5, 20, 10);
    inner->addActor(leaf);
    outer->addActor(inner);
    f.stage->addActor(outer);

    // Points inside the leaf, taken to stage coordinates, hit the leaf and come back unchanged.
    for (auto [lx, ly] : {std::pair{1.0f, 1.0f}, std::pair{19.0f, 9.0f}, std::pair{10.0f, 5.0f}}) {
        Vector2 p(lx, ly);
        leaf->localToStageCoordinates(p);
        // The conversion writes into p, so the hit has to be queried here, while p still holds
        // stage coordinates.
        EXPECT_EQ(f.stage->hit(p.x, p.y, true), leaf.get()) << lx << "," << ly;
        leaf->stageToLocalCoordinates(p);
        EXPECT_NEAR(p.x, lx, 1e-3f);
        EXPECT_NEAR(p.y, ly, 1e-3f);
    }
    // Just outside the leaf's left edge lands in the inner group (a group is hit where it has size).
    Vector2 p(-1, 5);
    leaf->localToStageCoordinates(p);
    // Leaf (-1, 5) is (4, 10) in the inner group, inside its 100 x 100 area, so the search falls
    // back from the leaf to its parent.
    EXPECT_EQ(f.stage->hit(p.x, p.y, true), inner.get());
}

TEST(HitTesting, HiddenUntouchableAndChildrenOnlyActors) {
    struct Case {
        const char* name;
        bool topVisible;
        Touchable topTouchable;
        Touchable groupTouchable;
        // Passed as the last argument of hit; when false, touch modes are ignored and a disabled
        // actor can still be found.
        bool touchableQuery;
        const char* expected;
    };
    // A group (0..200) holds "bottom" and, over it, "top"; the probe point lies on both.
    const Case cases[] = {
        {"top wins", true, Touchable::enabled, Touchable::enabled, true, "top"},
        {"hidden top", false, Touchable::enabled, Touchable::enabled, true, "bottom"},
        {"untouchable top", true, Touchable::disabled, Touchable::enabled, true, "bottom"},
        {"top childrenOnly without children", true, Touchable::childrenOnly, Touchable::enabled, true, "bottom"},
        {"untouchable ignored by a non-touch query", true, Touchable::disabled, Touchable::enabled, false, "top"},
        {"disabled group hides all", true, Touchable::enabled, Touchable::disabled, true, "(none)"},
        {"childrenOnly group passes to children", true, Touchable::enabled, Touchable::childrenOnly, true, "top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stage per case keeps actors of earlier cases from answering the query.
        scenetest::StageFixture f;
        auto g = makeGroup("group", 0, 0, 200, 200);
        g->setTouchable(c.groupTouchable);
        auto bottom = makeActor("bottom", 10, 10, 100, 100);
        auto top = makeActor("top", 50, 50, 100, 100);
        top->setVisible(c.topVisible);
        top->setTouchable(c.topTouchable);
        g->addActor(bottom);
        // Order matters: the child added later lies above its siblings and is tried first. At (60,
        // 60) both match, since "bottom" spans 10..110 and "top" 50..150.
        g->addActor(top);
        f.stage->addActor(g);
        EXPECT_EQ(nameOf(f.stage->hit(60, 60, c.touchableQuery)), c.expected);
    }
}

TEST(HitTesting, ChildrenOnlyGroupIsNotHitInItsEmptyArea) {
    scenetest::StageFixture f;
    auto g = makeGroup("group", 0, 0, 200, 200);
    auto child = makeActor("child", 0, 0, 10, 10);
    g->addActor(child);
    f.stage->addActor(g);
    EXPECT_EQ(f.stage->hit(100, 100, true), g.get());
    // Only the touch mode changes, so the same point now misses the group while its child stays
    // reachable.
    g->setTouchable(Touchable::childrenOnly);
    EXPECT_EQ(f.stage->hit(100, 100, true), nullptr);
    EXPECT_EQ(f.stage->hit(5, 5, true), child.get());
}

// The actor covers 10 <= x < 30 and the same in y, so two actors sharing a border never both
// contain a point on it.
TEST(HitTesting, EdgesAreHalfOpen) {
    scenetest::StageFixture f;
    auto a = makeActor("a", 10, 10, 20, 20);
    f.stage->addActor(a);
    EXPECT_EQ(f.stage->hit(10, 10, true), a.get());
    EXPECT_EQ(f.stage->hit(29.9f, 29.9f, true), a.get());
    EXPECT_EQ(f.stage->hit(30, 20, true), nullptr);
    EXPECT_EQ(f.stage->hit(20, 30, true), nullptr);
}

TEST(HitTesting, ScreenAndStageCoordinatesRoundTrip) {
    scenetest::StageFixture f;
    Vector2 stage = f.stage->screenToStageCoordinates(Vector2(100, 50));
    EXPECT_FLOAT_EQ(stage.x, 100);
    // Screen y runs down and stage y runs up, so 50 from the top of a 600 high screen is 550.
    EXPECT_FLOAT_EQ(stage.y, 550);
    Vector2 screen = f.stage->stageToScreenCoordinates(stage);
    EXPECT_FLOAT_EQ(screen.x, 100);
    EXPECT_FLOAT_EQ(screen.y, 50);
    // These are screen coordinates, with 0 inside and the full width of 800 already outside.
    EXPECT_TRUE(f.stage->isInsideViewport(0, 0));
    EXPECT_TRUE(f.stage->isInsideViewport(799, 599));
    EXPECT_FALSE(f.stage->isInsideViewport(800, 10));
    EXPECT_FALSE(f.stage->isInsideViewport(10, -1));
}
