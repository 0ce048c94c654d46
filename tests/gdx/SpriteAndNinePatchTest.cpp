/*
 * Checks the vertices that Sprite and NinePatch produce, without drawing to a screen. Drawing goes
 * into a SpriteRecordingBatch, whose recorded floats are then compared with positions, texture
 * coordinates and colours worked out by hand. A quad is 20 floats: four corners in the order
 * bottom left, top left, top right, bottom right, with x, y, packed colour, u and v for each.
 * Indices such as [5 + 3] therefore mean the u of the second corner. Texture v grows downwards
 * while y grows upwards, so the top of a picture has the smaller v.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "SpriteRecordingBatch.hpp"
#include "gdx/graphics/g2d/NinePatch.hpp"
#include "gdx/graphics/g2d/Sprite.hpp"

using namespace gdx;

namespace {

struct Rect {
    float x, y, w, h;
};
// Takes the extremes of the four corners, so the result does not depend on the corner order. It
// needs a full quad of 20 floats.
Rect rectOf(const std::vector<float>& q) {
    const float minX = std::min({q[0], q[5], q[10], q[15]}), maxX = std::max({q[0], q[5], q[10], q[15]});
    const float minY = std::min({q[1], q[6], q[11], q[16]}), maxY = std::max({q[1], q[6], q[11], q[16]});
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

TEST(Sprite, GeometryFollowsPositionOriginScaleAndRotation) {
    auto texture = std::make_shared<Texture>(64, 64);
    Sprite sprite(TextureRegion(texture, 0, 0, 16, 8));
    EXPECT_FLOAT_EQ(sprite.getWidth(), 16);
    // The origin starts at the centre of the sprite: 16 / 2 = 8.
    EXPECT_FLOAT_EQ(sprite.getOriginX(), 8);
    sprite.setPosition(100, 50);
    auto b = sprite.getBoundingRectangle();
    EXPECT_FLOAT_EQ(b[0], 100);
    EXPECT_FLOAT_EQ(b[1], 50);
    EXPECT_FLOAT_EQ(b[2], 16);

    sprite.setScale(2);  // about the centre (108, 54)
    // The rectangle in b is a copy, so it has to be fetched again after a change. The half sizes
    // double to 16 and 8, which gives 108 - 16 = 92 and 54 - 8 = 46.
    b = sprite.getBoundingRectangle();
    EXPECT_FLOAT_EQ(b[0], 92);
    EXPECT_FLOAT_EQ(b[1], 46);
    EXPECT_FLOAT_EQ(b[2], 32);
    EXPECT_FLOAT_EQ(b[3], 16);

    sprite.setScale(1);
    sprite.setRotation(90);  // a quarter turn about the centre: 8 wide, 16 high
    b = sprite.getBoundingRectangle();
    // The half sizes 8 and 4 swap places: 108 - 4 = 104 and 54 - 8 = 46. The tolerance allows for
    // rounding in the rotation.
    EXPECT_NEAR(b[0], 104, 1e-4f);
    EXPECT_NEAR(b[1], 46, 1e-4f);
    EXPECT_NEAR(b[2], 8, 1e-4f);
    EXPECT_NEAR(b[3], 16, 1e-4f);
    // The bottom left corner of the picture turned to the bottom right.
    const auto& v = sprite.getVertices();
    // Corner 0 starts at (-8, -4) from the centre. A counter-clockwise quarter turn makes that (4,
    // -8), so it lands on (112, 46).
    EXPECT_NEAR(v[0], 112, 1e-4f);
    EXPECT_NEAR(v[1], 46, 1e-4f);
}

TEST(Sprite, ColourFlipAndQuarterTurnOfThePicture) {
    auto texture = std::make_shared<Texture>(64, 64);
    Sprite sprite(TextureRegion(texture, 0, 0, 32, 16));
    sprite.setColor(1, 0, 0, 0.5f);
    SpriteRecordingBatch batch;
    sprite.draw(batch);
    ASSERT_EQ(batch.calls.size(), 1u);
    EXPECT_EQ(batch.calls[0].vertices[2], Color(1, 0, 0, 0.5f).toFloatBits());
    sprite.draw(batch, 0.5f);
    // The alpha passed to draw multiplies the sprite's own: 0.5 * 0.5 = 0.25. Packing a colour
    // into one float loses precision, hence the tolerance.
    EXPECT_NEAR(Color::fromFloatBits(batch.calls[1].vertices[2]).a, 0.25f, 0.01f);

    sprite.setFlip(true, false);
    EXPECT_TRUE(sprite.isFlipX());
    // The region ends at pixel 32 of 64, so its right edge is u = 0.5.
    EXPECT_FLOAT_EQ(sprite.getVertices()[3], 0.5f);  // bottom left shows the right edge
    sprite.setFlip(true, false);                      // absolute: stays flipped
    EXPECT_TRUE(sprite.isFlipX());
    sprite.setFlip(false, false);
    EXPECT_FLOAT_EQ(sprite.getVertices()[3], 0.0f);

    sprite.rotate90(true);
    const auto& v = sprite.getVertices();
    // Clockwise: the top left corner shows what the bottom left showed (u 0, v2 0.25).
    EXPECT_FLOAT_EQ(v[5 + 3], 0.0f);
    EXPECT_FLOAT_EQ(v[5 + 4], 0.25f);
    // The opposite turn undoes the first, and the top left corner shows v = 0 again.
    sprite.rotate90(false);
    EXPECT_FLOAT_EQ(sprite.getVertices()[5 + 4], 0.0f);
}

TEST(NinePatch, NineQuadsStretchOnlyTheMiddle) {
    auto texture = std::make_shared<Texture>(32, 32);
    NinePatch patch(TextureRegion(texture, 0, 0, 9, 9), 3, 3, 3, 3);
    SpriteRecordingBatch batch;
    // The corners keep their 3 x 3 size and the middle takes the rest: 30 - 6 = 24 wide and 20 - 6
    // = 14 high.
    patch.draw(batch, 10, 20, 30, 20);
    auto quads = batch.quads();
    ASSERT_EQ(quads.size(), 9u);
    // Top row first: left corner, top edge, right corner.
    struct Expect {
        float x, y, w, h;
    };
    const Expect expected[9] = {
        {10, 37, 3, 3}, {13, 37, 24, 3}, {37, 37, 3, 3},
        {10, 23, 3, 14}, {13, 23, 24, 14}, {37, 23, 3, 14},
        {10, 20, 3, 3}, {13, 20, 24, 3}, {37, 20, 3, 3},
    };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        Rect r = rectOf(quads[static_cast<size_t>(i)]);
        EXPECT_FLOAT_EQ(r.x, expected[i].x);
        EXPECT_FLOAT_EQ(r.y, expected[i].y);
        EXPECT_FLOAT_EQ(r.w, expected[i].w);
        EXPECT_FLOAT_EQ(r.h, expected[i].h);
    }
    // The top left corner samples the region's top left 3 x 3 pixels.
    EXPECT_FLOAT_EQ(quads[0][5 + 3], 0.0f);
    EXPECT_FLOAT_EQ(quads[0][5 + 4], 0.0f);
    // The corner quad ends 3 pixels to the right and 3 pixels down in a 32-pixel texture.
    EXPECT_FLOAT_EQ(quads[0][10 + 3], 3.0f / 32);
    EXPECT_FLOAT_EQ(quads[0][0 + 4], 3.0f / 32);
    EXPECT_FLOAT_EQ(patch.getMinWidth(), 6);
    // Until setPadding is called, the padding equals the edge size. The arguments of setPadding
    // run left, right, top, bottom.
    EXPECT_FLOAT_EQ(patch.getPadTop(), 3);
    patch.setPadding(1, 2, 3, 4);
    EXPECT_FLOAT_EQ(patch.getPadRight(), 2);
    EXPECT_FLOAT_EQ(patch.getPadBottom(), 4);
}

TEST(NinePatch, SmallerThanItsEdgesShrinksThemAndTintMultipliesTheBatchColour) {
    auto texture = std::make_shared<Texture>(32, 32);
    NinePatch patch(TextureRegion(texture, 0, 0, 9, 9), 3, 3, 3, 3);
    patch.setColor(Color(1, 1, 1, 0.5f));
    SpriteRecordingBatch batch;
    batch.setColor(1, 0, 0, 1);
    // The two side columns need 3 + 3 = 6 units but get 4, so they shrink and the middle column
    // vanishes. That leaves 3 rows of 2 quads.
    patch.draw(batch, 0, 0, 4, 12);
    auto quads = batch.quads();
    ASSERT_EQ(quads.size(), 6u);  // no middle column
    float right = 0;
    for (const auto& q : quads) {
        Rect r = rectOf(q);
        EXPECT_GT(r.w, 0);
        right = std::max(right, r.x + r.w);
    }
    // The shrunk columns must end exactly at the requested width and not spill over it.
    EXPECT_FLOAT_EQ(right, 4);
    // The tint (1, 1, 1, 0.5) times the batch colour (1, 0, 0, 1) gives (1, 0, 0, 0.5).
    const Color c = Color::fromFloatBits(quads[0][2]);
    EXPECT_NEAR(c.r, 1, 0.01f);
    EXPECT_NEAR(c.g, 0, 0.01f);
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
    // Without this the earlier quads would hide whether the draw of zero size adds anything.
    batch.calls.clear();
    patch.draw(batch, 0, 0, 0, 0);
    EXPECT_TRUE(batch.calls.empty());
}

TEST(NinePatch, SplitsLargerThanTheRegionAreReduced) {
    auto texture = std::make_shared<Texture>(32, 32);
    // The left edge is served first: it keeps 6 of the 8 pixels, the right edge gets the remaining
    // 2 and the middle none. The negative top becomes 0.
    NinePatch patch(TextureRegion(texture, 0, 0, 8, 8), 6, 6, -1, 2);
    EXPECT_FLOAT_EQ(patch.getLeftWidth(), 6);
    EXPECT_FLOAT_EQ(patch.getRightWidth(), 2);
    EXPECT_FLOAT_EQ(patch.getMiddleWidth(), 0);
    EXPECT_FLOAT_EQ(patch.getTopHeight(), 0);
    // A patch without area is null, so callers have to check before using it.
    EXPECT_EQ(patch.getPatch(NinePatch::MIDDLE_CENTER), nullptr);
    SpriteRecordingBatch batch;
    patch.draw(batch, 0, 0, 40, 40);
    for (const auto& q : batch.quads()) EXPECT_GE(rectOf(q).w, 0);
}
