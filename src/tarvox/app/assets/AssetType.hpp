#pragma once

#include <array>
#include <string_view>
#include <typeindex>

namespace tarvox::app::assets {

// The kinds of asset the facade loads, each loaded and fetched under one platform class.
enum class AssetType { BITMAP_FONT = 0, TEXTURE = 1, TEXTURE_ATLAS = 2, SOUND = 3, MUSIC = 4, SKIN = 5, PARTICLE = 6 };

// Every kind, in kind order.
inline constexpr std::array<AssetType, 7> ALL_ASSET_TYPES = {
    AssetType::BITMAP_FONT, AssetType::TEXTURE, AssetType::TEXTURE_ATLAS, AssetType::SOUND,
    AssetType::MUSIC,       AssetType::SKIN,    AssetType::PARTICLE};

inline constexpr int ordinal(AssetType type) { return static_cast<int>(type); }
std::string_view name(AssetType type);

// The platform class an asset of the kind is loaded as (gdx::BitmapFont, gdx::Texture,
// gdx::TextureAtlas, gdx::Sound, gdx::Music, the skin class, gdx::ParticleEffect).
std::type_index getAssetClass(AssetType type);

// The skin class lives with the UI toolkit; its loader registers it here (and its loader with the
// facade's asset manager). Until then skins are loaded under a placeholder class that has no loader.
void setSkinClass(std::type_index skinClass);

}  // namespace tarvox::app::assets
