/*
 * Turns laid-out text into textured quads, keeps them, and hands them to a batch. Text enters
 * through setText or addText, which store four finished vertices per glyph: position, packed
 * colour, texture coordinates. Later moves and colour changes edit those vertices in place, so
 * nothing is laid out again. The unpacked layout colours and the current tint are kept beside them
 * as the source for repacking. The draw calls all end in drawRange, which groups neighbouring
 * glyphs by page.
 */
#include "gdx/graphics/g2d/BitmapFontCache.hpp"

#include <algorithm>
#include <cmath>

#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"

namespace gdx {

// Only a pointer to the font is kept, so the font must outlive the cache. The integer setting is
// copied once, here.
BitmapFontCache::BitmapFontCache(const BitmapFont& font) : font_(&font), integer_(font.usesIntegerPositions()) {}

void BitmapFontCache::clear() {
    layouts_.clear();
    glyphs_.clear();
    x_ = 0;
    y_ = 0;
    // The tint returns to white, but color_ stays, so text added after a clear still uses it.
    tint_ = Color(1, 1, 1, 1);
}

const GlyphLayout& BitmapFontCache::setText(std::string_view text, float x, float y, float targetWidth, int halign,
                                            bool wrap, std::optional<std::string_view> truncate) {
    clear();
    return addText(text, x, y, targetWidth, halign, wrap, truncate);
}

const GlyphLayout& BitmapFontCache::addText(std::string_view text, float x, float y, float targetWidth, int halign,
                                            bool wrap, std::optional<std::string_view> truncate) {
    GlyphLayout layout(*font_, text, color_, targetWidth, halign, wrap, truncate);
    addText(layout, x, y);
    return layouts_.back();
}

void BitmapFontCache::setText(const GlyphLayout& layout, float x, float y) {
    clear();
    addText(layout, x, y);
}

void BitmapFontCache::addText(const GlyphLayout& layout, float x, float y) {
    const BitmapFontData& data = font_->getData();
    const float sx = data.scaleX, sy = data.scaleY;
    for (const auto& run : layout.runs) {
        for (size_t k = 0; k < run.glyphs.size(); ++k) {
            const BitmapFontData::Glyph& g = *run.glyphs[k];
            float gx = x + run.x + run.xPositions[k] + static_cast<float>(g.xoffset) * sx;
            float gy = y + run.y + static_cast<float>(g.yoffset) * sy;
            // Only the lower left corner is rounded; the far corner is derived from it, so the
            // quad keeps its scaled size. With x 10.6 and width 7.5 it spans 11 to 18.5.
            if (integer_) {
                gx = std::round(gx);
                gy = std::round(gy);
            }
            const float gx2 = gx + static_cast<float>(g.width) * sx;
            const float gy2 = gy + static_cast<float>(g.height) * sy;
            CachedGlyph c{};
            c.page = g.page;
            c.visible = g.width > 0 && g.height > 0;
            c.layoutColor = run.color;
            const float packed = run.color.toFloatBits();
            // Lower left, upper left, upper right, lower right, with v2 on the bottom edge.
            // getGlyphBox relies on this order.
            const float corners[4][4] = {{gx, gy, g.u, g.v2}, {gx, gy2, g.u, g.v}, {gx2, gy2, g.u2, g.v}, {gx2, gy, g.u2, g.v2}};
            for (int i = 0; i < 4; ++i) {
                c.vertices[i * 5 + 0] = corners[i][0];
                c.vertices[i * 5 + 1] = corners[i][1];
                c.vertices[i * 5 + 2] = packed;
                c.vertices[i * 5 + 3] = corners[i][2];
                c.vertices[i * 5 + 4] = corners[i][3];
            }
            glyphs_.push_back(c);
        }
    }
    layouts_.push_back(layout);
    // The new quads carry their plain layout colour, so a tint already in force is applied again.
    if (tint_ != Color(1, 1, 1, 1)) tint(tint_);
}

// x_ and y_ hold the movement since the last clear, not the coordinates given to addText: text set
// at x 100 starts at 110 after setPosition(10, 0).
void BitmapFontCache::setPosition(float x, float y) { translate(x - x_, y - y_); }

void BitmapFontCache::translate(float dx, float dy) {
    if (dx == 0 && dy == 0) return;
    x_ += dx;
    y_ += dy;
    for (auto& g : glyphs_)
        for (int i = 0; i < 4; ++i) {
            g.vertices[i * 5] += dx;
            g.vertices[i * 5 + 1] += dy;
        }
}

void BitmapFontCache::tint(const Color& tint) {
    tint_ = tint;
    for (auto& g : glyphs_) {
        // Starting from the layout colour keeps repeated tints from piling up.
        Color c = g.layoutColor;
        c.mul(tint);
        const float packed = c.toFloatBits();
        for (int i = 0; i < 4; ++i) g.vertices[i * 5 + 2] = packed;
    }
}

void BitmapFontCache::setColors(const Color& color) {
    for (auto& g : glyphs_) {
        g.layoutColor = color;
        const float packed = color.toFloatBits();
        for (int i = 0; i < 4; ++i) g.vertices[i * 5 + 2] = packed;
    }
    tint_ = Color(1, 1, 1, 1);
}

void BitmapFontCache::setAlphas(float alpha) {
    for (auto& g : glyphs_) {
        g.layoutColor.a = alpha;
        // The new alpha is still multiplied by the tint: 0.5 under a tint alpha of 0.5 gives 0.25.
        Color c = g.layoutColor;
        c.mul(tint_);
        const float packed = c.toFloatBits();
        for (int i = 0; i < 4; ++i) g.vertices[i * 5 + 2] = packed;
    }
}

BitmapFontCache::GlyphBox BitmapFontCache::getGlyphBox(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= glyphs_.size()) return {0, 0, 0, 0};
    const float* v = glyphs_[static_cast<size_t>(index)].vertices;
    return {v[0], v[1], v[10] - v[0], v[11] - v[1]};
}

