/*
 * Looks up sounds in the asset facade, one by its path or all that are loaded; the facade must not
 * be null.
 */
#include "tarvox/resources/managers/BasicSoundManager.hpp"

namespace tarvox::resources::managers {

BasicSoundManager::BasicSoundManager(app::assets::IAssets* assets, gdx::FileHandle directory)
    : SoundManager(assets), assetsDirectory(std::move(directory)) {}

BasicSoundManager::Resource BasicSoundManager::get(const std::string& name) {
    return loader->get<gdx::Sound>(assetsDirectory.path() + "/" + name + ".ogg", app::assets::AssetType::SOUND);
}

std::vector<std::shared_ptr<gdx::Sound>> BasicSoundManager::getAllSounds() {
    std::vector<std::shared_ptr<gdx::Sound>> out;
    // The cast is unchecked and relies on the facade listing only gdx::Sound objects under SOUND.
    // The pointers returned share ownership with the facade's.
    for (const auto& sound : loader->getAll(app::assets::AssetType::SOUND))
        out.push_back(std::static_pointer_cast<gdx::Sound>(sound));
    return out;
}

}  // namespace tarvox::resources::managers
