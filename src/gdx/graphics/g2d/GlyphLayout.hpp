#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gdx/core/Color.hpp"
#include "gdx/graphics/g2d/BitmapFontData.hpp"
#include "gdx/utils/Align.hpp"

namespace gdx {

class BitmapFont;

// Text laid out with a font: lines (broken at "\n" and, with wrap, at spaces to fit targetWidth),
// each line's glyphs grouped in runs of one colour. Coordinates are relative to the point the text
// is drawn at, the top of the first line's capital letters: x grows right, y up (so baselines are
// negative). With the font's mark-up enabled, colour tags in the text colour the runs.
class GlyphLayout {
public:
    // Glyphs of one colour on one line.
    struct GlyphRun {
        std::vector<const BitmapFontData::Glyph*> glyphs;
        // Pen position of each glyph relative to x (the glyph's image starts xoffset further on).
        std::vector<float> xPositions;
        // Byte offset of each glyph's character in the text given to setText.
        std::vector<int> sourceIndices;
        float x = 0;      // of the run's first pen position
        float y = 0;      // of the line's baseline
        float width = 0;  // from x to the right edge of the last visible glyph
        int line = 0;
        Color color;
    };

    std::vector<GlyphRun> runs;
    float width = 0;   // of the widest line
    float height = 0;  // cap height plus one line height per line after the first
    int lines = 0;

    GlyphLayout() = default;
    GlyphLayout(const BitmapFont& font, std::string_view text);
    GlyphLayout(const BitmapFont& font, std::string_view text, const Color& color, float targetWidth, int halign,
                bool wrap, std::optional<std::string_view> truncate = std::nullopt);

    void setText(const BitmapFont& font, std::string_view text);
    // halign: Align::left, Align::center or Align::right (other bits ignored), applied within
    // targetWidth. wrap breaks lines longer than targetWidth at spaces (a word longer than the line
    // breaks inside). With truncate, wrap is off and a line longer than targetWidth is cut and ends
    // with the truncate text ("..."; empty to cut only).
    void setText(const BitmapFont& font, std::string_view text, const Color& color, float targetWidth, int halign,
                 bool wrap, std::optional<std::string_view> truncate = std::nullopt);
    void reset();

    int glyphCount() const;
};

}  // namespace gdx
