#pragma once

#include "gdx/assets/AssetLoader.hpp"
#include "gdx/audio/Sound.hpp"

namespace gdx {

// Sounds: read and decoded on the loader thread (silent when there is no audio device).
class SoundLoader : public TypedAssetLoader<Sound, Sound> {
protected:
    std::shared_ptr<Sound> readData(const AssetLoadRequest& request, std::vector<AssetDescriptor>& dependencies) override;
    std::shared_ptr<Sound> createAsset(AssetManager& manager, const AssetLoadRequest& request, std::shared_ptr<Sound> data) override;
};

}  // namespace gdx
