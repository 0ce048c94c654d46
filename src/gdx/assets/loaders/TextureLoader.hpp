#pragma once

#include <functional>
#include <memory>

#include "gdx/assets/AssetLoader.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/Texture.hpp"

namespace gdx {

// Textures: the image is decoded on the loader thread, the GL texture made on the render thread.
class TextureLoader : public TypedAssetLoader<Texture, Pixmap> {
public:
    struct Parameters : AssetLoaderParameters {
        Texture::Filter minFilter = Texture::Filter::Linear;
        Texture::Filter magFilter = Texture::Filter::Linear;
        Texture::Wrap uWrap = Texture::Wrap::ClampToEdge;
        Texture::Wrap vWrap = Texture::Wrap::ClampToEdge;
    };
    // Makes the texture from the decoded image (render thread).
    using Factory = std::function<std::shared_ptr<Texture>(const Pixmap&, const Parameters&)>;

    // An empty factory uploads to GL.
    explicit TextureLoader(Factory factory = {}) : factory_(std::move(factory)) {}
    // A factory for headless use: a texture of the image's size without a GL object.
    static Factory headless();

protected:
    std::shared_ptr<Pixmap> readData(const AssetLoadRequest& request, std::vector<AssetDescriptor>& dependencies) override;
    std::shared_ptr<Texture> createAsset(AssetManager& manager, const AssetLoadRequest& request, std::shared_ptr<Pixmap> data) override;

private:
    Factory factory_;
};

}  // namespace gdx
