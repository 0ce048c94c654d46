#pragma once

#include <memory>

#include "gdx/core/FileHandle.hpp"
#include "tarvox/app/assets/IAssets.hpp"

namespace tarvox::resources {

// The asset facade with the texture and font folders, as one record.
class ResourceBundle {
public:
    ResourceBundle() = default;

    app::assets::IAssets* assets = nullptr;
    gdx::FileHandle textures;
    gdx::FileHandle fonts;
};

}  // namespace tarvox::resources
