#pragma once

#include <string>

#include "gdx/assets/AssetLoader.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"

namespace gdx {

// Particle effects: the effect text is read on the loader thread. Its images are texture assets in
// the effect's folder (or imagesFolder), or regions of an atlas asset when atlasFile is given.
class ParticleEffectLoader : public TypedAssetLoader<ParticleEffect, ParticleEffect> {
public:
    struct Parameters : AssetLoaderParameters {
        std::string atlasFile;    // take the images from this atlas asset
        std::string atlasPrefix;  // region names are prefix + image name without extension
        std::string imagesFolder; // otherwise this folder ("" = the effect's own)
    };

protected:
    std::shared_ptr<ParticleEffect> readData(const AssetLoadRequest& request,
                                             std::vector<AssetDescriptor>& dependencies) override;
    std::shared_ptr<ParticleEffect> createAsset(AssetManager& manager, const AssetLoadRequest& request,
                                                std::shared_ptr<ParticleEffect> data) override;
};

}  // namespace gdx
