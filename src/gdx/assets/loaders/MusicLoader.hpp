#pragma once

#include <string>

#include "gdx/assets/AssetLoader.hpp"
#include "gdx/audio/Music.hpp"

namespace gdx {

// Streamed music: the file is checked on the loader thread and opened on the render thread.
class MusicLoader : public TypedAssetLoader<Music, std::string> {
protected:
    std::shared_ptr<std::string> readData(const AssetLoadRequest& request,
                                          std::vector<AssetDescriptor>& dependencies) override;
    std::shared_ptr<Music> createAsset(AssetManager& manager, const AssetLoadRequest& request,
                                       std::shared_ptr<std::string> data) override;
};

}  // namespace gdx
