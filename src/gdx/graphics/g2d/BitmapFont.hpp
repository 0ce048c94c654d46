#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gdx/core/Color.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/graphics/g2d/BitmapFontCache.hpp"
#include "gdx/graphics/g2d/BitmapFontData.hpp"
#include "gdx/graphics/g2d/GlyphLayout.hpp"
#include "gdx/utils/Align.hpp"

namespace gdx {

class Batch;
class TextureAtlas;

// A bitmap font: BMFont data plus one texture region per page. Text is UTF-8; code points the font
// has no glyph for are skipped. Drawing places the top of the first line's capital letters at y.
class BitmapFont {
public:
    using PageLoader = std::function<std::shared_ptr<Texture>(const std::string& imagePath)>;

    // pageRegions[i] holds page i (a whole texture or an atlas region).
    BitmapFont(BitmapFontData data, std::vector<TextureRegion> pageRegions);
    // A one-page font on a region (for instance the font's page packed into an atlas).
    BitmapFont(BitmapFontData data, const TextureRegion& pageRegion);
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    // Reads a .fnt file and loads its pages (GL context needed); nullptr, logged, when the file is
    // missing or malformed.
    static std::unique_ptr<BitmapFont> load(const std::string& fntPath, std::string* error = nullptr);
    // Attaches pages to parsed data through a loader (an empty loader decodes the page images).
    static std::unique_ptr<BitmapFont> load(BitmapFontData data, const PageLoader& loader = {});
    // Pages looked up in an atlas by their file names without extension (folders included, then
    // the bare name); nullptr, logged, when a page is not in the atlas.
    static std::unique_ptr<BitmapFont> fromAtlas(BitmapFontData data, const TextureAtlas& atlas);
    // A page loader for headless use: blank textures of the data's page size.
    static std::shared_ptr<Texture> headlessPage(const BitmapFontData& data);

    // Our small built-in pixel font (ASCII 32 to 126). Its metrics work without GL; its page
    // texture is made on the first draw with a current GL context.
    static std::unique_ptr<BitmapFont> createDefault();

    BitmapFontData& getData() { return data_; }
    const BitmapFontData& getData() const { return data_; }
    const std::vector<TextureRegion>& getRegions() const { return regions_; }
    const TextureRegion& getRegion(int page = 0) const;

    // Scaled metrics.
    float getLineHeight() const { return data_.lineHeight * data_.scaleY; }
    float getCapHeight() const { return data_.capHeight * data_.scaleY; }
    float getAscent() const { return data_.ascent * data_.scaleY; }
    float getDescent() const { return data_.descent * data_.scaleY; }
    float getXHeight() const { return data_.xHeight * data_.scaleY; }
    float getSpaceXadvance() const;
    float getScaleX() const { return data_.scaleX; }
    float getScaleY() const { return data_.scaleY; }
    // A zero scale is refused (logged) since it would make every layout empty.
    void setScale(float scaleXY) { setScale(scaleXY, scaleXY); }
    void setScale(float scaleX, float scaleY);

    bool hasGlyph(char32_t codePoint) const { return data_.hasGlyph(codePoint); }
    const BitmapFontData::Glyph* getGlyph(char32_t codePoint) const { return data_.getGlyph(codePoint); }

    bool isMarkupEnabled() const { return data_.markupEnabled; }
    void setMarkupEnabled(bool enabled) { data_.markupEnabled = enabled; }

    // The colour of text without mark-up colours.
    const Color& getColor() const { return cache_.getColor(); }
    void setColor(const Color& color) { cache_.setColor(color); }
    void setColor(float r, float g, float b, float a) { cache_.setColor(Color(r, g, b, a)); }

    bool usesIntegerPositions() const { return integer_; }
    void setUseIntegerPositions(bool integer) { integer_ = integer; }

    GlyphLayout draw(Batch& batch, std::string_view text, float x, float y);
    GlyphLayout draw(Batch& batch, std::string_view text, float x, float y, float targetWidth, int halign, bool wrap);
    void draw(Batch& batch, const GlyphLayout& layout, float x, float y);

    // The font's own cache (used by draw).
    BitmapFontCache& getCache() { return cache_; }
    BitmapFontCache newFontCache() const { return BitmapFontCache(*this); }

    // Makes the page textures of a font whose pages are built on first use (the default font).
    // Called by the caches before drawing; does nothing for other fonts.
    void ensurePages() const;

    void dispose();

private:
    void attachPages();

    BitmapFontData data_;
    mutable std::vector<TextureRegion> regions_;  // the default font swaps in its texture on first draw
    bool integer_ = true;
    bool builtIn_ = false;  // the default font, whose page is generated
    mutable bool pageMade_ = false;
    BitmapFontCache cache_;
};

}  // namespace gdx
