/*
 * Looks up each music in the asset facade by a path built from folder and name, so bg in music
 * becomes music/bg.ogg; the facade must not be null.
 */
#include "tarvox/resources/managers/BasicMusicManager.hpp"

namespace tarvox::resources::managers {

BasicMusicManager::BasicMusicManager(app::assets::IAssets* assets, gdx::FileHandle directory)
    : MusicManager(assets), assetsDirectory(std::move(directory)) {}

BasicMusicManager::Resource BasicMusicManager::get(const std::string& name) {
    return loader->get<gdx::Music>(assetsDirectory.path() + "/" + name + ".ogg", app::assets::AssetType::MUSIC);
}

}  // namespace tarvox::resources::managers
