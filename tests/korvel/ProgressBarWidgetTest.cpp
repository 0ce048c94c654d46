// The progress widget: fill factors and the cropped drawing of its picture.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KORVEL2/actors/widgets/QEVProgressBar.hpp"
#include "korvel/TextButtonKit.hpp"

using KORVEL2::actors::widgets::QEVProgressBar;

namespace {

class ProgressBarWidgets : public korvel_test::WidgetKit {};

TEST_F(ProgressBarWidgets, FillFactorsAreClampedIntoZeroToOne) {
    QEVProgressBar bar;
    EXPECT_EQ(bar.getHorizontalFillFactor(), 1.0f);
    EXPECT_EQ(bar.getVerticalFillFactor(), 1.0f);
    struct Case {
        float in, out;
    };
    // Values outside the range land on the nearer end, -0.5 on 0 and 1.7 on 1, while 0.25 and both
    // ends pass unchanged. Exact comparison works because clamping does no arithmetic on them.
    for (const Case& c : std::vector<Case>{{-0.5f, 0}, {1.7f, 1}, {0.25f, 0.25f}, {0, 0}, {1, 1}}) {
        bar.setHorizontalFillFactor(c.in);
        bar.setVerticalFillFactor(c.in);
        EXPECT_EQ(bar.getHorizontalFillFactor(), c.out);
        EXPECT_EQ(bar.getVerticalFillFactor(), c.out);
    }
}

TEST_F(ProgressBarWidgets, ThePictureTakesTheWidgetsSizeAndIsCroppedFromItsTopLeft) {
    QEVProgressBar bar;
    bar.setBounds(10, 20, 400, 40);
    // The bounds are set before the picture, so the drawable's minimum size becomes the widget's
    // 400 x 40 and not the region's 200 x 20. That is why autosize() below leaves the width at
    // 400.
    bar.setGlyph("ui/bar");
    EXPECT_EQ(bar.getGlyph(), "ui/bar");
    ASSERT_TRUE(bar.getDrawable());
    EXPECT_EQ(bar.getDrawable()->getMinWidth(), 400.0f);
    EXPECT_EQ(bar.getDrawable()->getMinHeight(), 40.0f);
    bar.autosize();
    EXPECT_EQ(bar.getWidth(), 400.0f);

    // "bar" is 200 x 20 pixels at x 80 of its page (after up, down, on, off and panel... see the kit).
    const gdx::AtlasRegion* region = atlases->get("ui")->findRegion("bar");
    ASSERT_TRUE(region);
    struct Case {
        float horizontal, vertical;
        float width, height;
        int srcWidth, srcHeight;
    };
    // Drawn size and source pixels shrink by the same factors. At 0.33 each way, 400 x 40 becomes
    // 132 x 13.2, and the 200 x 20 source becomes 66 x 6, as 6.6 is cut to a whole pixel. A factor
    // of 0 still makes one draw call, with zero width.
    const Case cases[] = {
        {1, 1, 400, 40, 200, 20},
        {0.25f, 1, 100, 40, 50, 20},
        {1, 0.5f, 400, 20, 200, 10},
        {0.33f, 0.33f, 132, 13.2f, 66, 6},
        {0, 1, 0, 40, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << " x " << c.vertical);
        // A fresh batch for each case lets the single recorded call be read at index 0.
        korvel_test::NullBatch batch;
        bar.setHorizontalFillFactor(c.horizontal);
        bar.setVerticalFillFactor(c.vertical);
        bar.draw(batch, 0.5f);
        ASSERT_EQ(batch.calls.size(), 1u);
        const auto& call = batch.calls[0];
        EXPECT_EQ(call.x, 10.0f);
        EXPECT_EQ(call.y, 20.0f);
        EXPECT_FLOAT_EQ(call.width, c.width);
        EXPECT_FLOAT_EQ(call.height, c.height);
        // The source corner stays at the region's own corner for every factor, so cropping takes
        // pixels away from the right and bottom only.
        EXPECT_EQ(call.srcX, region->getRegionX());
        EXPECT_EQ(call.srcY, region->getRegionY());
        EXPECT_EQ(call.srcWidth, c.srcWidth);
        EXPECT_EQ(call.srcHeight, c.srcHeight);
        // The batch's colour stays as it was.
        EXPECT_EQ(call.color, gdx::Color(1, 1, 1, 1));
    }
}

TEST_F(ProgressBarWidgets, OtherDrawablesAreDrawnWholeAndNoDrawableDrawsNothing) {
    QEVProgressBar bar;
    bar.setBounds(0, 0, 50, 10);
    korvel_test::NullBatch batch;
    bar.draw(batch, 1);
    EXPECT_TRUE(batch.calls.empty());
    bar.setDrawable(skin->newDrawable("pane", gdx::Color::RED));
    // Cropping applies to atlas pictures. This skin drawable keeps its full width of 50 although
    // the factor is one half.
    bar.setHorizontalFillFactor(0.5f);
    bar.draw(batch, 1);
    ASSERT_EQ(batch.calls.size(), 1u);
    EXPECT_EQ(batch.calls[0].width, 50.0f);

    auto parent = std::make_shared<gdx::Group>();
    QEVProgressBar source;
    source.setGlyph("ui/bar");
    source.setHorizontalFillFactor(0.3f);
    auto copy = std::dynamic_pointer_cast<QEVProgressBar>(source.cloneWidget(*parent));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getGlyph(), "ui/bar");
    // The clone takes over the picture's name but not the fill: it starts full at 1, not at the
    // source's 0.3.
    EXPECT_EQ(copy->getHorizontalFillFactor(), 1.0f);
}

}  // namespace
