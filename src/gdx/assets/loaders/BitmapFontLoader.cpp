/*
 * Loads a font in two steps. readData parses the font file and declares one texture dependency per
 * page; createAsset then fetches those textures and builds the font from them. Both steps form a
 * page's asset name as request.folder() + page, and the two must stay identical or the lookup
 * misses.
 */
#include "gdx/assets/loaders/BitmapFontLoader.hpp"

#include <stdexcept>

#include "gdx/assets/AssetManager.hpp"

namespace gdx {

std::shared_ptr<BitmapFontData> BitmapFontLoader::readData(const AssetLoadRequest& request,
                                                           std::vector<AssetDescriptor>& dependencies) {
    std::string error;
    auto data = BitmapFontData::read(request.path, &error);
    if (!data) throw std::runtime_error(error.empty() ? "cannot read " + request.path : error);
    for (const auto& page : data->pageFiles) {
        dependencies.push_back(AssetDescriptor::of<Texture>(request.folder() + page));
    }
    return std::make_shared<BitmapFontData>(std::move(*data));
}

std::shared_ptr<BitmapFont> BitmapFontLoader::createAsset(AssetManager& manager, const AssetLoadRequest& request,
                                                          std::shared_ptr<BitmapFontData> data) {
    std::vector<TextureRegion> pages;
    for (const auto& page : data->pageFiles) {
        auto texture = manager.get<Texture>(request.folder() + page);
        if (!texture) throw std::runtime_error("the font page " + page + " is not loaded");
        // Regions follow the order of pageFiles, so region 0 belongs to the first page listed.
        pages.emplace_back(texture);
    }
    return std::make_shared<BitmapFont>(std::move(*data), std::move(pages));
}

}  // namespace gdx
