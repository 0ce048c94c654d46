#pragma once

#include "gdx/assets/AssetLoader.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/BitmapFontData.hpp"

namespace gdx {

// Bitmap fonts (BMFont text): parsed on the loader thread; the page images are texture assets the
// font depends on (named next to the font file).
class BitmapFontLoader : public TypedAssetLoader<BitmapFont, BitmapFontData> {
protected:
    std::shared_ptr<BitmapFontData> readData(const AssetLoadRequest& request,
                                             std::vector<AssetDescriptor>& dependencies) override;
    std::shared_ptr<BitmapFont> createAsset(AssetManager& manager, const AssetLoadRequest& request,
                                            std::shared_ptr<BitmapFontData> data) override;
};

}  // namespace gdx
