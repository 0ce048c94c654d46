/*
 * Turns a UTF-8 string into positioned, coloured glyph runs. setText first splits the text at
 * newlines into hard lines of items, applying colour tags on the way; Builder then computes pen
 * positions and wraps, truncates or copies each hard line into final lines; a last pass aligns
 * these and groups neighbouring items of one colour into runs. Builder reads unscaled glyph data
 * and multiplies by scaleX itself, while the cap and line heights come from the font's getters.
 * Runs hold pointers to the font's glyphs, so the font data must outlive the layout.
 */
#include "gdx/graphics/g2d/GlyphLayout.hpp"

#include <algorithm>

#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/ColorMarkup.hpp"

namespace gdx {

namespace {

using Glyph = BitmapFontData::Glyph;

// One glyph to place, with the byte offset of its character in the text, or -1 for a glyph that
// comes from the truncate string.
struct Item {
    const Glyph* glyph;
    int source;
    Color color;
};

// A finished output line. items and xs run in parallel, and xs counts from the line's own first
// pen position.
struct Line {
    std::vector<Item> items;
    std::vector<float> xs;
    float width = 0;
};

// One code point from UTF-8; malformed bytes give U+FFFD and advance by one.
char32_t decodeUtf8(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    // The caller must pass i below s.size(); this byte is read without a check.
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    // The high bits of the lead byte give the number of continuation bytes, each of which adds six
    // bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text counts as malformed. Testing this first keeps the
    // loop below inside the string.
    if (i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest value for each length refuses overlong forms, so C0 80 does not pass as 0.
    // Surrogates and values past U+10FFFF are refused as well.
    static constexpr char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

bool isSpace(const Item& item) { return item.glyph->id == U' ' || item.glyph->id == U'\t'; }
bool isVisible(const Glyph& g) { return g.width > 0 && g.height > 0; }

class Builder {
public:
    explicit Builder(const BitmapFontData& data) : data_(data), sx_(data.scaleX) {}

    // Right edge of the glyph's image measured from its pen position: xoffset 1 and width 8 at
    // scaleX 2 give 18.
    float right(const Glyph& g) const { return static_cast<float>(g.xoffset + g.width) * sx_; }
    float advance(const Glyph& g) const { return static_cast<float>(g.xadvance) * sx_; }

    // Pen positions along a hard line, kerning included.
    std::vector<float> positions(const std::vector<Item>& items) const {
        std::vector<float> pos(items.size());
        float pen = 0;
        for (size_t k = 0; k < items.size(); ++k) {
            if (k > 0) pen += static_cast<float>(data_.getKerning(items[k - 1].glyph->id, items[k].glyph->id)) * sx_;
            pos[k] = pen;
            pen += advance(*items[k].glyph);
        }
        return pos;
    }

    // Items [a, b) of a hard line as a line of their own.
    Line slice(const std::vector<Item>& items, const std::vector<float>& pos, size_t a, size_t b) const {
        Line line;
        for (size_t k = a; k < b; ++k) {
            line.items.push_back(items[k]);
            // Subtracting pos[a] starts the new line at 0 and drops the kerning against the glyph
            // before it. An empty range never reads pos[a], so blank lines work.
            line.xs.push_back(pos[k] - pos[a]);
        }
        line.width = measure(line);
        return line;
    }

    // The width ends at the furthest visible edge, not at the pen, so trailing blank spaces add
    // nothing to it and do not shift aligned text.
    float measure(const Line& line) const {
        float w = 0;
        for (size_t k = 0; k < line.items.size(); ++k)
            if (isVisible(*line.items[k].glyph)) w = std::max(w, line.xs[k] + right(*line.items[k].glyph));
        return w;
    }

    // Greedy wrapping: when a glyph crosses the limit, the line ends at the last space before it.
    // With advance 10, width 8 and target 40, the "d" of "ab cd" would end at 48, so "ab" is
    // emitted and "cd" starts again from 0.
    void wrap(const std::vector<Item>& items, float targetWidth, std::vector<Line>& out) const {
        const std::vector<float> pos = positions(items);
        // The small tolerance keeps rounding in the summed positions from breaking a line that
        // fits exactly.
        const float limit = targetWidth + 0.001f;
        size_t s = 0;
        size_t k = 0;
        while (k < items.size()) {
            const Glyph& g = *items[k].glyph;
            // k > s leaves at least one glyph on a line, so the loop ends even when a single glyph
            // is wider than the target.
            if (k > s && isVisible(g) && pos[k] - pos[s] + right(g) > limit) {
                size_t b = k;
                while (b > s && !isSpace(items[b])) --b;
                if (b > s) {
                    // Spaces on both sides of the break are dropped: those before it here, those
                    // after it by moving s to the next word.
                    size_t end = b;
                    while (end > s && isSpace(items[end - 1])) --end;
                    out.push_back(slice(items, pos, s, end));
                    s = b;
                    while (s < items.size() && isSpace(items[s])) ++s;
                } else {
                    out.push_back(slice(items, pos, s, k));  // a word longer than the line
                    s = k;
                }
                k = s;
                continue;
            }
            ++k;
        }
        // This also runs for an empty hard line, so a blank line in the text still takes up a
        // line.
        out.push_back(slice(items, pos, s, items.size()));
    }

    // Drops glyphs from the end until the pen after the last one kept leaves room for the tail.
    // With advance 10, target 40 and a tail 10 wide, "abcdef" keeps three glyphs, as 30 + 10 fits,
    // and the tail starts at 30.
    void truncateLine(Line& line, float targetWidth, std::string_view truncate, const Color& color) const {
        if (line.width <= targetWidth + 0.001f) return;
        std::vector<Item> tail;
        for (size_t i = 0; i < truncate.size();) {
            const Glyph* g = data_.getGlyph(decodeUtf8(truncate, i));
            // The tail takes the colour of the line's last glyph before the cut.
            if (g) tail.push_back({g, -1, line.items.empty() ? color : line.items.back().color});
        }
        const std::vector<float> tailPos = positions(tail);
        float tailWidth = 0;
        for (size_t k = 0; k < tail.size(); ++k)
            if (isVisible(*tail[k].glyph)) tailWidth = std::max(tailWidth, tailPos[k] + right(*tail[k].glyph));
        size_t keep = line.items.size();
        while (keep > 0) {
            const float pen = line.xs[keep - 1] + advance(*line.items[keep - 1].glyph);
            if (pen + tailWidth <= targetWidth + 0.001f) break;
            --keep;
        }
        // When no glyph can be kept, the tail stands alone from 0.
        const float pen = keep == 0 ? 0 : line.xs[keep - 1] + advance(*line.items[keep - 1].glyph);
        line.items.resize(keep);
        line.xs.resize(keep);
        for (size_t k = 0; k < tail.size(); ++k) {
            line.items.push_back(tail[k]);
            line.xs.push_back(pen + tailPos[k]);
        }
        line.width = measure(line);
    }

private:
    const BitmapFontData& data_;
    float sx_;
};

}  // namespace

GlyphLayout::GlyphLayout(const BitmapFont& font, std::string_view text) { setText(font, text); }

GlyphLayout::GlyphLayout(const BitmapFont& font, std::string_view text, const Color& color, float targetWidth,
                         int halign, bool wrap, std::optional<std::string_view> truncate) {
    setText(font, text, color, targetWidth, halign, wrap, truncate);
}

void GlyphLayout::reset() {
    runs.clear();
    width = 0;
    height = 0;
    lines = 0;
}

int GlyphLayout::glyphCount() const {
    int n = 0;
    for (const auto& run : runs) n += static_cast<int>(run.glyphs.size());
    return n;
}

void GlyphLayout::setText(const BitmapFont& font, std::string_view text) {
    setText(font, text, font.getColor(), 0, Align::left, false);
}

void GlyphLayout::setText(const BitmapFont& font, std::string_view text, const Color& color, float targetWidth,
                          int halign, bool wrap, std::optional<std::string_view> truncate) {
    // Needed when a layout is reused: runs are appended and width grows by maximum, so old values
    // would remain.
    reset();
    const BitmapFontData& data = font.getData();
    const Builder builder(data);

    // Hard lines of glyphs with their colours.
    std::vector<std::vector<Item>> hardLines(1);
    std::vector<Color> stack;
    Color current = color;
    const Glyph* bracket = data.getGlyph(U'[');
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            hardLines.emplace_back();
            ++i;
            continue;
        }
        // Dropping carriage returns makes a CR LF pair break the line once.
        if (c == '\r') {
            ++i;
            continue;
        }
        if (data.markupEnabled && c == '[') {
            const ColorMarkup m = ColorMarkup::read(text, i);
            if (m.kind == ColorMarkup::Kind::Push) {
                stack.push_back(current);
                current = m.color;
                i += m.length;
                continue;
            }
            // A "[]" with nothing to return to leaves the colour alone but is still removed from
            // the text. The stack is kept across newlines, so a pushed colour carries on to the
            // next line.
            if (m.kind == ColorMarkup::Kind::Pop) {
                if (!stack.empty()) {
                    current = stack.back();
                    stack.pop_back();
                }
                i += m.length;
                continue;
            }
            if (m.kind == ColorMarkup::Kind::LiteralBracket) {
                if (bracket) hardLines.back().push_back({bracket, static_cast<int>(i), current});
                i += m.length;
                continue;
            }
        }
        // Brackets that are not mark-up end up here as ordinary characters. A character without a
        // glyph is skipped and takes no room.
        const size_t start = i;
        const Glyph* g = data.getGlyph(decodeUtf8(text, i));
        if (g) hardLines.back().push_back({g, static_cast<int>(start), current});
    }

