/*
 * Reads an atlas description and declares each page image as a texture dependency, then builds the
 * atlas once those textures can be fetched. Both steps name a page as the request's folder plus
 * page.fileName, which must stay the same for the lookup to succeed.
 */
#include "gdx/assets/loaders/TextureAtlasLoader.hpp"

#include <stdexcept>

#include "gdx/assets/AssetManager.hpp"
#include "gdx/assets/loaders/TextureLoader.hpp"

namespace gdx {

std::shared_ptr<TextureAtlasData> TextureAtlasLoader::readData(const AssetLoadRequest& request,
                                                               std::vector<AssetDescriptor>& dependencies) {
    std::string error;
    auto data = TextureAtlasData::read(request.path, &error);
    if (!data) throw std::runtime_error(error.empty() ? "cannot read " + request.path : error);
    for (const auto& page : data->pages) {
        // Each page gets its own parameters object, since pages of one atlas may differ in filter
        // and wrap.
        auto params = std::make_shared<TextureLoader::Parameters>();
        params->minFilter = page.minFilter;
        params->magFilter = page.magFilter;
        params->uWrap = page.uWrap;
        params->vWrap = page.vWrap;
        dependencies.push_back(AssetDescriptor::of<Texture>(request.folder() + page.fileName, params));
    }
    return std::make_shared<TextureAtlasData>(std::move(*data));
}

std::shared_ptr<TextureAtlas> TextureAtlasLoader::createAsset(AssetManager& manager, const AssetLoadRequest& request,
                                                              std::shared_ptr<TextureAtlasData> data) {
    const std::string folder = request.folder();
    // The callback only notes a missing page and returns null; the exception follows after the
    // constructor has finished, and the incomplete atlas is dropped.
    bool missing = false;
    auto atlas = std::make_shared<TextureAtlas>(*data, [&](const TextureAtlasData::Page& page) {
        auto texture = manager.get<Texture>(folder + page.fileName);
        if (!texture) missing = true;
        return texture;
    });
    if (missing) throw std::runtime_error("a page of the atlas is not loaded");
    return atlas;
}

}  // namespace gdx
