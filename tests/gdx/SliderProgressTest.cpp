/*
 * Checks how a ProgressBar turns a requested value into a stored one, and how a Slider turns
 * pointer positions into values. The tests build their own widgets from the drawables of
 * sliderStyle(), so no widget state passes from one test to the next. The bar tests call the
 * setters directly and read the result back, with act() supplying the passing of time. The slider
 * test sends presses, drags and releases through a stage, and the resulting values are snapped and
 * clamped as well.
 */
#include <gtest/gtest.h>

#include "AppLogCapture.hpp"
#include "WidgetTestSupport.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/ui/ProgressBar.hpp"
#include "gdx/scenes/scene2d/ui/Slider.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"

using namespace gdx;
using widgettest::box;

namespace {

Slider::SliderStyle sliderStyle() {
    // Background 200 x 10 with 5-unit ends, knob 20 x 20.
    return Slider::SliderStyle(ProgressBar::ProgressBarStyle(box(10, 10, 5, 5, 0, 0), box(20, 20)));
}

}  // namespace

// Steps are counted from the minimum, not from zero: in 3..13 by 5, a request of 9 is 1.2 steps
// up, rounds to 1 and gives 8, while 12 is 1.8 steps up and gives 13. A NaN request ends at the
// minimum.
TEST(SliderProgress, ValuesSnapToStepsFromTheMinimumAndClamp) {
    struct Case {
        float min, max, step, set, want;
    } cases[] = {
        {0, 100, 1, 42.4f, 42},  {0, 100, 1, 42.6f, 43}, {0, 100, 10, 44, 40},  {0, 100, 10, 45.5f, 50},
        {0, 100, 1, -5, 0},      {0, 100, 1, 250, 100},  {3, 13, 5, 9, 8},      {3, 13, 5, 12, 13},
        {-1, 1, 0.5f, 0.3f, 0.5f}, {0, 100, 1, std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        ProgressBar bar(c.min, c.max, c.step, false, sliderStyle());
        bar.setValue(c.set);
        EXPECT_FLOAT_EQ(bar.getValue(), c.want) << c.min << ".." << c.max << " step " << c.step << " set " << c.set;
    }
}

TEST(SliderProgress, RangeAndStepChangesAreCheckedAndClampTheValue) {
    AppLogCapture log;
    ProgressBar bar(0, 100, 1, false, sliderStyle());
    bar.setValue(80);
    bar.setRange(0, 50);
    EXPECT_FLOAT_EQ(bar.getValue(), 50);
    bar.setRange(60, 70);
    // A raised minimum pulls the value up as well: 50 lies below 60.
    EXPECT_FLOAT_EQ(bar.getValue(), 60);
    bar.setRange(10, 5);  // refused
    EXPECT_FLOAT_EQ(bar.getMinValue(), 60);
    EXPECT_FLOAT_EQ(bar.getMaxValue(), 70);
    bar.setStepSize(0);  // refused
    EXPECT_FLOAT_EQ(bar.getStepSize(), 1);
    EXPECT_TRUE(log.hasError());
    // A bad construction is mended rather than kept.
    ProgressBar bad(5, 1, -1, false, sliderStyle());
    // The step of -1 becomes 1, and the maximum of 1 is lifted to the minimum of 5. The range is
    // then empty, and its percentage has to come out as 0 although the span to divide by is zero.
    EXPECT_FLOAT_EQ(bad.getStepSize(), 1);
    EXPECT_FLOAT_EQ(bad.getMaxValue(), 5);
    EXPECT_FLOAT_EQ(bad.getPercent(), 0);
}

TEST(SliderProgress, ChangesFireEventsAndACancelKeepsTheValue) {
    ProgressBar bar(0, 10, 1, false, sliderStyle());
    int changes = 0;
    bool veto = false;
    bar.addListener(ChangeListener::onChanged([&](ChangeListener::ChangeEvent& e, Actor*) {
        // Counted before the veto, so a cancelled change would still add one here.
        changes++;
        if (veto) e.cancel();
    }));
    EXPECT_TRUE(bar.setValue(3));
    EXPECT_FALSE(bar.setValue(3.2f));  // snaps to the same value: no change
    EXPECT_EQ(changes, 1);
    veto = true;
    EXPECT_FALSE(bar.setValue(7));
    EXPECT_FLOAT_EQ(bar.getValue(), 3);
}

TEST(SliderProgress, AnimatedValuesMoveOverTheDuration) {
    ProgressBar bar(0, 100, 1, false, sliderStyle());
    bar.setAnimateDuration(1);
    bar.setValue(100);
    // The logical value jumps at once, while the visual value starts from the old one and needs
    // act() to move.
    EXPECT_FLOAT_EQ(bar.getValue(), 100);
    EXPECT_FLOAT_EQ(bar.getVisualValue(), 0);
    bar.act(0.25f);
    EXPECT_FLOAT_EQ(bar.getVisualValue(), 25);
    EXPECT_TRUE(bar.isAnimating());
    // The total of 1.25 seconds overshoots the duration of 1, so the visual value must stop at the
    // target.
    bar.act(1);
    EXPECT_FLOAT_EQ(bar.getVisualValue(), 100);
    EXPECT_FALSE(bar.isAnimating());
}

TEST(SliderProgress, PreferredSizeByOrientation) {
    ProgressBar horizontal(0, 1, 1, false, sliderStyle());
    EXPECT_FLOAT_EQ(horizontal.getPrefWidth(), 140);
    // The 20 across the bar matches the knob, which is thicker than the 10-unit background.
    EXPECT_FLOAT_EQ(horizontal.getPrefHeight(), 20);
    ProgressBar vertical(0, 1, 1, true, sliderStyle());
    EXPECT_FLOAT_EQ(vertical.getPrefWidth(), 20);
    EXPECT_FLOAT_EQ(vertical.getPrefHeight(), 140);
}

TEST(SliderProgress, PressingAndDraggingSetsTheValue) {
    scenetest::StageFixture s;
    // Track: 210 wide minus the background's ends (10) minus the knob (20) = 180 units for 0..90.
    auto slider = std::make_shared<Slider>(0, 90, 1, false, sliderStyle());
    slider->setBounds(100, 100, 210, 20);
    s.stage->addActor(slider);
    // The knob's centre follows the pointer: x = 100 + 5 + 10 + 2 * value.
    s.down(100 + 15 + 60, 110);
    // The press is 60 units past the zero position at x = 115, and 2 units make one value step: 60
    // / 2 = 30.
    EXPECT_FLOAT_EQ(slider->getValue(), 30);
    EXPECT_TRUE(slider->isDragging());
    s.drag(100 + 15 + 120, 110);
    EXPECT_FLOAT_EQ(slider->getValue(), 60);
    s.drag(5000, 110);  // past the end
    EXPECT_FLOAT_EQ(slider->getValue(), 90);
    // This point lies left of the slider's own bounds, yet the drag still reaches it and clamps to
    // the minimum.
    s.drag(0, 110);
    EXPECT_FLOAT_EQ(slider->getValue(), 0);
    // The release position counts too. The value was 0 before this call, and 21 / 2 = 10.5 comes
    // from the release itself.
    s.up(100 + 15 + 21, 110);
    EXPECT_FLOAT_EQ(slider->getValue(), 11);  // 10.5 snaps to 11
    EXPECT_FALSE(slider->isDragging());
    // Disabled: touches are ignored.
    slider->setDisabled(true);
    // The same press gave 30 while the slider was enabled, so an unchanged 11 shows that it had no
    // effect.
    s.down(100 + 15 + 60, 110);
    s.up(100 + 15 + 60, 110);
    EXPECT_FLOAT_EQ(slider->getValue(), 11);

    // Vertical: the knob follows y.
    auto vertical = std::make_shared<Slider>(0, 100, 10, true, Slider::SliderStyle(ProgressBar::ProgressBarStyle(
                                                                  box(10, 10, 0, 0, 0, 0), box(20, 20))));
    vertical->setBounds(500, 100, 20, 220);  // 200 units of track for 0..100
    s.stage->addActor(vertical);
    // Half the knob (10) plus 100 of the 200 track units is the middle of the range.
    s.down(510, 100 + 10 + 100);
    s.up(510, 100 + 10 + 100);
    EXPECT_FLOAT_EQ(vertical->getValue(), 50);
}
