#include <gtest/gtest.h>

#include <string>

#include "FontTestSupport.hpp"
#include "gdx/graphics/g2d/GlyphLayout.hpp"

using namespace gdx;

namespace {

std::u32string glyphIds(const GlyphLayout& layout) {
    std::u32string ids;
    for (const auto& run : layout.runs)
        for (const auto* g : run.glyphs) ids += g->id;
    return ids;
}

const Color kWhite(1, 1, 1, 1);

}  // namespace

TEST(GlyphLayout, MeasuresSingleAndMultiLineTexts) {
    auto font = loadTinyFont();
    ASSERT_NE(font, nullptr);
    struct Case {
        const char* text;
        float width, height;
        int lines, glyphs;
    };
    const Case cases[] = {
        {"AB", 12, 7, 1, 2},
        {"AV", 11, 7, 1, 2},          // kerning pulls V 2 closer
        {"VA", 13, 7, 1, 2},          // no kerning that way round
        {"A B", 16, 7, 1, 3},
        {"AB ", 12, 7, 1, 3},         // a trailing space adds no width
        {"A\nB", 6, 17, 2, 2},
        {"A\n\nB", 6, 27, 3, 2},      // an empty line still takes its height
        {"A\r\nB", 6, 17, 2, 2},
        {"", 0, 7, 1, 0},
        {"AzB", 12, 7, 1, 2},         // no glyph for z: skipped
        {"A\xC3\xA9", 12, 7, 1, 2},   // UTF-8 e acute
        {"A\xFF" "B", 12, 7, 1, 2},   // a stray byte is skipped
        {"A\xC3", 6, 7, 1, 1},        // a cut-off sequence is skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GlyphLayout layout(*font, c.text);
        EXPECT_FLOAT_EQ(layout.width, c.width);
        EXPECT_FLOAT_EQ(layout.height, c.height);
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_EQ(layout.glyphCount(), c.glyphs);
    }
}

TEST(GlyphLayout, WrapsAtSpacesAndBreaksLongWords) {
    auto font = loadTinyFont();
    ASSERT_NE(font, nullptr);
    struct Case {
        const char* text;
        float targetWidth;
        int lines;
        float width;
    };
    const Case cases[] = {
        {"AB AB AB", 30, 2, 29},    // "AB AB" fits in 29, the third word goes down
        {"AB AB AB", 29, 2, 29},    // exactly the width still fits
        {"AB AB AB", 28, 3, 12},
        {"AB AB AB", 100, 1, 46},
        {"AB   AB", 14, 2, 12},     // the spaces at the break vanish
        {"AAAAAAAAAA", 20, 4, 20},  // a word longer than the line breaks: 3 + 3 + 3 + 1
        {"AAAAAAAAAA", 1, 10, 6},   // narrower than one letter: a letter per line
        {"AB\nAB AB", 20, 3, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.targetWidth));
        GlyphLayout layout(*font, c.text, kWhite, c.targetWidth, Align::left, true);
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_FLOAT_EQ(layout.width, c.width);
        EXPECT_FLOAT_EQ(layout.height, 7 + 10.0f * static_cast<float>(c.lines - 1));
    }
    // Without wrap the target width only aligns.
    GlyphLayout unwrapped(*font, "AB AB AB", kWhite, 10, Align::left, false);
    EXPECT_EQ(unwrapped.lines, 1);
    // The wrapped lines' runs sit one line height apart, each starting at the left.
    GlyphLayout wrapped(*font, "AB AB AB", kWhite, 30, Align::left, true);
    ASSERT_EQ(wrapped.runs.size(), 2u);
    EXPECT_FLOAT_EQ(wrapped.runs[0].y, -7);
    EXPECT_FLOAT_EQ(wrapped.runs[1].y, -17);
    EXPECT_FLOAT_EQ(wrapped.runs[1].x, 0);
    EXPECT_EQ(wrapped.runs[1].sourceIndices.front(), 6);
}

TEST(GlyphLayout, AlignmentOffsetsWithinTheTargetWidth) {
    auto font = loadTinyFont();
    ASSERT_NE(font, nullptr);
    struct Case {
        const char* text;
        int align;
        float targetWidth;
        float firstRunX, lastRunX;
    };
    const Case cases[] = {
        {"AB", Align::left, 40, 0, 0},
        {"AB", Align::center, 40, 14, 14},
        {"AB", Align::right, 40, 28, 28},
        {"AB", Align::topRight, 40, 28, 28},    // vertical bits do not matter
        {"AB", Align::top, 40, 14, 14},         // no horizontal bit: centred
        {"AB\nA", Align::right, 40, 28, 34},
        {"AB\nA", Align::center, 40, 14, 17},
        {"AB", Align::center, 0, -6, -6},        // centred on the draw point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " align " + std::to_string(c.align));
        GlyphLayout layout(*font, c.text, kWhite, c.targetWidth, c.align, false);
        ASSERT_FALSE(layout.runs.empty());
        EXPECT_FLOAT_EQ(layout.runs.front().x, c.firstRunX);
        EXPECT_FLOAT_EQ(layout.runs.back().x, c.lastRunX);
    }
}

TEST(GlyphLayout, TruncateCutsTheLineAndEndsWithTheMarker) {
    auto font = loadTinyFont();
    ASSERT_NE(font, nullptr);
    // Pen positions A0 B7 A13 B20 A26 B33; "." is 2 wide.
    GlyphLayout cut(*font, "ABABAB", kWhite, 20, Align::left, false, std::string_view("."));
    EXPECT_EQ(glyphIds(cut), U"AB.");
    EXPECT_FLOAT_EQ(cut.width, 15);
    GlyphLayout bare(*font, "ABABAB", kWhite, 20, Align::left, false, std::string_view(""));
    EXPECT_EQ(glyphIds(bare), U"ABA");
    GlyphLayout fits(*font, "AB", kWhite, 20, Align::left, true, std::string_view("."));
    EXPECT_EQ(glyphIds(fits), U"AB");
    GlyphLayout tiny(*font, "ABAB", kWhite, 1, Align::left, false, std::string_view("..."));
    EXPECT_EQ(glyphIds(tiny), U"...");
}

TEST(GlyphLayout, ScaleMultipliesEveryMeasure) {
    auto font = loadTinyFont();
    ASSERT_NE(font, nullptr);
    font->setScale(2, 3);
    GlyphLayout layout(*font, "AV\nB");
    EXPECT_FLOAT_EQ(layout.width, 22);
    EXPECT_FLOAT_EQ(layout.height, 21 + 30);
    GlyphLayout wrapped(*font, "AB AB", kWhite, 40, Align::left, true);
    EXPECT_EQ(wrapped.lines, 2);
}
