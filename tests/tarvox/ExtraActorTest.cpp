/*
 * Exercises four scene actors without a real window: a meter that clamps its level, a group that
 * can act as a modal window, and two images that swap to a hover picture. The group cases go
 * through a stage fixture, so hits and touches take the normal scene route, except where the
 * group's hit method is called directly to separate touchability from visibility. The hover cases
 * build a small atlas in memory and compare the drawables that the styles end up with.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gdx/SceneTestSupport.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"
#include "tarvox/actors/HoverImage.hpp"
#include "tarvox/actors/HoverToggleImage.hpp"
#include "tarvox/actors/ProgressMeter.hpp"
#include "tarvox/actors/QEVSpecialGroup.hpp"

using namespace tarvox::actors;

TEST(ExtraActorMeter, LevelIsClampedAndGivesTheFillFactor) {
    ProgressMeter meter;
    EXPECT_EQ(meter.getMax(), 0);
    meter.setMin(0);
    meter.setMax(200);
    // The level is clamped to 0..200 before the factor is taken, so 50 gives 50 / 200 = 0.25 and
    // 500 is stored as 200, which gives 1.
    struct Case {
        int level, stored;
        float factor;
    } cases[] = {{50, 50, 0.25f}, {-10, 0, 0}, {500, 200, 1}, {200, 200, 1}};
    for (const auto& c : cases) {
        meter.setProgressLevel(c.level);
        EXPECT_EQ(meter.getProgressLevel(), c.stored);
        EXPECT_FLOAT_EQ(meter.getProgressFactor(), c.factor);
    }
    // No maximum: no division by zero.
    ProgressMeter empty;
    empty.setProgressLevel(3);
    EXPECT_FLOAT_EQ(empty.getProgressFactor(), 0);
    // Without the shared shape renderer it draws nothing and leaves the batch running.
    scenetest::NullBatch batch;
    batch.begin();
    meter.draw(batch, 1);
    EXPECT_TRUE(batch.isDrawing());
}

TEST(ExtraActorModalGroup, CatchesTouchesEverywhereOnlyWhileModal) {
    scenetest::StageFixture f;
    auto group = std::make_shared<QEVSpecialGroup>();
    // The group covers x 100..300 and y 100..200 on the stage, so (700, 20) misses it and its
    // child, while (115, 115) is (15, 15) inside the group and falls on the child at 10..30.
    group->setBounds(100, 100, 200, 100);
    group->addActor(scenetest::makeActor("child", 10, 10, 20, 20));
    auto other = scenetest::makeActor("other", 500, 500, 50, 50);
    f.stage->addActor(group);
    f.stage->addActor(other);

    EXPECT_EQ(f.stage->hit(700, 20, true), nullptr);
    EXPECT_EQ(f.stage->hit(520, 520, true), other.get());
    group->setModal(true);
    EXPECT_EQ(f.stage->hit(700, 20, true), group.get());
    EXPECT_EQ(f.stage->hit(115, 115, true)->getName(), "child");
    group->setTouchable(gdx::Touchable::disabled);
    // Called directly, hit takes the group's own coordinates, and x = 600 lies far outside its
    // width of 200. Passing true respects touchability, passing false ignores it, but an invisible
    // group is not hit either way.
    EXPECT_EQ(group->hit(600, 20, true), nullptr);
    EXPECT_EQ(group->hit(600, 20, false), group.get());
    group->setTouchable(gdx::Touchable::enabled);
    group->setVisible(false);
    EXPECT_EQ(group->hit(600, 20, false), nullptr);
    group->setVisible(true);

    // A touch brings the group to the front (over the other actor), and is consumed while modal.
    EXPECT_TRUE(f.down(700, 20));
    // The group was added first and so began at index 0; index 1 is the top of the two actors.
    EXPECT_EQ(group->getZIndex(), 1);
}

TEST(ExtraActorModalGroup, FitsItselfAroundItsChildren) {
    auto group = std::make_shared<QEVSpecialGroup>();
    group->setPosition(50, 60);
    group->addActor(scenetest::makeActor("a", 10, 20, 30, 40));
    group->addActor(scenetest::makeActor("b", 100, -5, 10, 10));
    // The children span x 10..110 and y -5..60, which gives a size of 100 x 65. The group moves by
    // the lower corner (10, -5) to (60, 55), and the children must shift by the opposite amount to
    // stay in place: the first goes from y 20 to 25, and 55 + 25 = 80 as before.
    group->setupGroupWindow();
    EXPECT_FLOAT_EQ(group->getX(), 60);
    EXPECT_FLOAT_EQ(group->getY(), 55);
    EXPECT_FLOAT_EQ(group->getWidth(), 100);
    EXPECT_FLOAT_EQ(group->getHeight(), 65);
    // On screen nothing moved.
    const auto& a = *group->getChildren()[0];
    EXPECT_FLOAT_EQ(group->getX() + a.getX(), 60);
    EXPECT_FLOAT_EQ(group->getY() + a.getY(), 80);
}

TEST(ExtraActorHover, StylesShowTheHoverPicture) {
    auto texture = std::make_shared<gdx::Texture>(32, 16);
    auto atlas = std::make_shared<gdx::TextureAtlas>();
    atlas->addRegion("up", texture, 0, 0, 16, 16);
    atlas->addRegion("hover", texture, 16, 0, 16, 16);

    HoverImage image("img", *atlas, "up", "hover");
    EXPECT_EQ(image.getName(), "img");
    const auto& s = image.getStyle();
    ASSERT_TRUE(s.up && s.down);
    // The same drawable serves both states, so this compares pointers, not pictures.
    EXPECT_EQ(s.down, s.over);
    const auto* up = dynamic_cast<const gdx::TextureRegionDrawable*>(s.up.get());
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getRegion().getRegionX(), 0);
    // Disposing drops the hover style and also detaches the listeners, so no later event can reach
    // the image through them.
    image.dispose();
    EXPECT_EQ(image.getHoverStyle(), nullptr);
    EXPECT_TRUE(image.getListeners().empty());

    HoverImage missing("m", *atlas, "up", "nope");  // logged; no crash
    EXPECT_EQ(missing.getStyle().down, nullptr);

    HoverToggleImage toggle("t", atlas, "up", "hover");
    EXPECT_EQ(toggle.getAtlas(), atlas);
    const auto& ts = toggle.getStyle();
    ASSERT_TRUE(ts.up && ts.checked);
    EXPECT_EQ(ts.checked, ts.over);
    EXPECT_EQ(ts.checked, ts.down);
}
