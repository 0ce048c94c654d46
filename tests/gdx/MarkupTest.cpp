/*
 * Checks inline colour tags in text at three levels: reading one tag at a bracket, stripping tags
 * from a string, and laying out tagged text as coloured runs. The layout cases turn each
 * GlyphLayout into plain glyph and colour pairs so a table can state them. Markup is a switch in
 * the font's data, and the last test shows brackets staying text without it.
 */
#include <gtest/gtest.h>

#include <string>

#include "FontTestSupport.hpp"
#include "gdx/graphics/g2d/ColorMarkup.hpp"
#include "gdx/graphics/g2d/GlyphLayout.hpp"

using namespace gdx;

TEST(Markup, ReadsTagsAtABracket) {
    using K = ColorMarkup::Kind;
    struct Case {
        const char* text;
        K kind;
        size_t length;
        std::uint32_t rgba;
    };
    // A refused bracket has length 1, so only the bracket itself is used up and reading can go on
    // at the next character. A six-digit colour gets full alpha: #A52A2A becomes a52a2aff.
    const Case cases[] = {
        {"[RED]x", K::Push, 5, 0xff0000ff},
        {"[#A52A2A]x", K::Push, 9, 0xa52a2aff},
        {"[#ff692e]", K::Push, 9, 0xff692eff},
        {"[#FF000080]", K::Push, 11, 0xff000080},
        {"[BLACK]", K::Push, 7, 0x000000ff},
        {"[]", K::Pop, 2, 0},
        {"[[RED]", K::LiteralBracket, 2, 0},
        {"[red]", K::NotMarkup, 1, 0},       // names are upper case
        {"[NOSUCH]", K::NotMarkup, 1, 0},
        {"[#12345]", K::NotMarkup, 1, 0},
        {"[#GG0000]", K::NotMarkup, 1, 0},
        {"[##FF0000]", K::NotMarkup, 1, 0},
        {"[#]", K::NotMarkup, 1, 0},
        {"[RED", K::NotMarkup, 1, 0},        // never closed
        {"[", K::NotMarkup, 1, 0},
        {"[A[RED]", K::NotMarkup, 1, 0},     // the first bracket is text, the second a tag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ColorMarkup m = ColorMarkup::read(c.text, 0);
        EXPECT_EQ(m.kind, c.kind);
        EXPECT_EQ(m.length, c.length);
        // Only a push carries a colour, so the 0 in the other rows is not compared.
        if (c.kind == K::Push) {
            EXPECT_EQ(m.color.toRgba8888(), c.rgba);
        }
    }
}

TEST(Markup, StripLeavesTheReadableText) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The last row has two pushes and three pops; the extra pop is still removed from the text.
    const Case cases[] = {
        {"[BLACK]Please, choose [][#A52A2A]Adventure Mode.[]", "Please, choose Adventure Mode."},
        {"a[[b", "a[b"},
        {"[NOSUCH]x", "[NOSUCH]x"},
        {"x[#ff0000", "x[#ff0000"},
        {"[RED][GREEN]x[][]y[]", "xy"},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorMarkup::strip(c.in), c.out) << c.in;
}

namespace {

struct RunInfo {
    std::u32string glyphs;
    std::uint32_t rgba;
};

// Reads the glyphs actually laid out, not the source text. A character without a glyph therefore
// vanishes, which is why "[NOSUCH]A" is expected as "[]A".
std::vector<RunInfo> runsOf(const GlyphLayout& layout) {
    std::vector<RunInfo> out;
    for (const auto& run : layout.runs) {
        RunInfo info{{}, run.color.toRgba8888()};
        for (const auto* g : run.glyphs) info.glyphs += g->id;
        out.push_back(info);
    }
    return out;
}

}  // namespace

TEST(Markup, ColoursTheRunsOfALayout) {
    auto font = loadTinyFont();
    ASSERT_NE(font, nullptr);
    font->getData().markupEnabled = true;
    const Color base(1, 1, 1, 1);
    struct Case {
        const char* text;
        std::vector<RunInfo> runs;
    };
    const std::uint32_t white = 0xffffffff, red = 0xff0000ff, green = 0x00ff00ff;
    // In the second row the colours nest: red, then green, then a pop back to red and another to
    // white.
    const Case cases[] = {
        {"[RED]A[]B", {{U"A", red}, {U"B", white}}},
        {"[RED]A[#00FF00]B[]A[]B", {{U"A", red}, {U"B", green}, {U"A", red}, {U"B", white}}},
        {"A[][]B", {{U"AB", white}}},                        // popping past the base stays at the base
        {"[[A]", {{U"[A]", white}}},                         // "[[" is a bracket
        {"[NOSUCH]A", {{U"[]A", white}}},                    // not a tag: its brackets are text
        {"A[RED", {{U"A[", white}}},                         // unclosed: text
        {"[RED]A\nB", {{U"A", red}, {U"B", red}}},           // colours carry over lines
        {"[#00FF0080]A", {{U"A", 0x00ff0080}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GlyphLayout layout(*font, c.text, base, 0, Align::left, false);
        auto runs = runsOf(layout);
        // Must stop the test on a mismatch, since the loop below indexes both vectors by the same
        // i.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].glyphs, c.runs[i].glyphs) << "run " << i;
            EXPECT_EQ(runs[i].rgba, c.runs[i].rgba) << "run " << i;
        }
    }
    // Tags take no width, and the glyphs keep their places in the source text.
    GlyphLayout tagged(*font, "[RED]A[]B", base, 0, Align::left, false);
    EXPECT_FLOAT_EQ(tagged.width, 12);
    // "[RED]" fills indices 0 to 4, so A is at 5; "[]" fills 6 and 7, so B is at 8.
    EXPECT_EQ(tagged.runs[0].sourceIndices[0], 5);
    EXPECT_EQ(tagged.runs[1].sourceIndices[0], 8);
    EXPECT_FLOAT_EQ(tagged.runs[1].x, 7);
}

TEST(Markup, DisabledMarkupIsPlainText) {
    auto font = loadTinyFont();
    ASSERT_NE(font, nullptr);
    GlyphLayout layout(*font, "[A]", Color(1, 1, 1, 1), 0, Align::left, false);
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_EQ(layout.glyphCount(), 3);
    // With markup on this would be a pop and leave no glyph; here both brackets are drawn.
    GlyphLayout empty(*font, "[]", Color(1, 1, 1, 1), 0, Align::left, false);
    EXPECT_EQ(empty.glyphCount(), 2);
}
