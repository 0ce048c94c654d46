// Frame-animation widgets: frames by name, frame duration, offsets, activity and cloning.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KORVEL2/actors/widgets/QEVAnimation.hpp"
#include "gdx/Gdx.hpp"
#include "korvel/TextButtonKit.hpp"
#include "tarvox/actors/IriselAnimation.hpp"

using KORVEL2::actors::widgets::QEVAnimation;

namespace {

// Puts a Graphics with a fixed frame time behind the global gdx::Gdx, so that animation time
// depends only on the number of draws, and draws into a batch that records its calls.
class AnimationWidgets : public korvel_test::WidgetKit {
protected:
    void SetUp() override {
        WidgetKit::SetUp();
        // Half of the 0.1 s frame duration used below, so two draws make up one frame.
        graphics.setDeltaTime(0.05f);
        gdx::Gdx::setGraphics(&graphics);
    }
    void TearDown() override {
        // The global points at a member of this fixture, so it is cleared before the member goes.
        gdx::Gdx::setGraphics(nullptr);
        WidgetKit::TearDown();
    }
    gdx::Graphics graphics;
    korvel_test::NullBatch batch;
};

TEST_F(AnimationWidgets, FrameDurationHasAFloor) {
    QEVAnimation animation;
    struct Case {
        float in, out;
    };
    // Values below 0.01, zero and negatives included, are raised to 0.01; the limit itself and 0.1
    // pass unchanged.
    for (const Case& c : std::vector<Case>{{0, 0.01f}, {0.005f, 0.01f}, {-1, 0.01f}, {0.1f, 0.1f}, {0.01f, 0.01f}}) {
        animation.setFrameDuration(c.in);
        EXPECT_EQ(animation.getFrameDuration(), c.out) << "for " << c.in;
    }
}

TEST_F(AnimationWidgets, FramesByNameTakeEveryRegionOfThatNameAndResetTheOffsets) {
    QEVAnimation animation;
    // Two offsets that do not match the frames to come: setFrames must replace them with one zero
    // for each of the three regions.
    animation.setOffsetX({5, 5});
    animation.setFrames("board/animGoal");
    EXPECT_EQ(animation.getFrames(), "board/animGoal");
    EXPECT_EQ(animation.getOffsetX(), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(animation.getOffsetY(), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(animation.getMaxFrameWidth(), 32.0f);
    EXPECT_EQ(animation.getMaxFrameHeight(), 44.0f);
    EXPECT_FLOAT_EQ(animation.getAnimationActor()->getScaleX(), 1.5625f);
    // Offsets set after the frames (the property order) replace the zeros.
    animation.setOffsetX({0, -2.5f, 3});
    EXPECT_EQ(animation.getAnimationActor()->getOffsetX(), (std::vector<float>{0, -2.5f, 3}));
    animation.autosize();
    EXPECT_EQ(animation.getWidth(), 30.0f);
    EXPECT_EQ(animation.getHeight(), 40.0f);

    // Malformed or empty names change nothing; an unknown name clears the frames, not the offsets.
    animation.setFrames("");
    // Without an atlas name and slash in front the name is malformed, so the frames set earlier
    // stay.
    animation.setFrames("animGoal");
    EXPECT_EQ(animation.getFrames(), "board/animGoal");
    animation.setFrames("board/nothing");
    EXPECT_EQ(animation.getFrames(), "");
    EXPECT_EQ(animation.getMaxFrameWidth(), 0.0f);
    EXPECT_EQ(animation.getOffsetX(), (std::vector<float>{0, -2.5f, 3}));
    // With no frames left there is nothing to take a size from, so autosize keeps the width of 7.
    animation.setSize(7, 8);
    animation.autosize();
    EXPECT_EQ(animation.getWidth(), 7.0f);
}

TEST_F(AnimationWidgets, TheWrappedActorFollowsPositionSizeScaleVisibilityAndColour) {
    QEVAnimation animation;
    animation.setFrames("board/animGoal");
    animation.setPosition(12, 34);
    animation.setSize(64, 48);
    animation.setScale(2, 3);
    animation.setVisible(false);
    animation.setColor(gdx::Color(1, 0, 0, 0.5f));
    const auto& actor = *animation.getAnimationActor();
    EXPECT_EQ(actor.getX(), 12.0f);
    EXPECT_EQ(actor.getY(), 34.0f);
    EXPECT_EQ(actor.getWidth(), 64.0f);
    EXPECT_EQ(animation.getWidth(), 64.0f);
    EXPECT_EQ(actor.getScaleX(), 2.0f);
    EXPECT_EQ(actor.getScaleY(), 3.0f);
    EXPECT_FALSE(actor.isVisible());
    EXPECT_EQ(actor.getColor(), gdx::Color(1, 0, 0, 0.5f));
    // Moving along x alone must leave the y of the wrapped actor at 34.
    animation.setX(50);
    EXPECT_EQ(actor.getX(), 50.0f);
    EXPECT_EQ(actor.getY(), 34.0f);
}

TEST_F(AnimationWidgets, AnActiveAnimationAdvancesAndAnInactiveOneHoldsItsFrame) {
    QEVAnimation animation;
    animation.setFrames("board/animGoal");
    animation.setFrameDuration(0.1f);
    // Three draws of 0.05 s make 0.15 s, which lies in the second frame (0.1 to 0.2 s), index 1.
    animation.draw(batch, 1);
    animation.draw(batch, 1);
    animation.draw(batch, 1);
    const int frame = animation.getAnimationActor()->getCurrentFrameIndex();
    EXPECT_EQ(frame, 1);
    animation.setActive(false);
    // Inactive draws still paint, so the batch counts 3 + 10 = 13 calls, but the animation time
    // stands still. Two more active draws bring it to 0.25 s, index 2.
    for (int i = 0; i < 10; i++) animation.draw(batch, 1);
    EXPECT_EQ(animation.getAnimationActor()->getCurrentFrameIndex(), frame);
    EXPECT_EQ(batch.calls.size(), 13u);
    animation.setActive(true);
    animation.draw(batch, 1);
    animation.draw(batch, 1);
    EXPECT_EQ(animation.getAnimationActor()->getCurrentFrameIndex(), 2);
    // Each frame is drawn at the widget's position plus its scaled offset.
    animation.setOffsetX({0, 0, 4});
    // The third frame is drawn with the widget at x 0, so its offset 4 times the scale 1.5625
    // gives 6.25.
    animation.draw(batch, 1);
    EXPECT_FLOAT_EQ(batch.calls.back().x, 4 * 1.5625f);
}

TEST_F(AnimationWidgets, ACloneHasTheFramesDurationOffsetsSizeAndActiveFlag) {
    auto parent = std::make_shared<gdx::Group>();
    QEVAnimation prototype;
    prototype.setFrames("board/animGoal");
    prototype.setFrameDuration(0.08f);
    prototype.setOffsetY({1, 2, 3});
    prototype.setSize(64, 48);
    prototype.setActive(false);
    auto copy = std::dynamic_pointer_cast<QEVAnimation>(prototype.cloneWidget(*parent));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getFrames(), "board/animGoal");
    EXPECT_EQ(copy->getFrameDuration(), 0.08f);
    EXPECT_EQ(copy->getOffsetY(), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(copy->getWidth(), 64.0f);
    EXPECT_FALSE(copy->isActive());
    // Both widgets are disposed, since a copy that went on observing the atlas would keep the
    // count above 0.
    prototype.dispose();
    copy->dispose();
    EXPECT_EQ(atlases->observerCount("board"), 0);
}

}  // namespace
