#pragma once

#include <memory>
#include <string>

#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "tarvox/resources/ResourceManager.hpp"

namespace tarvox::resources::managers {

// Particle effects by name; the self-loading form reads each effect file with its images from the
// file's folder.
class ParticleEffectManager : public ResourceManager<gdx::ParticleEffect> {
public:
    explicit ParticleEffectManager(app::assets::IAssets* loader);

    static const std::shared_ptr<ParticleEffectManager>& NONE();

    void onLoadingCompleted() override;
    void request(const std::string& name, Monitor monitor) override;

protected:
    // A file that cannot be read is logged ("Error loading effect: " and the file) and the effect
    // loaded before stays in use.
    void reloadResource(const std::string& name, const Monitor& monitor) override;
};

}  // namespace tarvox::resources::managers
