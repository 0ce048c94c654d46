/*
 * Builds bitmap fonts from glyph data plus one texture region per page, and draws text through a
 * cache owned by the font. The loading functions differ in where pages come from (image files, a
 * caller's loader, an atlas or the built-in font), but all end in the constructor, which computes
 * each glyph's texture coordinates. Drawing hands the text to the cache, which then draws to the
 * batch. Glyph coordinates are computed once, so a page replaced later must keep its size.
 */
#include "gdx/graphics/g2d/BitmapFont.hpp"

#include <SDL.h>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/DefaultFont.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"

namespace gdx {

namespace {
constexpr std::string_view kTag = "BitmapFont";
}

BitmapFont::BitmapFont(BitmapFontData data, std::vector<TextureRegion> pageRegions)
    : data_(std::move(data)), regions_(std::move(pageRegions)), cache_(*this) {
    // Runs in the body because it needs both the glyph data and the page regions already in place.
    attachPages();
}

BitmapFont::BitmapFont(BitmapFontData data, const TextureRegion& pageRegion)
    : BitmapFont(std::move(data), std::vector<TextureRegion>{pageRegion}) {}

// Glyph positions count from the page region's corner, which need not be the texture's corner when
// the page sits in an atlas. A region at x 100 in a 256 wide texture with a glyph at srcX 28,
// width 16, gives u = 128 / 256 = 0.5 and u2 = 144 / 256 = 0.5625.
void BitmapFont::attachPages() {
    for (auto& [id, g] : data_.glyphs) {
        // A glyph with no matching page, or a page with no texture, keeps the coordinates it came
        // with.
        if (g.page < 0 || static_cast<size_t>(g.page) >= regions_.size()) continue;
        const TextureRegion& region = regions_[static_cast<size_t>(g.page)];
        const auto& texture = region.getTexture();
        if (!texture) continue;
        const float invW = 1.0f / static_cast<float>(texture->getWidth());
        const float invH = 1.0f / static_cast<float>(texture->getHeight());
        const float x = static_cast<float>(region.getRegionX() + g.srcX);
        const float y = static_cast<float>(region.getRegionY() + g.srcY);
        g.u = x * invW;
        g.v = y * invH;
        g.u2 = (x + static_cast<float>(g.width)) * invW;
        g.v2 = (y + static_cast<float>(g.height)) * invH;
    }
}

// Returns a reference to a shared empty region for a bad page number, so callers need no null
// check but may find no texture in it.
const TextureRegion& BitmapFont::getRegion(int page) const {
    static const TextureRegion empty;
    if (page < 0 || static_cast<size_t>(page) >= regions_.size()) return empty;
    return regions_[static_cast<size_t>(page)];
}

std::shared_ptr<Texture> BitmapFont::headlessPage(const BitmapFontData& data) {
    // At least 1 by 1, because attachPages() divides by these sizes.
    return std::make_shared<Texture>(std::max(1, data.scaleW), std::max(1, data.scaleH));
}

// Returns null when the data cannot be read; the message is logged, and also stored when error is
// given.
std::unique_ptr<BitmapFont> BitmapFont::load(const std::string& fntPath, std::string* error) {
    std::string message;
    auto data = BitmapFontData::read(fntPath, &message);
    if (!data) {
        Log::error(kTag, message);
        if (error) *error = message;
        return nullptr;
    }
    return load(std::move(*data));
}

std::unique_ptr<BitmapFont> BitmapFont::load(BitmapFontData data, const PageLoader& loader) {
    std::vector<TextureRegion> regions;
    // Regions are added in the order of the paths, since a glyph's page number is an index into
    // this list.
    for (const std::string& path : data.imagePaths) {
        std::shared_ptr<Texture> texture = loader ? loader(path) : Texture::load(path);
        // Reached through a custom loader, as Texture::load() gives a placeholder instead of null.
        // The substitute has the size the font data states, so layout goes on working.
        if (!texture) {
            Log::error(kTag, "no texture for font page " + path);
            texture = headlessPage(data);
        }
        regions.emplace_back(std::move(texture));
    }
    return std::make_unique<BitmapFont>(std::move(data), std::move(regions));
}

// Unlike load(), a missing page gives up on the whole font and returns null.
std::unique_ptr<BitmapFont> BitmapFont::fromAtlas(BitmapFontData data, const TextureAtlas& atlas) {
    std::vector<TextureRegion> regions;
    for (const std::string& file : data.pageFiles) {
        // Tries the name without its extension, then without its folders: "fonts/title.png" is
        // looked up as "fonts/title" and then as "title".
        const size_t dot = file.find_last_of('.');
        const std::string name = dot == std::string::npos ? file : file.substr(0, dot);
        const AtlasRegion* region = atlas.findRegion(name);
        if (!region) {
            const size_t slash = name.find_last_of('/');
            if (slash != std::string::npos) region = atlas.findRegion(std::string_view(name).substr(slash + 1));
        }
        if (!region) {
            Log::error(kTag, "font page " + name + " is not in the atlas");
            return nullptr;
        }
        // Copies just the TextureRegion part of the atlas region; the texture itself is shared
        // with the atlas.
        regions.push_back(*region);
    }
    return std::make_unique<BitmapFont>(std::move(data), std::move(regions));
}

// Starts on a page without a GL object but with the real size, so the font can measure text before
// a GL context exists.
std::unique_ptr<BitmapFont> BitmapFont::createDefault() {
    BitmapFontData data = DefaultFont::data();
    auto font = std::make_unique<BitmapFont>(
        std::move(data), TextureRegion(std::make_shared<Texture>(DefaultFont::pageWidth(), DefaultFont::pageHeight())));
    // Must be set before ensurePages(), which returns at once for other fonts.
    font->builtIn_ = true;
    font->ensurePages();
    return font;
}

// Swaps in the real page of the built-in font once a GL context is current. Without a context
// nothing is marked, so a later call tries again.
void BitmapFont::ensurePages() const {
    if (!builtIn_ || pageMade_ || regions_.empty()) return;
    if (SDL_GL_GetCurrentContext() == nullptr) return;
    // Set before the attempt, so a failed creation is not repeated on every call.
    pageMade_ = true;
    auto made = DefaultFont::createTexture();
    if (!made) return;
    // Same size as the stand-in, so the glyph coordinates stay valid.
    regions_.front().setTexture(std::move(made));
}

// Gives 0 for a font that has no space glyph.
float BitmapFont::getSpaceXadvance() const {
    const BitmapFontData::Glyph* space = data_.getGlyph(U' ');
    return space ? static_cast<float>(space->xadvance) * data_.scaleX : 0.0f;
}

// If either value is 0 neither is applied, so the two scales change together or not at all.
void BitmapFont::setScale(float scaleX, float scaleY) {
    if (scaleX == 0 || scaleY == 0) {
        Log::error(kTag, "a font scale of 0 is not allowed; the scale stays as it was");
        return;
    }
    data_.scaleX = scaleX;
    data_.scaleY = scaleY;
}

GlyphLayout BitmapFont::draw(Batch& batch, std::string_view text, float x, float y) {
    return draw(batch, text, x, y, 0, Align::left, false);
}

GlyphLayout BitmapFont::draw(Batch& batch, std::string_view text, float x, float y, float targetWidth, int halign,
                             bool wrap) {
    // Passed on before setText(), so the text is laid out with the font's current setting.
    cache_.setUseIntegerPositions(integer_);
    const GlyphLayout& layout = cache_.setText(text, x, y, targetWidth, halign, wrap);
    cache_.draw(batch);
    // Returned by value, so the caller's layout is a copy that does not change when the cache
    // takes its next text.
    return layout;
}

void BitmapFont::draw(Batch& batch, const GlyphLayout& layout, float x, float y) {
    cache_.setUseIntegerPositions(integer_);
    cache_.setText(layout, x, y);
    cache_.draw(batch);
}

// Gives up the font's share of each texture, which is freed once no other owner, such as an atlas,
// holds it. The regions stay in the list without a texture, and SpriteBatch skips drawing such
// regions.
void BitmapFont::dispose() {
    for (auto& region : regions_) region.setTexture(nullptr);
}

}  // namespace gdx
