/*
 * Builds textures and named regions from parsed atlas data and hands out sprites and nine-patches
 * made from them. The constructor first makes one texture per page, then adds the regions, which
 * find their texture by page number. Lookups scan the regions in the order they were added, and
 * the create methods build on those lookups. Found regions are returned as pointers into regions_,
 * a deque, so adding more regions leaves earlier pointers valid.
 */
#include "gdx/graphics/g2d/TextureAtlas.hpp"

#include <algorithm>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/NinePatch.hpp"
#include "gdx/graphics/g2d/Sprite.hpp"

namespace gdx {

namespace {
constexpr std::string_view kTag = "TextureAtlas";
}

std::shared_ptr<Texture> TextureAtlas::loadPageTexture(const TextureAtlasData::Page& page) {
    auto texture = Texture::load(page.path, page.minFilter, page.magFilter);
    if (texture) texture->setWrap(page.uWrap, page.vWrap);
    return texture;
}

std::shared_ptr<Texture> TextureAtlas::headlessPageTexture(const TextureAtlasData::Page& page) {
    // A page without a size line has width and height 0, so each side is raised to at least 1.
    return std::make_shared<Texture>(std::max(1, page.width), std::max(1, page.height));
}

TextureAtlas::TextureAtlas(const TextureAtlasData& data, const PageLoader& loader) {
    textures_.reserve(data.pages.size());
    for (const auto& page : data.pages) {
        std::shared_ptr<Texture> texture = loader ? loader(page) : loadPageTexture(page);
        if (!texture) {
            Log::error(kTag, "no texture for page " + page.path + "; its regions stay blank");
            texture = headlessPageTexture(page);
        }
        textures_.push_back(std::move(texture));
    }
    for (const auto& r : data.regions) {
        if (r.page < 0 || static_cast<size_t>(r.page) >= textures_.size()) continue;
        // A region stored rotated takes up its height across the page and its width down it: one
        // of 30 by 10 covers 10 by 30 pixels. packedWidth and packedHeight below keep the upright
        // 30 by 10.
        const int onPageW = r.rotate ? r.height : r.width;
        const int onPageH = r.rotate ? r.width : r.height;
        AtlasRegion& region = addRegion(r.name, textures_[static_cast<size_t>(r.page)], r.left, r.top, onPageW, onPageH);
        region.index = r.index;
        region.offsetX = r.offsetX;
        region.offsetY = r.offsetY;
        region.packedWidth = r.width;
        region.packedHeight = r.height;
        region.originalWidth = r.originalWidth;
        region.originalHeight = r.originalHeight;
        region.rotate = r.rotate;
        region.degrees = r.degrees;
        region.splits = r.splits;
        region.pads = r.pads;
        region.values = r.values;
    }
}

std::unique_ptr<TextureAtlas> TextureAtlas::load(const std::string& atlasPath, std::string* error) {
    std::string message;
    auto data = TextureAtlasData::read(atlasPath, &message);
    if (!data) {
        Log::error(kTag, message);
        if (error) *error = message;
        return nullptr;
    }
    return std::make_unique<TextureAtlas>(*data);
}

AtlasRegion& TextureAtlas::addRegion(std::string name, std::shared_ptr<Texture> texture, int x, int y, int width,
                                     int height) {
    // The texture is not entered in textures_, so getTextures() lists only what the constructor
    // loaded.
    regions_.emplace_back(std::move(texture), x, y, width, height);
    regions_.back().name = std::move(name);
    return regions_.back();
}

const AtlasRegion* TextureAtlas::findRegion(std::string_view name) const {
    for (const auto& r : regions_)
        if (r.name == name) return &r;
    return nullptr;
}

const AtlasRegion* TextureAtlas::findRegion(std::string_view name, int index) const {
    for (const auto& r : regions_)
        if (r.index == index && r.name == name) return &r;
    return nullptr;
}

std::vector<const AtlasRegion*> TextureAtlas::findRegions(std::string_view name) const {
    std::vector<const AtlasRegion*> found;
    for (const auto& r : regions_)
        if (r.name == name) found.push_back(&r);
    // Regions without a frame number have index -1 and so come first: indices 2, -1, 0 are
    // returned as -1, 0, 2.
    std::stable_sort(found.begin(), found.end(),
                     [](const AtlasRegion* a, const AtlasRegion* b) { return a->index < b->index; });
    return found;
}

namespace {
std::unique_ptr<Sprite> spriteFor(const AtlasRegion& region) {
    auto sprite = std::make_unique<Sprite>(region);
    if (region.rotate) sprite->rotate90(true);
    // The Sprite constructor took the size on the page, 10 by 30 for a rotated 30 by 10 region,
    // and centred the origin at (5, 15). Size and then origin are set again, giving (15, 5). The
    // stripped whitespace offsets are not applied.
    sprite->setSize(static_cast<float>(region.packedWidth), static_cast<float>(region.packedHeight));
    sprite->setOriginCenter();
    return sprite;
}
}  // namespace

std::unique_ptr<Sprite> TextureAtlas::createSprite(std::string_view name) const {
    const AtlasRegion* region = findRegion(name);
    return region ? spriteFor(*region) : nullptr;
}

std::unique_ptr<Sprite> TextureAtlas::createSprite(std::string_view name, int index) const {
    const AtlasRegion* region = findRegion(name, index);
    return region ? spriteFor(*region) : nullptr;
}

std::vector<Sprite> TextureAtlas::createSprites(std::string_view name) const {
    std::vector<Sprite> sprites;
    for (const AtlasRegion* region : findRegions(name)) sprites.push_back(*spriteFor(*region));
    return sprites;
}

std::unique_ptr<NinePatch> TextureAtlas::createNinePatch(std::string_view name) const {
    const AtlasRegion* region = findRegion(name);
    if (!region) {
        Log::error(kTag, "no region named " + std::string(name));
        return nullptr;
    }
    // The count is checked because s[0] to s[3] are read below, and a region without a split line
    // has an empty list.
    if (region->splits.size() != 4) {
        Log::error(kTag, "region " + std::string(name) + " has no nine-patch splits");
        return nullptr;
    }
    const auto& s = region->splits;
    auto patch = std::make_unique<NinePatch>(*region, s[0], s[1], s[2], s[3]);
    if (region->pads.size() == 4) {
        const auto& p = region->pads;
        patch->setPadding(static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]),
                          static_cast<float>(p[3]));
    }
    return patch;
}

// Only the texture list is emptied; regions_ stays, so pointers from findRegion() still point at
// live regions.
void TextureAtlas::dispose() { textures_.clear(); }

}  // namespace gdx
