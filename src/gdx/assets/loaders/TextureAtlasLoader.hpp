#pragma once

#include "gdx/assets/AssetLoader.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/graphics/g2d/TextureAtlasData.hpp"

namespace gdx {

// Texture atlases: the atlas text is parsed on the loader thread; its page images are loaded as
// texture assets it depends on (named next to the atlas file).
class TextureAtlasLoader : public TypedAssetLoader<TextureAtlas, TextureAtlasData> {
protected:
    std::shared_ptr<TextureAtlasData> readData(const AssetLoadRequest& request,
                                               std::vector<AssetDescriptor>& dependencies) override;
    std::shared_ptr<TextureAtlas> createAsset(AssetManager& manager, const AssetLoadRequest& request,
                                              std::shared_ptr<TextureAtlasData> data) override;
};

}  // namespace gdx
