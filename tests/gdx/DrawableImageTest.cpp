/*
 * Checks the sizes, paddings and tints of the drawable kinds, the vertices they send to a
 * recording batch, and how an image widget places its drawable. No pixels are compared: the batch
 * keeps the calls and quads it is given, and the tests read positions and packed colours from
 * them.
 */
#include <gtest/gtest.h>

#include "SpriteRecordingBatch.hpp"
#include "WidgetTestSupport.hpp"
#include "gdx/graphics/g2d/NinePatch.hpp"
#include "gdx/scenes/scene2d/ui/Image.hpp"
#include "gdx/scenes/scene2d/utils/NinePatchDrawable.hpp"
#include "gdx/scenes/scene2d/utils/SpriteDrawable.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

using namespace gdx;

namespace {

// Cuts a region from the corner of a fresh 64 x 64 texture, so w and h should not exceed 64. The
// size given here becomes the drawable's minimum size.
TextureRegion region(int w, int h) { return TextureRegion(std::make_shared<Texture>(64, 64), 0, 0, w, h); }

}  // namespace

TEST(DrawableKinds, SizesPaddingsAndTints) {
    TextureRegionDrawable plain(region(20, 10));
    EXPECT_FLOAT_EQ(plain.getMinWidth(), 20);
    EXPECT_FLOAT_EQ(plain.getMinHeight(), 10);
    EXPECT_FLOAT_EQ(plain.getLeftWidth(), 0);
    EXPECT_EQ(plain.toString(), "TextureRegionDrawable");
    plain.setName("plain");
    EXPECT_EQ(plain.toString(), "plain");

    auto tinted = plain.tint(Color(1, 0, 0, 0.5f));
    // Tinting a region gives a different kind of drawable, one that carries a colour; the cast
    // yields null if that ever changes.
    auto* sprite = dynamic_cast<SpriteDrawable*>(tinted.get());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSprite().getColor(), Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(sprite->getMinWidth(), 20);

    NinePatch patch(region(30, 30), 4, 5, 6, 7);
    // The paddings differ from the patch's split sizes 4, 5, 6 and 7, so the checks below show
    // which set the drawable reports: its left width is 1, not 4.
    patch.setPadding(1, 2, 3, 4);
    NinePatchDrawable nine(patch);
    EXPECT_FLOAT_EQ(nine.getMinWidth(), 30);
    EXPECT_FLOAT_EQ(nine.getLeftWidth(), 1);
    EXPECT_FLOAT_EQ(nine.getRightWidth(), 2);
    EXPECT_FLOAT_EQ(nine.getTopHeight(), 3);
    EXPECT_FLOAT_EQ(nine.getBottomHeight(), 4);
    auto tintedNine = nine.tint(Color(0, 1, 0, 1));
    auto* asNine = dynamic_cast<NinePatchDrawable*>(tintedNine.get());
    ASSERT_NE(asNine, nullptr);
    EXPECT_EQ(asNine->getPatch().getColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(nine.getPatch().getColor(), Color(1, 1, 1, 1));  // the original keeps its colour
    EXPECT_FLOAT_EQ(asNine->getBottomHeight(), 4);
}

TEST(DrawableKinds, DrawingUsesTheBatchColourForSprites) {
    SpriteRecordingBatch batch;
    TextureRegionDrawable plain(region(8, 8));
    plain.draw(batch, 5, 6, 30, 40);
    ASSERT_EQ(batch.quads().size(), 1u);
    EXPECT_FLOAT_EQ(batch.quads()[0][0], 5);
    // Each vertex takes five floats: x, y, colour, u and v. Index 11 is thus the y of the third
    // vertex, 6 + 40 = 46, and index 2 below is the colour of the first.
    EXPECT_FLOAT_EQ(batch.quads()[0][11], 46);  // top of the quad: y + height

    SpriteRecordingBatch tintedBatch;
    tintedBatch.setColor(1, 1, 1, 0.5f);
    auto tinted = plain.tint(Color(1, 0, 0, 1));
    tinted->draw(tintedBatch, 0, 0, 10, 10);
    ASSERT_EQ(tintedBatch.quads().size(), 1u);
    // Batch and sprite colours are multiplied: the red stays 1 and the alpha becomes 1 * 0.5.
    EXPECT_EQ(tintedBatch.quads()[0][2], Color(1, 0, 0, 0.5f).toFloatBits());
    // The sprite's own colour is untouched by drawing.
    EXPECT_EQ(dynamic_cast<SpriteDrawable&>(*tinted).getSprite().getColor(), Color(1, 0, 0, 1));

    // The empty drawable draws nothing.
    SpriteRecordingBatch empty;
    BaseDrawable().draw(empty, 0, 0, 10, 10);
    EXPECT_TRUE(empty.calls.empty());
}

TEST(DrawableKinds, ImagesScaleAndAlignTheirDrawable) {
    // Fit takes the smaller of 100 / 20 and 100 / 10, so the picture is scaled by 5 to 100 x 50
    // and centred at y = 25. Fill takes the larger, 10, giving 200 x 100, which starts at x = (100
    // - 200) / 2 = -50.
    struct Case {
        Scaling scaling;
        int align;
        float x, y, w, h;  // of the picture (source 20 x 10) in a 100 x 100 image
    } cases[] = {
        {Scaling::stretch, Align::center, 0, 0, 100, 100},
        {Scaling::fit, Align::center, 0, 25, 100, 50},
        {Scaling::fit, Align::bottom, 0, 0, 100, 50},
        {Scaling::fill, Align::center, -50, 0, 200, 100},
        {Scaling::none, Align::center, 40, 45, 20, 10},
        {Scaling::none, Align::topRight, 80, 90, 20, 10},
        {Scaling::none, Align::bottomLeft, 0, 0, 20, 10},
    };
    for (const Case& c : cases) {
        Image image(std::make_shared<TextureRegionDrawable>(region(20, 10)), c.scaling, c.align);
        EXPECT_FLOAT_EQ(image.getPrefWidth(), 20);
        // The minimum is 0 although the drawable is 20 wide, so a layout may make the image
        // smaller than its picture.
        EXPECT_FLOAT_EQ(image.getMinWidth(), 0);
        image.setSize(100, 100);
        // The picture's rectangle is worked out by the layout, so it has to run after the size is
        // set.
        image.validate();
        SCOPED_TRACE(std::string(scalingName(c.scaling)) + " align " + std::to_string(c.align));
        EXPECT_FLOAT_EQ(image.getImageX(), c.x);
        EXPECT_FLOAT_EQ(image.getImageY(), c.y);
        EXPECT_FLOAT_EQ(image.getImageWidth(), c.w);
        EXPECT_FLOAT_EQ(image.getImageHeight(), c.h);
    }
    // An image without a drawable draws nothing and keeps its size.
    Image empty;
    SpriteRecordingBatch batch;
    empty.setSize(10, 10);
    empty.draw(batch, 1);
    EXPECT_TRUE(batch.calls.empty());
}
