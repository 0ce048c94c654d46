/*
 * Looks up particle effects in the asset facade by a path built from folder and name; the facade
 * must not be null.
 */
#include "tarvox/resources/managers/BasicParticleEffectManager.hpp"

namespace tarvox::resources::managers {

BasicParticleEffectManager::BasicParticleEffectManager(app::assets::IAssets* assets,
                                                       gdx::FileHandle directory)
    : ParticleEffectManager(assets), assetsDirectory(std::move(directory)) {}

BasicParticleEffectManager::Resource BasicParticleEffectManager::get(const std::string& name) {
    // The name comes without extension: fire in the folder fx is asked for as fx/fire.fx.
    return loader->get<gdx::ParticleEffect>(assetsDirectory.path() + "/" + name + ".fx",
                                            app::assets::AssetType::PARTICLE);
}

}  // namespace tarvox::resources::managers
