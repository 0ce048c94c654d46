#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gdx {

// The contents of a BMFont text file (.fnt): metrics, glyph rectangles on the page images and
// kerning pairs. Parsing is pure (no GL, no images), so it can run on a loader thread; BitmapFont
// attaches the page textures on the render thread.
//
// All metrics here are in font pixels at scale 1 with y up. BitmapFont's getters apply its scale.
class BitmapFontData {
public:
    struct Glyph {
        char32_t id = 0;
        int srcX = 0, srcY = 0;        // top left on the page image, pixels
        int width = 0, height = 0;
        int xoffset = 0;               // from the pen position to the image's left edge
        int yoffset = 0;               // from the baseline up to the image's bottom edge
        int xadvance = 0;
        int page = 0;
        float u = 0, v = 0, u2 = 0, v2 = 0;  // filled in when the pages are attached
    };

    std::string face;
    int size = 0;
    int padTop = 0, padRight = 0, padBottom = 0, padLeft = 0;
    float lineHeight = 0;   // distance from one baseline to the next
    float base = 0;         // from the top of a line to its baseline
    float capHeight = 0;    // from the baseline to the top of capital letters
    float ascent = 0;       // from the cap height to the top of the tallest glyph
    float descent = 0;      // from the baseline to the bottom of the lowest glyph (negative)
    float xHeight = 0;
    int scaleW = 0, scaleH = 0;  // page image size
    std::vector<std::string> pageFiles;  // as written
    std::vector<std::string> imagePaths; // resolved against the font's folder

    float scaleX = 1, scaleY = 1;
    bool markupEnabled = false;

    std::unordered_map<char32_t, Glyph> glyphs;

    // Returns nullopt for malformed text and, when error is given, a message naming the line.
    static std::optional<BitmapFontData> parse(std::string_view text, std::string_view fontDir,
                                               std::string* error = nullptr);
    static std::optional<BitmapFontData> read(const std::string& fntPath, std::string* error = nullptr);

    const Glyph* getGlyph(char32_t codePoint) const;
    Glyph* getGlyph(char32_t codePoint);
    bool hasGlyph(char32_t codePoint) const { return getGlyph(codePoint) != nullptr; }
    int getKerning(char32_t first, char32_t second) const;
    void setKerning(char32_t first, char32_t second, int amount);
    const std::unordered_map<std::uint64_t, int>& getKernings() const { return kernings_; }

    // Recomputes capHeight, ascent, descent and xHeight from the glyphs (and adds a space glyph
    // when the font has none). parse calls it; fonts built in code call it once their glyphs are in.
    void computeMetrics();

private:
    std::unordered_map<std::uint64_t, int> kernings_;
};

}  // namespace gdx
