/*
 * Gives the manager one loader for each asset type listed below. Some of these loaders rely on
 * others: fonts, effects and atlases declare Texture dependencies, and skins and effects declare
 * TextureAtlas ones. Dropping a type here therefore also breaks the assets built on it.
 */
#include "gdx/assets/loaders/DefaultAssetLoaders.hpp"

#include "gdx/assets/AssetManager.hpp"
#include "gdx/assets/loaders/BitmapFontLoader.hpp"
#include "gdx/assets/loaders/MusicLoader.hpp"
#include "gdx/assets/loaders/ParticleEffectLoader.hpp"
#include "gdx/assets/loaders/SkinLoader.hpp"
#include "gdx/assets/loaders/SoundLoader.hpp"
#include "gdx/assets/loaders/TextureAtlasLoader.hpp"
#include "gdx/assets/loaders/TextureLoader.hpp"

namespace gdx {

void registerDefaultAssetLoaders(AssetManager& manager) {
    // The explicit name replaces the default typeid(T).name(), whose text varies between
    // compilers.
    manager.setLoader<Texture>(std::make_shared<TextureLoader>(), "Texture");
    manager.setLoader<TextureAtlas>(std::make_shared<TextureAtlasLoader>(), "TextureAtlas");
    manager.setLoader<BitmapFont>(std::make_shared<BitmapFontLoader>(), "BitmapFont");
    manager.setLoader<ParticleEffect>(std::make_shared<ParticleEffectLoader>(), "ParticleEffect");
    manager.setLoader<Sound>(std::make_shared<SoundLoader>(), "Sound");
    manager.setLoader<Music>(std::make_shared<MusicLoader>(), "Music");
    manager.setLoader<Skin>(std::make_shared<SkinLoader>(), "Skin");
}

}  // namespace gdx
