/*
 * Maps asset kinds to printable names and to the class they are loaded under. Six classes are
 * fixed, while the skin's is held in a mutex-guarded slot that can be set at run time.
 */
#include "tarvox/app/assets/AssetType.hpp"

#include <atomic>
#include <mutex>
#include <optional>

#include "gdx/audio/Music.hpp"
#include "gdx/audio/Sound.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"

namespace tarvox::app::assets {
namespace {

// Local to this file, so no loader elsewhere can be registered under it.
struct UnregisteredSkin {};

struct SkinSlot {
    std::mutex mutex;
    // Optional because std::type_index has no default value to stand for "not set".
    std::optional<std::type_index> type;
};

SkinSlot& skinSlot() {
    // Created on first use, so it is ready even for a call made during static initialisation.
    static SkinSlot slot;
    return slot;
}

}  // namespace

std::string_view name(AssetType type) {
    switch (type) {
        case AssetType::BITMAP_FONT: return "BITMAP_FONT";
        case AssetType::TEXTURE: return "TEXTURE";
        case AssetType::TEXTURE_ATLAS: return "TEXTURE_ATLAS";
        case AssetType::SOUND: return "SOUND";
        case AssetType::MUSIC: return "MUSIC";
        case AssetType::SKIN: return "SKIN";
        case AssetType::PARTICLE: return "PARTICLE";
    }
    // Reached only by a value cast from outside the enumeration.
    return "?";
}

// Affects later lookups only: a skin queued earlier was queued under the placeholder and isn't
// found under the new class.
void setSkinClass(std::type_index skinClass) {
    std::lock_guard<std::mutex> lock(skinSlot().mutex);
    skinSlot().type = skinClass;
}

std::type_index getAssetClass(AssetType type) {
    switch (type) {
        case AssetType::BITMAP_FONT: return typeid(gdx::BitmapFont);
        case AssetType::TEXTURE: return typeid(gdx::Texture);
        case AssetType::TEXTURE_ATLAS: return typeid(gdx::TextureAtlas);
        case AssetType::SOUND: return typeid(gdx::Sound);
        case AssetType::MUSIC: return typeid(gdx::Music);
        case AssetType::SKIN: {
            std::lock_guard<std::mutex> lock(skinSlot().mutex);
            return skinSlot().type.value_or(std::type_index(typeid(UnregisteredSkin)));
        }
        case AssetType::PARTICLE: return typeid(gdx::ParticleEffect);
    }
    return typeid(void);
}

}  // namespace tarvox::app::assets
