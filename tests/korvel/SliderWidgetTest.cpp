// Slider widgets: the range rules of Min and Max, stepping, pictures and dragging the knob.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KORVEL2/actors/widgets/QEVSliderHorizontal.hpp"
#include "KORVEL2/actors/widgets/QEVSliderVertical.hpp"
#include "gdx/SceneTestSupport.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"
#include "korvel/TextButtonKit.hpp"

using KORVEL2::actors::widgets::QEVSliderHorizontal;
using KORVEL2::actors::widgets::QEVSliderVertical;

namespace {

class SliderWidgets : public korvel_test::WidgetKit {};

TEST_F(SliderWidgets, MinAndMaxKeepTheRangeOrdered) {
    struct Case {
        const char* what;
        // True passes the value to setMin, false to setMax; min and max are the range expected
        // afterwards.
        bool setMin;
        float value;
        float min, max;
    };
    const Case cases[] = {
        {"a minimum above the maximum is cut to it", true, 150, 100, 100},
        {"a lower minimum", true, -20, -20, 100},
        {"a maximum below the minimum is raised to it", false, -5, 0, 0},
        {"a lower maximum", false, 50, 0, 50},
        {"a higher maximum", false, 250, 0, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new slider for each case, so that no range carries over. The asserts that follow
        // confirm the start of 0 to 100 on which the table is based.
        QEVSliderHorizontal slider("uiskin", "default-horizontal");
        ASSERT_EQ(slider.getMinValue(), 0.0f);
        ASSERT_EQ(slider.getMaxValue(), 100.0f);
        ASSERT_EQ(slider.getStepSize(), 1.0f);
        if (c.setMin)
            slider.setMin(c.value);
        else
            slider.setMax(c.value);
        EXPECT_EQ(slider.getMinValue(), c.min);
        EXPECT_EQ(slider.getMaxValue(), c.max);
        // The value has to follow the range: after setMin(150) the range is 100 to 100, which
        // leaves 100 as the only value allowed.
        EXPECT_GE(slider.getValue(), c.min);
        EXPECT_LE(slider.getValue(), c.max);
    }
}

TEST_F(SliderWidgets, ValuesSnapToTheStepFromTheMinimum) {
    QEVSliderHorizontal slider("uiskin", "default-horizontal");
    slider.setMin(-10);
    slider.setStepSize(5);
    struct Case {
        float in, out;
    };
    // Steps count from the minimum of -10: 12 is 22 above it, or 4.4 steps, and snaps to 4 steps,
    // which is 10; 13 is 4.6 steps and snaps to 5, which is 15. The inputs 400 and -50 are out of
    // range and end at its edges.
    for (const Case& c : std::vector<Case>{{12, 10}, {13, 15}, {-8, -10}, {-7, -5}, {99, 100}, {400, 100}, {-50, -10}}) {
        slider.setValue(c.in);
        EXPECT_EQ(slider.getValue(), c.out) << "for " << c.in;
    }
}

TEST_F(SliderWidgets, OnlyTheVerticalKindIsVerticalAndEachClonesAsItself) {
    QEVSliderHorizontal horizontal("uiskin", "default-horizontal");
    QEVSliderVertical vertical("uiskin", "default-vertical");
    EXPECT_FALSE(horizontal.isVertical());
    EXPECT_TRUE(vertical.isVertical());
    auto parent = std::make_shared<gdx::Group>();
    EXPECT_TRUE(std::dynamic_pointer_cast<QEVSliderVertical>(vertical.cloneWidget(*parent)));
    // The clone has been added to the parent and named after its class, with a number behind it.
    EXPECT_EQ(parent->getChild(0)->getName(), "QEVSliderVertical1");
    auto copy = std::dynamic_pointer_cast<QEVSliderHorizontal>(horizontal.cloneWidget(*parent));
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isVertical());
}

TEST_F(SliderWidgets, BackgroundAndKnobPicturesByName) {
    QEVSliderHorizontal slider("uiskin", "default-horizontal");
    // The name is empty while no picture has been chosen, although the style already draws the
    // skin's track.
    EXPECT_EQ(slider.getBackground(), "");
    EXPECT_EQ(slider.getStyle().background, skinDrawable("track"));
    // Neither an empty name nor one without a slash replaces a picture, so the skin's drawables
    // stay in the style.
    slider.setBackground("");
    slider.setKnob("noslash");
    EXPECT_EQ(slider.getStyle().background, skinDrawable("track"));
    EXPECT_EQ(slider.getStyle().knob, skinDrawable("knob"));
    slider.setBackground("ui/bar");
    slider.setKnob("ui/knob");
    EXPECT_EQ(slider.getBackground(), "ui/bar");
    EXPECT_EQ(slider.getKnob(), "ui/knob");
    EXPECT_EQ(slider.getStyle().knob->getMinWidth(), 24.0f);
    // The skin's own style must keep its knob; otherwise the picture chosen for one slider would
    // show up in others of that style.
    EXPECT_EQ(skin->find<gdx::Slider::SliderStyle>("default-horizontal")->knob, skinDrawable("knob"));
    slider.autosize();
    slider.dispose();
    // After dispose nothing may be left observing the ui atlas.
    EXPECT_EQ(atlases->observerCount("ui"), 0);
}

TEST_F(SliderWidgets, DraggingTheKnobSetsSteppedValuesAndFiresChanges) {
    scenetest::StageFixture fixture;
    auto slider = std::make_shared<QEVSliderHorizontal>("uiskin", "default-horizontal");
    // The slider spans x from 100 to 500 and y from 100 to 150, so the pointer at y 125 moves
    // along its middle.
    slider->setBounds(100, 100, 400, 50);
    slider->setStepSize(10);
    fixture.stage->addActor(slider);
    std::vector<float> changes;
    slider->addListener(gdx::ChangeListener::onChanged(
        [&](gdx::ChangeListener::ChangeEvent&, gdx::Actor*) { changes.push_back(slider->getValue()); }));

    fixture.down(110, 125);
    EXPECT_EQ(slider->getValue(), 0.0f);
    float last = slider->getValue();
    // Runs from 150 to 510 in steps of 40; the last position is past the right edge, where the
    // value can only be the maximum.
    for (int x = 150; x <= 520; x += 40) {
        fixture.drag(x, 125);
        EXPECT_GE(slider->getValue(), last) << "at " << x;
        EXPECT_EQ(static_cast<int>(slider->getValue()) % 10, 0) << "at " << x;
        last = slider->getValue();
    }
    fixture.up(520, 125);
    EXPECT_EQ(slider->getValue(), 100.0f);
    ASSERT_FALSE(changes.empty());
    // The last event must already carry the final value, as the listener reads it from the slider
    // during the event.
    EXPECT_EQ(changes.back(), 100.0f);
    for (float v : changes) EXPECT_EQ(static_cast<int>(v) % 10, 0);
}

}  // namespace
