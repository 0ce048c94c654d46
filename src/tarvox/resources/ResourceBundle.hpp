#pragma once

#include <memory>

#include "gdx/core/FileHandle.hpp"
#include "tarvox/app/assets/IAssets.hpp"

namespace tarvox::resources {

// The asset facade with the texture and font folders, as one record.
class ResourceBundle {
public:
    ResourceBundle() = default;

    std::shared_ptr<app::assets::IAssets> assets;
    gdx::FileHandle textures;
    gdx::FileHandle fonts;
};

}  // namespace tarvox::resources
