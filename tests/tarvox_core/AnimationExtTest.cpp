/*
 * Tests how an animation turns a time into a frame index for each play mode, and how it copes with
 * no frames, a single frame and unusable durations or times. Most tests build an animation from a
 * few empty regions, ask for an index and compare it with a table. The later ones follow its
 * state: a looping flag passed to a query changes the play mode for good, and the total duration
 * follows changes to the frames or the frame duration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "gdx/core/MathUtils.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "tarvox/extra/AnimationExt.hpp"

using tarvox::extra::AnimationExt;

namespace {

// Each region is a separate object, so comparing pointers tells which frame was returned.
AnimationExt::Frames makeFrames(int n) {
    AnimationExt::Frames frames;
    for (int i = 0; i < n; ++i) frames.push_back(std::make_shared<gdx::TextureRegion>());
    return frames;
}

}  // namespace

TEST(AnimationExtTest, IndexForEachPlayModeWithFourFrames) {
    const auto frames = makeFrames(4);
    struct Case {
        int mode;
        float time;
        int index;
    };
    // The base number is time / 0.1 without its fraction. NORMAL stops at 3, LOOP takes the
    // remainder by 4 (0.45 gives 4, so 0), and the reversed modes count down from 3 (0.15 gives 1,
    // so 3 - 1 = 2).
    const Case cases[] = {
        {AnimationExt::NORMAL, 0.0f, 0},        {AnimationExt::NORMAL, 0.25f, 2},
        {AnimationExt::NORMAL, 0.95f, 3},       {AnimationExt::NORMAL, 100.0f, 3},
        {AnimationExt::REVERSED, 0.0f, 3},      {AnimationExt::REVERSED, 0.15f, 2},
        {AnimationExt::REVERSED, 5.0f, 0},      {AnimationExt::LOOP, 0.45f, 0},
        {AnimationExt::LOOP, 0.35f, 3},         {AnimationExt::LOOP, 0.55f, 1},
        {AnimationExt::LOOP_REVERSED, 0.0f, 3}, {AnimationExt::LOOP_REVERSED, 0.45f, 3},
        {AnimationExt::LOOP_REVERSED, 0.35f, 0}, {42, 0.95f, 3},  // unknown modes behave as NORMAL
        {AnimationExt::NORMAL, -1.0f, 0},       {AnimationExt::LOOP, -0.35f, 0},  // negative time is time 0
        {AnimationExt::REVERSED, -1.0f, 3},
    };
    for (const Case& c : cases) {
        AnimationExt anim(0.1f, frames, c.mode);
        EXPECT_EQ(anim.getKeyFrameIndex(c.time), c.index) << "mode " << c.mode << " at " << c.time;
        EXPECT_EQ(anim.getKeyFrame(c.time), frames[c.index]);
    }
}

TEST(AnimationExtTest, PingPongRunsThereAndBack) {
    AnimationExt anim(1.0f, makeFrames(4), AnimationExt::LOOP_PINGPONG);
    // One round takes 2 * 4 - 2 = 6 frames, as both end frames are shown once per turn: number 4
    // gives 6 - 4 = 2, and number 6 is 0 again.
    const int expected[] = {0, 1, 2, 3, 2, 1, 0, 1, 2};
    // The added 0.5 asks in the middle of a frame, away from the borders where rounding could
    // decide.
    for (int n = 0; n < 9; ++n) EXPECT_EQ(anim.getKeyFrameIndex(n + 0.5f), expected[n]) << "n=" << n;
}

TEST(AnimationExtTest, RandomModeDrawsEveryIndexInRange) {
    // A fixed seed makes the draws repeatable, so the test cannot fail by chance on some runs.
    gdx::MathUtils::setSeed(1234);
    AnimationExt anim(0.1f, makeFrames(4), AnimationExt::LOOP_RANDOM);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The time stays at 0, so the different indexes come from the random draw alone.
        const int idx = anim.getKeyFrameIndex(0.0f);
        ASSERT_GE(idx, 0);
        ASSERT_LT(idx, 4);
        seen.insert(idx);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(AnimationExtTest, SingleFrameIsAlwaysIndexZero) {
    const auto one = makeFrames(1);
    // Relies on the modes being consecutive numbers from NORMAL to LOOP_RANDOM; a mode added
    // outside that range would not be covered by these loops.
    for (int mode = AnimationExt::NORMAL; mode <= AnimationExt::LOOP_RANDOM; ++mode) {
        AnimationExt anim(0.1f, one, mode);
        for (float t : {0.0f, 0.35f, 7.0f}) EXPECT_EQ(anim.getKeyFrameIndex(t), 0) << "mode " << mode;
    }
}

TEST(AnimationExtTest, NoFramesGivesNoIndexNoFrameAndZeroDuration) {
    AnimationExt missing(0.1f, nullptr);
    EXPECT_EQ(missing.getFrameCount(), 0);
    EXPECT_FLOAT_EQ(missing.getAnimationDuration(), 0.0f);
    const AnimationExt::Frames none;
    for (int mode = AnimationExt::NORMAL; mode <= AnimationExt::LOOP_RANDOM; ++mode) {
        AnimationExt anim(0.1f, none, mode);
        // -1 is no valid index, so callers of getKeyFrameIndex have to check for it before using
        // it on a list.
        EXPECT_EQ(anim.getKeyFrameIndex(0.3f), -1) << "mode " << mode;
        EXPECT_EQ(anim.getKeyFrame(0.3f), nullptr);
        EXPECT_TRUE(anim.isAnimationFinished(0.0f));
    }
    EXPECT_EQ(missing.getKeyFrameNoRounding(0), nullptr);
}

TEST(AnimationExtTest, ZeroOrBrokenFrameDurationNeverFaults) {
    const auto frames = makeFrames(3);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Dividing by these gives infinity, NaN or negative numbers, and converting the first two to
    // int is undefined in C++. The test therefore asks for a valid index in each mode, not for a
    // certain one.
    for (float duration : {0.0f, -0.0f, nan, -1.0f}) {
        for (int mode = AnimationExt::NORMAL; mode <= AnimationExt::LOOP_RANDOM; ++mode) {
            AnimationExt anim(duration, frames, mode);
            for (float t : {0.0f, 0.5f, inf, nan, -inf}) {
                const int idx = anim.getKeyFrameIndex(t);
                EXPECT_GE(idx, 0);
                EXPECT_LT(idx, 3);
            }
        }
    }
    // A zero duration shows the first frame at time 0 and is over at once afterwards.
    AnimationExt zero(0.0f, frames);
    EXPECT_EQ(zero.getKeyFrameIndex(0.0f), 0);
    // 0.2 / 0 is infinite and ends at the last of the three frames, index 2.
    EXPECT_EQ(zero.getKeyFrameIndex(0.2f), 2);
    EXPECT_TRUE(zero.isAnimationFinished(0.2f));
    EXPECT_FLOAT_EQ(zero.getAnimationDuration(), 0.0f);
}

TEST(AnimationExtTest, FinishedAfterTheLastFrame) {
    AnimationExt anim(0.1f, makeFrames(4));
    EXPECT_FLOAT_EQ(anim.getAnimationDuration(), 0.4f);
    // The end counts as finished: exactly 4 * 0.1 is enough.
    EXPECT_TRUE(anim.isAnimationFinished(0.4f));
    EXPECT_FALSE(anim.isAnimationFinished(0.39f));
}

TEST(AnimationExtTest, LoopingFlagSwitchesThePlayModeAndTheChangeStays) {
    struct Case {
        int from;
        bool looping;
        int to;
    };
    // With true, a one-way mode becomes its looping form and keeps its direction. With false,
    // LOOP_REVERSED goes back to REVERSED, while ping-pong and random have no one-way form and
    // become NORMAL.
    const Case cases[] = {
        {AnimationExt::NORMAL, true, AnimationExt::LOOP},
        {AnimationExt::REVERSED, true, AnimationExt::LOOP_REVERSED},
        {AnimationExt::LOOP_PINGPONG, true, AnimationExt::LOOP_PINGPONG},
        {AnimationExt::LOOP_REVERSED, false, AnimationExt::REVERSED},
        {AnimationExt::LOOP_PINGPONG, false, AnimationExt::NORMAL},
        {AnimationExt::LOOP_RANDOM, false, AnimationExt::NORMAL},
        {AnimationExt::LOOP, false, AnimationExt::NORMAL},
        {AnimationExt::REVERSED, false, AnimationExt::REVERSED},
    };
    const auto frames = makeFrames(4);
    for (const Case& c : cases) {
        AnimationExt a(0.1f, frames, c.from);
        a.getKeyFrame(0.0f, c.looping);
        EXPECT_EQ(a.getPlayMode(), c.to) << c.from << " looping " << c.looping;
        // A second object is needed because the query on the first has already changed its mode.
        AnimationExt b(0.1f, frames, c.from);
        // The 2 is a frame number and not a time, so the result is frame 2 even in the reversed
        // modes.
        EXPECT_EQ(b.getKeyFrameNoRounding(2, c.looping), frames[2]);
        EXPECT_EQ(b.getPlayMode(), c.to);
    }
}

TEST(AnimationExtTest, FramesAndDurationsRecomputeTogether) {
    AnimationExt anim(0.1f, makeFrames(2), AnimationExt::LOOP_REVERSED);
    // The total is recomputed at once: 2 * 0.5 = 1.0, and 3 * 0.5 = 1.5 after the frames are
    // replaced.
    anim.setFrameDuration(0.5f);
    EXPECT_FLOAT_EQ(anim.getAnimationDuration(), 1.0f);
    anim.setFrames(makeFrames(3));
    EXPECT_FLOAT_EQ(anim.getAnimationDuration(), 1.5f);
    anim.setFrames(nullptr);
    EXPECT_EQ(anim.getFrameCount(), 0);
    EXPECT_FLOAT_EQ(anim.getAnimationDuration(), 0.0f);
    // A total set directly is kept as given, even with no frames to back it.
    anim.setAnimationDuration(9.0f);
    EXPECT_FLOAT_EQ(anim.getAnimationDuration(), 9.0f);

    // Frames and play mode come from the source, but the frame duration is the new 0.25 and not
    // the source's 0.5.
    auto copy = AnimationExt::createCopy(0.25f, anim);
    EXPECT_EQ(copy->getFrameCount(), 0);
    EXPECT_FLOAT_EQ(copy->getFrameDuration(), 0.25f);
    EXPECT_EQ(copy->getPlayMode(), AnimationExt::LOOP_REVERSED);
}
