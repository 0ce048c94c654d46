#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gdx/graphics/g2d/AtlasRegion.hpp"
#include "gdx/graphics/g2d/NinePatch.hpp"
#include "gdx/graphics/g2d/Sprite.hpp"
#include "gdx/graphics/g2d/TextureAtlasData.hpp"

namespace gdx {

// Named regions on a set of page textures. Build it from parsed TextureAtlasData with a page loader
// (render thread: the default loader decodes and uploads the page image), or load a file at once.
class TextureAtlas {
public:
    using PageLoader = std::function<std::shared_ptr<Texture>(const TextureAtlasData::Page&)>;

    TextureAtlas() = default;
    // An empty loader means loadPageTexture. A page the loader cannot give becomes a blank stand-in
    // of the page's size (logged), so its regions keep their sizes.
    explicit TextureAtlas(const TextureAtlasData& data, const PageLoader& loader = {});
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Reads, parses and loads an atlas file; nullptr (and the reason in error, and in the log) when
    // the file is missing or malformed.
    static std::unique_ptr<TextureAtlas> load(const std::string& atlasPath, std::string* error = nullptr);

    // The default page loader: the page image with its filters and wraps (needs a GL context).
    static std::shared_ptr<Texture> loadPageTexture(const TextureAtlasData::Page& page);
    // A page loader for headless use: a texture of the page's size without pixels.
    static std::shared_ptr<Texture> headlessPageTexture(const TextureAtlasData::Page& page);

    // Adds a region (for atlases built in code).
    AtlasRegion& addRegion(std::string name, std::shared_ptr<Texture> texture, int x, int y, int width, int height);

    // The first region of that name, or nullptr.
    const AtlasRegion* findRegion(std::string_view name) const;
    // The region of that name and index, or nullptr.
    const AtlasRegion* findRegion(std::string_view name, int index) const;
    // Every region of that name, sorted by index (file order among equal indices).
    std::vector<const AtlasRegion*> findRegions(std::string_view name) const;
    const std::deque<AtlasRegion>& getRegions() const { return regions_; }
    const std::vector<std::shared_ptr<Texture>>& getTextures() const { return textures_; }

    // A sprite sized to the region's packed size (turned upright when stored rotated); nullptr when
    // no region has that name.
    std::unique_ptr<Sprite> createSprite(std::string_view name) const;
    std::unique_ptr<Sprite> createSprite(std::string_view name, int index) const;
    std::vector<Sprite> createSprites(std::string_view name) const;
    // A nine-patch from the region's splits and pads; nullptr (logged) when the region is missing
    // or has no splits.
    std::unique_ptr<NinePatch> createNinePatch(std::string_view name) const;

    // Releases the page textures (regions keep them alive while still referenced elsewhere).
    void dispose();

private:
    std::vector<std::shared_ptr<Texture>> textures_;
    std::deque<AtlasRegion> regions_;
};

}  // namespace gdx
