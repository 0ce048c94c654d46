#pragma once

#include <string>

#include "gdx/assets/AssetLoader.hpp"
#include "gdx/assets/AssetLoaderParameters.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"

namespace gdx {

// Skins from skin JSON files. The skin's atlas (the file named like the JSON file with ".atlas",
// when it exists, or the one the parameters name) is loaded as an asset the skin depends on; the
// JSON is read and parsed on the loader thread and turned into the skin (fonts included) on the
// render thread. A missing or malformed file, or a bad reference in it, fails the skin with the
// reader's message.
class SkinLoader : public AssetLoader {
public:
    struct Parameters : AssetLoaderParameters {
        std::string atlasName;  // asset name of the atlas; empty: next to the JSON file
    };

    std::shared_ptr<void> read(const AssetLoadRequest& request, std::vector<AssetDescriptor>& dependencies) override;
    std::shared_ptr<void> create(AssetManager& manager, const AssetLoadRequest& request,
                                 std::shared_ptr<void> data) override;
};

}  // namespace gdx