    // A truncate string, even an empty one, turns wrapping off, and a target width of 0 or less
    // disables both.
    const bool wrapping = wrap && !truncate && targetWidth > 0;
    std::vector<Line> finalLines;
    for (const auto& items : hardLines) {
        if (wrapping) {
            builder.wrap(items, targetWidth, finalLines);
        } else {
            finalLines.push_back(builder.slice(items, builder.positions(items), 0, items.size()));
            if (truncate && targetWidth > 0) builder.truncateLine(finalLines.back(), targetWidth, *truncate, color);
        }
    }

    const float capHeight = font.getCapHeight();
    const float lineHeight = font.getLineHeight();
    lines = static_cast<int>(finalLines.size());
    for (size_t li = 0; li < finalLines.size(); ++li) {
        const Line& line = finalLines[li];
        width = std::max(width, line.width);
        float dx = 0;
        if (halign & Align::right)
            dx = targetWidth - line.width;
        else if (!(halign & Align::left))
            dx = (targetWidth - line.width) / 2;
        // Cap height 14 and line height 22 put the baselines at -14, -36 and -58.
        const float baseline = -capHeight - static_cast<float>(li) * lineHeight;
        for (size_t k = 0; k < line.items.size();) {
            GlyphRun run;
            run.color = line.items[k].color;
            run.x = dx + line.xs[k];
            run.y = baseline;
            run.line = static_cast<int>(li);
            const float start = line.xs[k];
            // A run ends where the colour changes. Its positions are rebased to its first glyph,
            // because run.x already holds that glyph's place on the line.
            for (; k < line.items.size() && line.items[k].color == run.color; ++k) {
                const Glyph& g = *line.items[k].glyph;
                run.glyphs.push_back(&g);
                run.xPositions.push_back(line.xs[k] - start);
                run.sourceIndices.push_back(line.items[k].source);
                if (isVisible(g)) run.width = std::max(run.width, line.xs[k] - start + builder.right(g));
            }
            runs.push_back(std::move(run));
        }
    }
    height = capHeight + static_cast<float>(std::max(0, lines - 1)) * lineHeight;
}

}  // namespace gdx
