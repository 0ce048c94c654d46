#pragma once

namespace gdx {

class AssetManager;

// Registers the loaders of the platform's asset types: Texture, TextureAtlas, BitmapFont,
// ParticleEffect, Sound, Music and Skin.
void registerDefaultAssetLoaders(AssetManager& manager);

}  // namespace gdx
