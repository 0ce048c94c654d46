#include <gtest/gtest.h>

#include "FontTestSupport.hpp"
#include "SpriteRecordingBatch.hpp"
#include "gdx/graphics/g2d/BitmapFontCache.hpp"

using namespace gdx;

TEST(FontCache, GlyphBoxesStandOnTheBaselineBelowTheDrawPoint) {
    auto font = loadTinyFont();
    ASSERT_NE(font, nullptr);
    BitmapFontCache cache(*font);
    cache.setText("A g", 10, 100);
    ASSERT_EQ(cache.getGlyphCount(), 3);
    auto a = cache.getGlyphBox(0);
    EXPECT_FLOAT_EQ(a.x, 10);
    EXPECT_FLOAT_EQ(a.y, 93);  // capital top at y = 100
    EXPECT_FLOAT_EQ(a.width, 6);
    EXPECT_FLOAT_EQ(a.height, 7);
    auto g = cache.getGlyphBox(2);
    EXPECT_FLOAT_EQ(g.x, 21);
    EXPECT_FLOAT_EQ(g.y, 91);  // hangs 2 below the baseline

    cache.translate(5, -3);
    EXPECT_FLOAT_EQ(cache.getGlyphBox(0).x, 15);
    cache.setPosition(0, 0);
    EXPECT_FLOAT_EQ(cache.getGlyphBox(0).x, 10);

    // Integer positions round the glyphs to whole pixels.
    cache.setText("A", 10.4f, 100.6f);
    EXPECT_FLOAT_EQ(cache.getGlyphBox(0).x, 10);
    EXPECT_FLOAT_EQ(cache.getGlyphBox(0).y, 94);
}

TEST(FontCache, DrawsVisibleGlyphsInRangeWithTheirColours) {
    auto font = loadTinyFont();
    ASSERT_NE(font, nullptr);
    font->getData().markupEnabled = true;
    font->setColor(0, 0, 1, 1);
    SpriteRecordingBatch batch;
    GlyphLayout layout = font->draw(batch, "A [RED]B[]A", 0, 0);
    EXPECT_EQ(layout.glyphCount(), 4);
    auto quads = batch.quads();
    ASSERT_EQ(quads.size(), 3u);  // the space draws nothing
    EXPECT_EQ(Color::fromFloatBits(quads[0][2]).toRgba8888(), 0x0000ffffu);
    EXPECT_EQ(Color::fromFloatBits(quads[1][2]).toRgba8888(), 0xff0000ffu);
    EXPECT_EQ(Color::fromFloatBits(quads[2][2]).toRgba8888(), 0x0000ffffu);
    EXPECT_EQ(batch.calls[0].texture, font->getRegion(0).getTexture().get());

    // A prefix of the glyph order, as a typewriter reveals it.
    batch.calls.clear();
    font->getCache().draw(batch, 0, 3);
    EXPECT_EQ(batch.quads().size(), 2u);

    // A tint multiplies every layout colour.
    batch.calls.clear();
    font->getCache().tint(Color(1, 1, 1, 0.5f));
    font->getCache().draw(batch);
    quads = batch.quads();
    EXPECT_NEAR(Color::fromFloatBits(quads[1][2]).r, 1, 0.01f);
    EXPECT_NEAR(Color::fromFloatBits(quads[1][2]).a, 0.5f, 0.01f);
}

TEST(FontCache, WrappedCentredTextLinesUp) {
    auto font = loadTinyFont();
    ASSERT_NE(font, nullptr);
    BitmapFontCache cache(*font);
    cache.setText("AB AB AB", 0, 50, 30, Align::center, true);
    ASSERT_EQ(cache.getGlyphCount(), 7);  // the space at the break is gone
    EXPECT_FLOAT_EQ(cache.getGlyphBox(0).x, 1);   // (30 - 29) / 2, rounded
    EXPECT_FLOAT_EQ(cache.getGlyphBox(5).x, 9);   // second line: (30 - 12) / 2
    EXPECT_FLOAT_EQ(cache.getGlyphBox(5).y, 33);  // one line height lower
}