void BitmapFontCache::drawRange(Batch& batch, int start, int end, const float* alpha) const {
    // Must run before the regions are read, since it can replace them for the built-in font.
    font_->ensurePages();
    start = std::max(start, 0);
    end = std::min(end, static_cast<int>(glyphs_.size()));
    if (start >= end) return;
    const auto& regions = font_->getRegions();
    // Consecutive glyphs on one page go to the batch together.
    std::vector<float> buffer;
    int page = -1;
    auto flush = [&] {
        // Glyphs whose page has no region or texture are dropped. The starting page of -1 makes
        // the first flush draw nothing.
        if (page >= 0 && static_cast<size_t>(page) < regions.size() && regions[static_cast<size_t>(page)].getTexture() &&
            !buffer.empty())
            batch.draw(*regions[static_cast<size_t>(page)].getTexture(), buffer.data(), static_cast<int>(buffer.size()));
        buffer.clear();
    };
    for (int i = start; i < end; ++i) {
        const CachedGlyph& g = glyphs_[static_cast<size_t>(i)];
        // Skipping before the page check means a space never splits a group.
        if (!g.visible) continue;
        if (g.page != page) {
            flush();
            page = g.page;
        }
        const size_t at = buffer.size();
        buffer.insert(buffer.end(), g.vertices, g.vertices + 20);
        if (alpha) {
            Color c = g.layoutColor;
            c.mul(tint_);
            c.a *= *alpha;
            const float packed = c.toFloatBits();
            for (int k = 0; k < 4; ++k) buffer[at + static_cast<size_t>(k) * 5 + 2] = packed;
        }
    }
    flush();
}

void BitmapFontCache::draw(Batch& batch) const { drawRange(batch, 0, getGlyphCount(), nullptr); }

void BitmapFontCache::draw(Batch& batch, float alphaModulation) const {
    drawRange(batch, 0, getGlyphCount(), &alphaModulation);
}

void BitmapFontCache::draw(Batch& batch, int start, int end) const { drawRange(batch, start, end, nullptr); }

}  // namespace gdx
