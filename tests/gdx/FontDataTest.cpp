/*
 * Exercises bitmap font descriptions from text to usable font, without a GL context. Text goes
 * through BitmapFontData::parse or read, and the resulting data is joined to a page image by a
 * texture loader or an atlas region. Expected values are worked out from the glyph rectangles, so
 * a change to the tiny test font's files means changing the numbers here. Failures are reported
 * through an empty result and an error string.
 */
#include <gtest/gtest.h>

#include "FontTestSupport.hpp"
#include "gdx/graphics/g2d/BitmapFontData.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/g2d/DefaultFont.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"

using namespace gdx;

TEST(FontData, MetricsGlyphsAndKerning) {
    auto font = loadTinyFont();
    ASSERT_NE(font, nullptr);
    const BitmapFontData& d = font->getData();
    EXPECT_EQ(d.face, "Tiny Test");
    EXPECT_FLOAT_EQ(font->getLineHeight(), 10);
    EXPECT_FLOAT_EQ(font->getCapHeight(), 7);
    EXPECT_FLOAT_EQ(font->getDescent(), -2);
    EXPECT_FLOAT_EQ(font->getAscent(), 2);
    EXPECT_FLOAT_EQ(font->getSpaceXadvance(), 4);
    ASSERT_EQ(d.imagePaths.size(), 1u);
    EXPECT_EQ(d.imagePaths[0], std::string(GLIMMER_TEST_DATA) + "/g2d/tiny.png");
    EXPECT_TRUE(font->hasGlyph(U'A'));
    EXPECT_TRUE(font->hasGlyph(0xE9));
    EXPECT_FALSE(font->hasGlyph(U'z'));
    // Kerning belongs to an ordered pair, so the A-V entry must not answer for V-A; a pair without
    // an entry gives 0.
    EXPECT_EQ(d.getKerning(U'A', U'V'), -2);
    EXPECT_EQ(d.getKerning(U'V', U'A'), 0);
    const auto* g = font->getGlyph(U'g');
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->yoffset, -2);  // bottom two pixels below the baseline
    // Texture coordinates are page pixels divided by the page size: 24 / 64 = 0.375 across, and 7
    // / 64 for v2.
    EXPECT_FLOAT_EQ(g->u, 24.0f / 64);
    EXPECT_FLOAT_EQ(g->v2, 7.0f / 64);

    font->setScale(2);
    EXPECT_FLOAT_EQ(font->getLineHeight(), 20);
    EXPECT_FLOAT_EQ(font->getCapHeight(), 14);
    EXPECT_FLOAT_EQ(font->getSpaceXadvance(), 8);
    // A zero scale leaves the earlier 2 in place instead of collapsing the metrics.
    font->setScale(0);  // refused
    EXPECT_FLOAT_EQ(font->getScaleX(), 2);
}

TEST(FontData, MalformedFilesAreErrorsNamingTheLine) {
    struct Case {
        const char* text;
        const char* lineTag;
    };
    const Case cases[] = {
        {"info face=x\ncommon lineHeight=ten base=8\n", "line 2:"},
        {"info face=x\n", "line 2:"},  // no common line at all (the last line is the empty one)
        {"char id=65 x=0 y=0 width=1 height=1\ncommon lineHeight=10\n", "line 1:"},
        {"common lineHeight=10 base=8 scaleW=8 scaleH=8 pages=1\npage id=0 file=\"a.png\"\nchar id=65 x=4 y=0 width=6 height=2\n",
         "line 3:"},
        {"common lineHeight=10 base=8 pages=1\npage id=0 file=\"a.png\"\nchar id=65 x=0 y=0 width=-1 height=2\n", "line 3:"},
        {"common lineHeight=10 base=8 pages=1\npage id=0 file=\"a.png\"\nchar id=65 x=0 y=0 width=1 height=2 page=3\n",
         "line 3:"},
        {"common lineHeight=10 base=8 pages=2\npage id=0 file=\"a.png\"\n", "line 3:"},  // page 1 has no file
        {"info padding=1,2\ncommon lineHeight=10\n", "line 1:"},
        {"common lineHeight=0\n", "line 1:"},
        {"common lineHeight=10 pages=1\npage id=0 file=\"a.png\"\nkerning first=65 second=x amount=1\n", "line 3:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(BitmapFontData::parse(c.text, "", &error).has_value());
        EXPECT_EQ(error.rfind(c.lineTag, 0), 0u) << error;
    }
    std::string error;
    // An unreadable path gives a null font, and the message must name the file.
    EXPECT_EQ(BitmapFont::load(std::string(GLIMMER_TEST_DATA) + "/g2d/none.fnt", &error), nullptr);
    EXPECT_NE(error.find("none.fnt"), std::string::npos);
}

TEST(FontData, QuotedValuesPaddingAndAddedSpace) {
    // The \r\n endings check that the carriage return does not stick to the last value on a line,
    // and the file name checks that a quoted space does not split it.
    auto data = BitmapFontData::parse(
        "info face=\"Two Words\" size=12 padding=1,0,1,0\r\n"
        "common lineHeight=12 base=10 scaleW=32 scaleH=32 pages=1\r\n"
        "page id=0 file=\"page one.png\"\r\n"
        "char id=72 x=0 y=0 width=6 height=9 xoffset=0 yoffset=1 xadvance=6 page=0\r\n"
        "char id=108 x=8 y=0 width=2 height=9 xoffset=0 yoffset=1 xadvance=3 page=0\r\n",
        "fonts");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->face, "Two Words");
    EXPECT_EQ(data->pageFiles[0], "page one.png");
    EXPECT_EQ(data->imagePaths[0], "fonts/page one.png");
    EXPECT_EQ(data->padTop, 1);
    EXPECT_EQ(data->padBottom, 1);
    // H is 9 pixels high including padding, so 9 - 1 - 1 = 7.
    EXPECT_FLOAT_EQ(data->capHeight, 7);  // padding is not part of the letter
    // No space in the file: one is added, as wide as 'l'.
    ASSERT_TRUE(data->hasGlyph(U' '));
    EXPECT_EQ(data->getGlyph(U' ')->xadvance, 3);
}

