/*
 * Feeds state times and frame numbers to a three-frame animation, then state times to a two-frame
 * one with zero frame duration, to fix how both are turned into a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gdx/graphics/TextureRegion.hpp"
#include "tarvox/extra/Animation.hpp"

using tarvox::extra::Animation;

TEST(OldAnimation, FrameOfStateTimeWrapsOrHoldsAndNeverDividesByZero) {
    Animation anim("walk", 0.5f);
    EXPECT_FALSE(anim.isDrawable());
    EXPECT_EQ(anim.getCurrentFrame(), nullptr);
    EXPECT_FLOAT_EQ(anim.getWidth(), 0.0f);
    EXPECT_TRUE(anim.isDone());  // no frames, not looping: nothing left to show
    std::vector<Animation::Frame> frames;
    for (int i = 0; i < 3; ++i) frames.push_back(std::make_shared<gdx::TextureRegion>());
    for (auto& f : frames) anim.addKeyFrame(f);
    EXPECT_FLOAT_EQ(anim.getAnimationDuration(), 1.5f);
    EXPECT_EQ(anim.getKeyFrame(1.2f, false), frames[2]);
    EXPECT_EQ(anim.getKeyFrame(9.0f, false), frames[2]);
    // At 0.5 s a frame, 1.6 s falls in step 3, which wraps over three frames to 0. Without
    // looping, 1.2 s is step 2, and 9 s is held there.
    EXPECT_EQ(anim.getKeyFrame(1.6f, true), frames[0]);
    EXPECT_EQ(anim.getKeyFrame(3), nullptr);
    EXPECT_EQ(anim.getKeyFrame(-1), nullptr);

    Animation zero("z", 0.0f);
    zero.addKeyFrame(frames[0]);
    zero.addKeyFrame(frames[1]);
    EXPECT_EQ(zero.getKeyFrame(0.0f, true), frames[0]);
    EXPECT_NE(zero.getKeyFrame(1.0f, true), nullptr);
    EXPECT_EQ(zero.getKeyFrame(1.0f, false), frames[1]);
}
