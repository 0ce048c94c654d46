/*
 * Reads fonts from the asset facade on each get() and, in the change pass, sets their filtering
 * again; the facade must not be null.
 */
#include "tarvox/resources/managers/BasicFontManager.hpp"

namespace tarvox::resources::managers {

BasicFontManager::BasicFontManager(app::assets::IAssets* assets, gdx::FileHandle directory)
    : FontManager(assets), assetsDirectory(std::move(directory)) {}

BasicFontManager::Resource BasicFontManager::get(const std::string& name) {
    return loader->get<gdx::BitmapFont>(assetsDirectory.path() + "/" + name + ".fnt",
                                        app::assets::AssetType::BITMAP_FONT);
}

void BasicFontManager::reloadResource(const std::string&, const Monitor& monitor) {
    // The monitor's path serves as the facade name here, so it must match the path get() builds.
    // The modification is not looked at: unchanged fonts are treated too.
    const std::string& path = monitor->getHandle().path();
    if (!loader->isLoaded(path, app::assets::AssetType::BITMAP_FONT)) return;
    if (auto font = loader->get<gdx::BitmapFont>(path, app::assets::AssetType::BITMAP_FONT))
        setLinearFiltering(*font);
}

}  // namespace tarvox::resources::managers