TEST(FontData, FontOnAnAtlasRegion) {
    TextureAtlas atlas(*TextureAtlasData::read(std::string(GLIMMER_TEST_DATA) + "/g2d/fonts.atlas"),
                       &TextureAtlas::headlessPageTexture);
    auto data = BitmapFontData::read(std::string(GLIMMER_TEST_DATA) + "/g2d/tiny.fnt");
    ASSERT_TRUE(data.has_value());
    auto font = BitmapFont::fromAtlas(*data, atlas);
    ASSERT_NE(font, nullptr);
    const auto* a = font->getGlyph(U'A');
    ASSERT_NE(a, nullptr);
    // The glyph's place in the atlas counts, not its place on the font's own page: A starts at
    // pixel 64 of 128 and is 6 wide, so u2 is 70 / 128.
    EXPECT_FLOAT_EQ(a->u, 64.0f / 128);
    EXPECT_FLOAT_EQ(a->v, 32.0f / 128);
    EXPECT_FLOAT_EQ(a->u2, 70.0f / 128);
    EXPECT_EQ(font->getRegion(0).getTexture(), atlas.getTextures()[0]);
    // The page's file name selects the atlas region, so a name the atlas lacks gives no font.
    data->pageFiles[0] = "elsewhere.png";
    EXPECT_EQ(BitmapFont::fromAtlas(*data, atlas), nullptr);
}

TEST(FontData, DefaultFontMetricsWithoutGl) {
    auto font = BitmapFont::createDefault();
    ASSERT_NE(font, nullptr);
    EXPECT_FLOAT_EQ(font->getLineHeight(), 22);
    EXPECT_FLOAT_EQ(font->getCapHeight(), 14);
    EXPECT_FLOAT_EQ(font->getDescent(), -4);
    EXPECT_FLOAT_EQ(font->getSpaceXadvance(), 12);
    for (char32_t c = 32; c < 127; ++c) EXPECT_TRUE(font->hasGlyph(c)) << static_cast<int>(c);
    EXPECT_FALSE(font->hasGlyph(0xE9));
    GlyphLayout layout(*font, "Hello");
    // Four letters advance 12 each, and the last counts just its 10 pixels of ink: 58.
    EXPECT_FLOAT_EQ(layout.width, 4 * 12 + 10);
    // The page image has ink exactly where the glyph rectangles are.
    auto page = DefaultFont::pixmap();
    const auto* h = font->getGlyph(U'H');
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(page->getPixel(h->srcX, h->srcY), 0xffffffffu);             // top left of H
    EXPECT_EQ(page->getPixel(h->srcX + 4, h->srcY), 0u);                  // between its posts
    // H is 10 wide, so offset 9 with the last row is its bottom right corner.
    EXPECT_EQ(page->getPixel(h->srcX + 9, h->srcY + h->height - 1), 0xffffffffu);
}
