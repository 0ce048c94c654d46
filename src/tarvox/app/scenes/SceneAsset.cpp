/*
 * Turns the names in a scene's properties into typed asset entries, which the scene managers
 * compare, check for loading and unload.
 */
#include "tarvox/app/scenes/SceneAsset.hpp"

#include "tarvox/app/scenes/ISceneSuper.hpp"
#include "tarvox/app/scenes/SceneMeta.hpp"
#include "tarvox/app/scenes/SceneProperties.hpp"

namespace tarvox::app::scenes {

std::vector<SceneAsset> SceneAsset::collect(ISceneSuper& scene) {
    std::vector<SceneAsset> out;
    const SceneProperties* p = scene.getProperties();
    if (p == nullptr) return out;
    using assets::AssetType;
    // Names become full paths here, because the asset facade is asked by path and equality
    // compares path and kind; a name listed twice yields two equal entries.
    for (const auto& n : p->atlases) out.push_back({SceneMeta::atlasPath(n), AssetType::TEXTURE_ATLAS});
    for (const auto& n : p->fonts) out.push_back({SceneMeta::fontPath(n), AssetType::BITMAP_FONT});
    for (const auto& n : p->skins) out.push_back({SceneMeta::skinPath(n), AssetType::SKIN});
    for (const auto& n : p->particles) out.push_back({SceneMeta::particlePath(n), AssetType::PARTICLE});
    for (const auto& n : p->sounds) out.push_back({SceneMeta::soundPath(n), AssetType::SOUND});
    for (const auto& n : p->musics) out.push_back({SceneMeta::musicPath(n), AssetType::MUSIC});
    return out;
}

}  // namespace tarvox::app::scenes
