/*
 * Exercises clipping at two levels: the scissor stack with plain rectangles, then actors and
 * groups that use clipping or culling when drawn. The stack is reached through static calls and so
 * is shared by the tests; each one therefore pops what it pushed and ends at depth 0. A refused
 * push or clipBegin adds nothing, so it gets no matching pop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SceneTestSupport.hpp"
#include "gdx/scenes/scene2d/utils/ScissorStack.hpp"

using namespace gdx;

TEST(SceneClip, NestedScissorsIntersectAndEmptyOnesAreRefused) {
    ASSERT_EQ(ScissorStack::depth(), 0);
    EXPECT_FALSE(ScissorStack::pushScissors(Rectangle(10, 10, 0.4f, 50))) << "less than a pixel wide";
    ASSERT_TRUE(ScissorStack::pushScissors(Rectangle(10, 10, 100, 50)));
    // Cut to the clip below it: x runs from 60 to min(260, 110) = 110 and y from max(-20, 10) = 10
    // to min(30, 60) = 30, which gives 60, 10, 50, 20.
    ASSERT_TRUE(ScissorStack::pushScissors(Rectangle(60, -20, 200, 50)));
    ASSERT_NE(ScissorStack::peekScissors(), nullptr);
    EXPECT_EQ(*ScissorStack::peekScissors(), Rectangle(60, 10, 50, 20));
    EXPECT_FALSE(ScissorStack::pushScissors(Rectangle(200, 10, 10, 10))) << "outside the current clip";
    EXPECT_EQ(ScissorStack::depth(), 2);
    // A rectangle given with a negative size counts from its other corner.
    ASSERT_TRUE(ScissorStack::pushScissors(Rectangle(100, 30, -20, -10)));
    // 100 - 20 = 80 and 30 - 10 = 20; the result lies wholly inside the current clip, so nothing
    // more is cut off.
    EXPECT_EQ(*ScissorStack::peekScissors(), Rectangle(80, 20, 20, 10));
    ScissorStack::popScissors();
    ScissorStack::popScissors();
    EXPECT_EQ(*ScissorStack::peekScissors(), Rectangle(10, 10, 100, 50));
    ScissorStack::popScissors();
    EXPECT_EQ(ScissorStack::peekScissors(), nullptr);
    ScissorStack::popScissors();  // popping an empty stack is harmless
    EXPECT_EQ(ScissorStack::depth(), 0);
}

TEST(SceneClip, ClipBeginMapsTheActorRectangleToWindowPixels) {
    scenetest::StageFixture f;
    auto a = scenetest::makeActor("a", 30, 40, 100, 50);
    f.stage->addActor(a);
    ASSERT_TRUE(a->clipBegin());
    ASSERT_NE(ScissorStack::peekScissors(), nullptr);
    EXPECT_EQ(*ScissorStack::peekScissors(), Rectangle(30, 40, 100, 50)) << "screen viewport: stage units are pixels";
    a->clipEnd();
    EXPECT_EQ(ScissorStack::depth(), 0);

    auto off = scenetest::makeActor("off", 0, 0, 0, 10);
    // On the stage like the first actor, so the zero width is what sets it apart.
    f.stage->addActor(off);
    EXPECT_FALSE(off->clipBegin()) << "no area";
    EXPECT_EQ(ScissorStack::depth(), 0);
}

TEST(SceneClip, CullingAreaSkipsChildrenWhollyOutsideIt) {
    std::vector<scenetest::DrawRecord> log;
    scenetest::NullBatch batch;
    for (bool transform : {true, false}) {
        SCOPED_TRACE(transform ? "transform" : "plain");
        log.clear();
        auto g = scenetest::makeGroup("g", 0, 0, 100, 100);
        g->setTransform(transform);
        // Each child is 20 x 20 against an area of 0 to 50: "touching" starts exactly on the right
        // edge and still counts as inside, "right" starts beyond it, and "below" ends at y = -1.
        const struct {
            const char* name;
            float x, y;
        } kids[] = {{"inside", 10, 10}, {"touching", 50, 0}, {"right", 61, 0}, {"below", 0, -21}};
        for (const auto& k : kids) {
            auto p = std::make_shared<scenetest::ProbeActor>(&log);
            p->setName(k.name);
            p->setBounds(k.x, k.y, 20, 20);
            g->addActor(p);
        }
        g->setCullingArea(Rectangle(0, 0, 50, 50));
        g->draw(batch, 1);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].name, "inside");
        EXPECT_EQ(log[1].name, "touching");
        // Without an area nothing is culled, so all four children draw.
        g->setCullingArea(std::nullopt);
        log.clear();
        g->draw(batch, 1);
        EXPECT_EQ(log.size(), 4u);
    }
}
