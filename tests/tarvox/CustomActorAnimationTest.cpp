/*
 * Checks how a frame-strip actor picks, times and draws its frames. Most cases build a strip with
 * stripAnimation, whose frames differ only in their texture position, and push it through the
 * fixture's frame helper, which sets the shared graphics delta, draws once into a recording batch
 * and turns the recorded quad back into a frame number. Time moves only through those draws or
 * through explicit stepping calls, so each expected list reads as one entry per draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CustomActorTestSupport.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/backend/Graphics.hpp"
#include "tarvox/actors/IriselAnimation.hpp"
#include "tarvox/actors/IriselAnimationVariableFrame.hpp"

using tarvox::actors::IriselAnimation;
using tarvox::actors::IriselAnimationVariableFrame;

namespace {

// The actor reads its delta from the global graphics pointer, which SetUp aims at this fixture's
// own member. TearDown must clear it, or it would dangle once the fixture is destroyed.
class CustomActorAnimation : public ::testing::Test {
protected:
    void SetUp() override { gdx::Gdx::setGraphics(&graphics); }
    void TearDown() override { gdx::Gdx::setGraphics(nullptr); }

    // Draws one frame of delta seconds; returns the frame number drawn (from the quad's u), or -1.
    int frame(IriselAnimation& a, float delta, int frames = 4) {
        graphics.setDeltaTime(delta);
        SpriteRecordingBatch batch;
        a.draw(batch, 1);
        const auto quads = batch.quads();
        if (quads.empty()) return -1;
        last = quads.back();
        // Frame i starts at u = i / frames, so the product gives i back: frame 2 of 4 has u = 0.5,
        // and 0.5 x 4 = 2. Rounding absorbs float error for strips such as 3 frames. The frames
        // argument must match the strip's count, or the number is wrong.
        return static_cast<int>(std::lround(quads.back()[3] * static_cast<float>(frames)));
    }

    gdx::Graphics graphics;
    // Vertex data of the latest quad: x, y, packed colour, then u. A draw that yields no quad
    // leaves the previous values here.
    std::vector<float> last;
};

}  // namespace

TEST_F(CustomActorAnimation, StateListsFromFrameRanges) {
    IriselAnimation a(stripAnimation(4, 0.1f));
    EXPECT_EQ(a.getCurrentStateFrames(), (std::vector<int>{0, 1, 2, 3}));
    // A yoyo alternates direction on each pass and shows the turning frame twice, so 0..2 with
    // count 3 gives 0 1 2, 2 1 0, 0 1 2. NONE makes one pass whatever the count, a range may run
    // downwards, and a REPEAT count of 0 gives an empty list.
    struct Case {
        int from, to;
        IriselAnimation::Action action;
        int count;
        std::vector<int> frames;
    } cases[] = {
        {0, 3, IriselAnimation::Action::REPEATYOYO, 2, {0, 1, 2, 3, 3, 2, 1, 0}},
        {0, 2, IriselAnimation::Action::REPEATYOYO, 3, {0, 1, 2, 2, 1, 0, 0, 1, 2}},
        {1, 2, IriselAnimation::Action::REPEAT, 3, {1, 2, 1, 2, 1, 2}},
        {3, 1, IriselAnimation::Action::NONE, 9, {3, 2, 1}},
        {2, 2, IriselAnimation::Action::REPEAT, 0, {}},
    };
    for (const auto& c : cases) {
        // Adding state 7 again must start its list afresh, since the expected lists hold nothing
        // from the case before.
        a.addState(7);
        a.addStateFrames(7, c.from, c.to, c.action, c.count);
        a.setState(7);
        EXPECT_EQ(a.getCurrentStateFrames(), c.frames) << c.from << ".." << c.to;
    }
    a.addStateFrames(99, 0, 3);  // no such state: nothing
    EXPECT_FALSE(a.hasState(99));
    a.setState(99);  // unknown: logged, the current state stays
    EXPECT_EQ(a.getState(), 7);
}

TEST_F(CustomActorAnimation, SwitchesStatesAndLoops) {
    IriselAnimation a(stripAnimation(4, 0.1f));
    a.addState(1);
    a.addStateFrames(1, 3, 2);
    // The first draw shows frame 0 although its delta is already a whole frame: a draw shows the
    // time reached so far, and its delta counts for the next one.
    EXPECT_EQ(frame(a, 0.1f), 0);
    EXPECT_EQ(frame(a, 0.1f), 1);
    a.setState(1);
    EXPECT_FLOAT_EQ(a.getStateAnimationDuration(), 0.2f);
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) shown.push_back(frame(a, 0.1f));
    // The new state starts at its own first entry, not at the time reached before the switch, and
    // wraps after 2 x 0.1 s.
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 3, 2, 3}));
    EXPECT_TRUE(a.isVisible());
}

TEST_F(CustomActorAnimation, NonLoopingEndHidesUnlessItStaysInTheLastFrame) {
    for (bool stay : {false, true}) {
        // 0.125 is exact in binary, so the summed time lands exactly on the frame borders. Four
        // frames last 0.5 s, and the seventh draw is the first to show the hidden actor.
        IriselAnimation a(stripAnimation(4, 0.125f), false);
        a.setStayInLastFrame(stay);
        std::vector<int> shown;
        for (int i = 0; i < 7; ++i) shown.push_back(frame(a, 0.125f));
        if (stay)
            EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 3, 3, 3}));
        else
            EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 3, 3, -1}));
        EXPECT_TRUE(a.isDone());
        EXPECT_EQ(a.isVisible(), stay);
        EXPECT_FLOAT_EQ(a.getProgress(), 1.0f);
    }
}

TEST_F(CustomActorAnimation, StepsOneFrameAtATimeDespiteRounding) {
    // 1/30 s frames: 15 x (1/30) / (1/30) rounds below 15 in floats.
    auto anim = stripAnimation(60, 1.0f / 30.0f);
    IriselAnimation a(anim);
    EXPECT_EQ(a.getCurrentStateFrames().size(), 60u);
    for (int i = 1; i < 60; ++i) {
        a.nextFrame();
        ASSERT_EQ(a.getCurrentFrameIndex(), i);
    }
    a.nextFrame();
    EXPECT_EQ(a.getCurrentFrameIndex(), 0);  // looped
    a.setStateFrame(15);
    EXPECT_EQ(a.getCurrentFrameIndex(), 15);
    a.previousFrame();
    EXPECT_EQ(a.getCurrentFrameIndex(), 14);
    // Stepping back stops at time 0: from frame 1 it arrives there, and from frame 0 it stays
    // instead of wrapping to the last frame as nextFrame wraps to the first.
    for (int start : {0, 1}) {
        a.setStateFrame(start);
        a.previousFrame();
        EXPECT_FLOAT_EQ(a.getStateTime(), 0.0f) << start;
    }
}

TEST_F(CustomActorAnimation, EmptyOrTimelessAnimationsAreHarmless) {
    IriselAnimation empty(stripAnimation(0, 0.1f));
    EXPECT_TRUE(empty.getCurrentStateFrames().empty());
    EXPECT_EQ(empty.getCurrentFrameIndex(), -1);
    EXPECT_EQ(empty.getCurrentFrame(), nullptr);
    EXPECT_EQ(empty.getLastFrame(), nullptr);
    EXPECT_EQ(frame(empty, 0.1f), -1);
    empty.nextFrame();
    empty.previousFrame();
    EXPECT_FLOAT_EQ(empty.getFrameOffsetX(), 0);

    // With a frame duration of 0 the whole state lasts 0 s, so a progress computed as time over
    // duration would be 0 / 0.
    IriselAnimation timeless(stripAnimation(3, 0.0f));
    EXPECT_EQ(timeless.getCurrentStateFrames().size(), 3u);
    EXPECT_EQ(frame(timeless, 0.1f), 0);
    EXPECT_EQ(frame(timeless, 0.1f), 0);
    EXPECT_FALSE(std::isnan(timeless.getProgress()));

    IriselAnimation none(nullptr);
    EXPECT_EQ(frame(none, 0.1f), -1);
}

TEST_F(CustomActorAnimation, DrawsAtItsPositionWithFrameOffsetsAndScale) {
    IriselAnimation a(stripAnimation(2, 0.5f));
    a.setPosition(100, 50);
    a.setOffsetX({3, 7});
    a.setOffsetY({0, -2});
    a.setScale(2);
    a.setColor(1, 0, 0, 1);
    // Offsets are scaled before they are added to the position. Frame 0 lands at 100 + 3 x 2 = 106
    // and 50 + 0 x 2 = 50; the next draw shows frame 1 at 100 + 7 x 2 = 114 and 50 - 2 x 2 = 46.
    frame(a, 0.5f);
    EXPECT_FLOAT_EQ(last[0], 106);
    EXPECT_FLOAT_EQ(last[1], 50);
    EXPECT_EQ(gdx::Color::fromFloatBits(last[2]).g, 0.0f);
    frame(a, 0);
    EXPECT_FLOAT_EQ(last[0], 114);
    EXPECT_FLOAT_EQ(last[1], 46);

    // A copy shares the offsets; global offsets move them for both.
    auto copy = IriselAnimation::createCopy(a, "copy", 0.25f);
    EXPECT_EQ(copy->getName(), "copy");
    // The copy gets its own frame duration but no frames in its current state, so those have to be
    // added before it can show anything.
    EXPECT_TRUE(copy->getCurrentStateFrames().empty());
    EXPECT_FLOAT_EQ(copy->getAnimation()->getFrameDuration(), 0.25f);
    copy->addGlobalOffsetX(10);
    EXPECT_EQ(a.getOffsetX(), (std::vector<float>{13, 17}));
    // Stopped, it holds its frame.
    a.setStopped(true);
    const float t = a.getStateTime();
    frame(a, 5);
    EXPECT_FLOAT_EQ(a.getStateTime(), t);
}

TEST_F(CustomActorAnimation, VariableFrameHoldsRegisteredFramesLonger) {
    IriselAnimationVariableFrame a(stripAnimation(3, 0.1f));
    // Frames 0 and 2 keep the strip's 0.1 s. Frame 1 is drawn four times, because 0.3 s is not yet
    // more than 0.35 s while 0.4 s is.
    a.setFrameDuration(1, 0.35f);
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i) shown.push_back(frame(a, 0.1f, 3));
    // Frame 1 waits until more than 0.35 s have piled up, then moves on by exactly one frame.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 1, 1, 2, 0, 1}));
}
