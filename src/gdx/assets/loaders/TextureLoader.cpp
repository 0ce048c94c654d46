/*
 * Turns an image file into a texture in two steps: readData decodes the file into a Pixmap, and
 * createAsset builds the Texture from it, through the factory when one is set and through GL
 * otherwise. Both steps report failure by throwing.
 */
#include "gdx/assets/loaders/TextureLoader.hpp"

#include <stdexcept>

namespace gdx {

TextureLoader::Factory TextureLoader::headless() {
    return [](const Pixmap& pixmap, const Parameters&) {
        return std::make_shared<Texture>(pixmap.getWidth(), pixmap.getHeight());
    };
}

std::shared_ptr<Pixmap> TextureLoader::readData(const AssetLoadRequest& request, std::vector<AssetDescriptor>&) {
    std::unique_ptr<Pixmap> pixmap = Pixmap::fromFile(request.path);
    if (!pixmap) throw std::runtime_error("cannot read or decode the image " + request.path);
    return std::shared_ptr<Pixmap>(std::move(pixmap));
}

std::shared_ptr<Texture> TextureLoader::createAsset(AssetManager&, const AssetLoadRequest& request, std::shared_ptr<Pixmap> data) {
    static const Parameters defaults;
    const Parameters* params = request.params<Parameters>();
    if (!params) params = &defaults;
    std::shared_ptr<Texture> texture;
    if (factory_) {
        texture = factory_(*data, *params);
    } else {
        texture = std::make_shared<Texture>(*data, params->minFilter, params->magFilter);
        // A zero handle means that GL made no object; throwing here keeps such a texture from
        // being handed out as loaded.
        if (texture->glHandle() == 0) throw std::runtime_error("no GL texture could be made (no GL context?)");
        texture->setWrap(params->uWrap, params->vWrap);
    }
    return texture;
}

}  // namespace gdx
