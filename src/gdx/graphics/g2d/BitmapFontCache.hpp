#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gdx/core/Color.hpp"
#include "gdx/graphics/g2d/GlyphLayout.hpp"
#include "gdx/utils/Align.hpp"

namespace gdx {

class Batch;
class BitmapFont;

// Glyph quads of laid-out text, ready to draw with a batch and cheap to redraw, move and tint.
// Every glyph keeps its layout colour; tint() multiplies all of them by one colour.
class BitmapFontCache {
public:
    explicit BitmapFontCache(const BitmapFont& font);

    const BitmapFont& getFont() const { return *font_; }

    void clear();
    // Replaces the cached text (clear + add); returns the layout that was added.
    const GlyphLayout& setText(std::string_view text, float x, float y, float targetWidth = 0, int halign = Align::left,
                               bool wrap = false, std::optional<std::string_view> truncate = std::nullopt);
    const GlyphLayout& addText(std::string_view text, float x, float y, float targetWidth = 0, int halign = Align::left,
                               bool wrap = false, std::optional<std::string_view> truncate = std::nullopt);
    void setText(const GlyphLayout& layout, float x, float y);
    void addText(const GlyphLayout& layout, float x, float y);

    // Moves every cached glyph.
    void setPosition(float x, float y);
    void translate(float dx, float dy);
    float getX() const { return x_; }
    float getY() const { return y_; }

    // The colour new text without mark-up is laid out in.
    const Color& getColor() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    // Every cached glyph gets its layout colour multiplied by the tint.
    void tint(const Color& tint);
    // Every cached glyph gets this colour (mark-up colours are lost).
    void setColors(const Color& color);
    void setAlphas(float alpha);

    void draw(Batch& batch) const;
    void draw(Batch& batch, float alphaModulation) const;
    // Glyphs [start, end) in layout order, the order of GlyphLayout's runs (typewriter effects
    // reveal a growing prefix).
    void draw(Batch& batch, int start, int end) const;

    int getGlyphCount() const { return static_cast<int>(glyphs_.size()); }
    const std::vector<GlyphLayout>& getLayouts() const { return layouts_; }
    // Where glyph i is drawn (left, bottom, width, height in world units).
    struct GlyphBox {
        float x, y, width, height;
    };
    GlyphBox getGlyphBox(int index) const;

    void setUseIntegerPositions(bool integer) { integer_ = integer; }
    bool usesIntegerPositions() const { return integer_; }

private:
    struct CachedGlyph {
        int page;
        bool visible;  // spaces keep their place in the glyph order but draw nothing
        float vertices[20];
        Color layoutColor;
    };
    void drawRange(Batch& batch, int start, int end, const float* alpha) const;

    const BitmapFont* font_;
    std::vector<GlyphLayout> layouts_;
    std::vector<CachedGlyph> glyphs_;
    Color color_{1, 1, 1, 1};
    Color tint_{1, 1, 1, 1};
    float x_ = 0, y_ = 0;
    bool integer_ = true;
};

}  // namespace gdx
