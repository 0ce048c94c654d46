/*
 * Turns an atlas name into a facade path and asks the facade on every get(), storing nothing in
 * the resource map; the facade must not be null.
 */
#include "tarvox/resources/managers/BasicAtlasManager.hpp"

namespace tarvox::resources::managers {

BasicAtlasManager::BasicAtlasManager(app::assets::IAssets* assets, gdx::FileHandle textures,
                                     gdx::FileHandle skins, std::string defaultSkin)
    : AtlasManager(assets),
      assetsDirectory(std::move(textures)),
      skinsDirectory(std::move(skins)),
      defaultSkinName(std::move(defaultSkin)) {}

std::string BasicAtlasManager::getAssetID(const std::string& name) const {
    // With textures in tex and skins in skins, hero gives tex/hero/hero.atlas, and a default skin
    // named dark gives skins/dark/dark.atlas.
    const gdx::FileHandle& dir = name == defaultSkinName ? skinsDirectory : assetsDirectory;
    return dir.path() + "/" + name + "/" + name + ".atlas";
}

BasicAtlasManager::Resource BasicAtlasManager::get(const std::string& name) {
    return loader->get<gdx::TextureAtlas>(getAssetID(name), app::assets::AssetType::TEXTURE_ATLAS);
}

}  // namespace tarvox::resources::managers
