/*
 * Declares a particle effect manager that leaves loading to the asset facade: get() asks it
 * directly, and the registering and reloading steps are empty.
 */
#pragma once

#include "tarvox/resources/managers/ParticleEffectManager.hpp"

namespace tarvox::resources::managers {

// A scene's particle effects: read through the asset facade as <folder>/<name>.fx.
class BasicParticleEffectManager : public ParticleEffectManager {
public:
    BasicParticleEffectManager(app::assets::IAssets* loader, gdx::FileHandle assetsDirectory);

    Resource get(const std::string& name) override;
    void onLoadingCompleted() override {}
    // With no name registered here, observe() adds no observer and the change pass has nothing to
    // walk.
    void request(const std::string&, Monitor) override {}
    const gdx::FileHandle& getAssetsDirectory() const { return assetsDirectory; }

protected:
    void reloadResource(const std::string&, const Monitor&) override {}

private:
    gdx::FileHandle assetsDirectory;
};

}  // namespace tarvox::resources::managers
