#pragma once

#include <string>
#include <vector>

#include "tarvox/app/assets/AssetType.hpp"

namespace tarvox::app::scenes {

class ISceneSuper;

// One asset of a scene: its name (the internal path the folder layout gives) and its kind. Two
// entries are equal when both are.
struct SceneAsset {
    std::string ID;
    assets::AssetType type;

    bool operator==(const SceneAsset&) const = default;

    // The assets a scene's properties list, in this order: atlases, fonts, skins, particles,
    // sounds, musics, each list in file order, duplicates kept. A scene without properties has none.
    static std::vector<SceneAsset> collect(ISceneSuper& scene);
};

}  // namespace tarvox::app::scenes
