/*
 * Tests actions that change an actor over time and images that draw just a part of themselves.
 * Time is passed by hand to act(), so the expected sizes can be worked out exactly, and drawing
 * goes to a batch that records source and target rectangles, so no screen is needed. The last test
 * joins both, with an action driving the fill factor of an image.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "CustomActorTestSupport.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/utils/BaseDrawable.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"
#include "gdx/scenes/scene2d/ui/Image.hpp"
#include "tarvox/actors/FillVertical.hpp"
#include "tarvox/actors/ImagePartial.hpp"
#include "tarvox/actors/WidthAction.hpp"

using tarvox::actors::FillVertical;
using tarvox::actors::ImagePartial;
using tarvox::actors::WidthAction;

// The width is start + (target - start) * curve(progress). From 10 to 110, a quarter of the way
// gives 10 + 100 * 0.25 = 35; pow2In squares its input, so half the time gives 35 as well. Time
// beyond the duration stays at the target.
TEST(WidthAction, WidensFromTheWidthAtItsStart) {
    struct Case {
        const gdx::Interpolation* curve;
        float at, width;
    } cases[] = {
        {&gdx::Interpolation::linear, 0.25f, 35},
        {&gdx::Interpolation::linear, 0.5f, 60},
        {&gdx::Interpolation::pow2In, 0.5f, 35},
        {&gdx::Interpolation::linear, 1.0f, 110},
        {&gdx::Interpolation::linear, 3.0f, 110},
    };
    for (const auto& c : cases) {
        auto actor = std::make_shared<gdx::Actor>();
        // The width is 0 when the action is attached and 10 when it first runs. A start taken too
        // early would give 27.5 in the first case, not 35.
        actor->setSize(0, 20);
        auto action = WidthAction::widthTo(110, 1, *c.curve);
        EXPECT_FLOAT_EQ(action->getWidth(), 110);
        actor->addAction(action);
        actor->setWidth(10);  // the start is read when the action first runs
        actor->act(c.at);
        EXPECT_NEAR(actor->getWidth(), c.width, 1e-3f) << c.at;
        EXPECT_FLOAT_EQ(actor->getHeight(), 20);
    }
    // Shrinking works the same way, and a finished action is released: it lets go of its target.
    auto actor = std::make_shared<gdx::Actor>();
    actor->setWidth(100);
    // Without a curve the change is linear: 0.25 of 0.5 seconds is half the way, so 50 remains.
    auto shrink = WidthAction::widthTo(0, 0.5f);
    actor->addAction(shrink);
    actor->act(0.25f);
    EXPECT_FLOAT_EQ(actor->getWidth(), 50);
    actor->act(0.25f);
    EXPECT_FLOAT_EQ(actor->getWidth(), 0);
    EXPECT_FALSE(actor->hasActions());
    EXPECT_EQ(shrink->getTarget(), nullptr);
}

TEST(ImagePartial, FillFactorsStayWithinZeroAndOne) {
    ImagePartial image;
    // NaN compares false with everything and can slip through a plain range check, so it has its
    // own case and is stored as 0.
    struct Case {
        float in, stored;
    } cases[] = {{1.5f, 1}, {-1, 0}, {0.25f, 0.25f}, {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 1}};
    for (const auto& c : cases) {
        image.setVerticalFillFactor(c.in);
        image.setHorizontalFillFactor(c.in);
        EXPECT_FLOAT_EQ(image.getVerticalFillFactor(), c.stored) << c.in;
        EXPECT_FLOAT_EQ(image.getHorizontalFillFactor(), c.stored) << c.in;
    }
}

TEST(ImagePartial, CropsARegionToWholeTexels) {
    auto texture = std::make_shared<gdx::Texture>(64, 64);
    gdx::Image base(std::make_shared<gdx::TextureRegionDrawable>(gdx::TextureRegion(texture, 8, 16, 30, 10)));
    // The 30 by 10 texels are stretched to 300 by 40, so one texel covers 10 by 4 units.
    base.setBounds(100, 200, 300, 40);
    ImagePartial bar(base);
    EXPECT_FLOAT_EQ(bar.getX(), 100);
    EXPECT_FLOAT_EQ(bar.getWidth(), 300);
    EXPECT_EQ(bar.getDrawable(), base.getDrawable());

    // Source sizes drop the fraction, target sizes keep it. In the last case 30 * 0.35 = 10.5
    // gives 10 texels and 10 * 0.55 = 5.5 gives 5, while the drawn size is 300 * 0.35 = 105 by 40
    // * 0.55 = 22.
    struct Case {
        float h, v;
        int srcWidth, srcHeight;
        float width, height;
    } cases[] = {{1, 1, 30, 10, 300, 40}, {0.5f, 1, 15, 10, 150, 40}, {0.35f, 0.55f, 10, 5, 105, 22}};
    for (const auto& c : cases) {
        bar.setHorizontalFillFactor(c.h);
        bar.setVerticalFillFactor(c.v);
        SourceRecordingBatch batch;
        bar.draw(batch, 1);
        ASSERT_EQ(batch.sources.size(), 1u);
        const auto& s = batch.sources[0];
        // The corner stays at 8, 16 for each factor, so cropping takes texels from the far ends
        // only.
        EXPECT_EQ(s.srcX, 8);
        EXPECT_EQ(s.srcY, 16);
        EXPECT_EQ(s.srcWidth, c.srcWidth);
        EXPECT_EQ(s.srcHeight, c.srcHeight);
        EXPECT_FLOAT_EQ(s.x, 100);
        EXPECT_FLOAT_EQ(s.y, 200);
        EXPECT_NEAR(s.width, c.width, 1e-3f);
        EXPECT_NEAR(s.height, c.height, 1e-3f);
    }
    // One factor at zero is enough to skip the draw; the vertical one is still 0.55 from the loop.
    bar.setHorizontalFillFactor(0);
    SourceRecordingBatch empty;
    bar.draw(empty, 1);
    EXPECT_TRUE(empty.sources.empty());
}

namespace {
// Has no texture region that could be cropped. The -1 values would show that draw was never
// called.
struct RecordingDrawable : gdx::BaseDrawable {
    float x = -1, y = -1, w = -1, h = -1;
    void draw(gdx::Batch&, float dx, float dy, float dw, float dh) override {
        x = dx;
        y = dy;
        w = dw;
        h = dh;
    }
};
}  // namespace

TEST(ImagePartial, OtherDrawablesAreDrawnWholeAndNoDrawableDrawsNothing) {
    auto drawable = std::make_shared<RecordingDrawable>();
    ImagePartial image(drawable);
    image.setBounds(5, 6, 70, 80);
    // Has no effect on this drawable: the full width of 70 is expected, not 35.
    image.setHorizontalFillFactor(0.5f);
    SourceRecordingBatch batch;
    image.draw(batch, 1);
    EXPECT_FLOAT_EQ(drawable->w, 70);
    EXPECT_FLOAT_EQ(drawable->h, 80);
    ImagePartial none;
    none.draw(batch, 1);
    EXPECT_TRUE(batch.calls.empty());
}

TEST(WidthActionFillVertical, EmptiesAPartialImageOverTime) {
    auto image = std::make_shared<ImagePartial>();
    image->setVerticalFillFactor(0.8f);
    // Runs from the factor found at the start, 0.8, to 0.2 in 2 seconds; after one second it is
    // 0.8 - 0.6 * 0.5 = 0.5.
    image->addAction(FillVertical::fill(0.2f, 2));
    image->act(1);
    EXPECT_NEAR(image->getVerticalFillFactor(), 0.5f, 1e-5f);
    image->act(1);
    EXPECT_NEAR(image->getVerticalFillFactor(), 0.2f, 1e-5f);
    // On another kind of actor it does nothing.
    auto plain = std::make_shared<gdx::Actor>();
    plain->addAction(FillVertical::fill(0.2f, 1));
    plain->act(2);
    // The action still runs out its time and is removed, so a wrong kind of actor does not keep it
    // forever.
    EXPECT_FALSE(plain->hasActions());
}
