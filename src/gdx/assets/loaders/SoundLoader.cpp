/*
 * Does all the work in readData, where Sound::load makes the finished sound; createAsset hands the
 * same object on without using manager or request.
 */
#include "gdx/assets/loaders/SoundLoader.hpp"

#include <stdexcept>

namespace gdx {

std::shared_ptr<Sound> SoundLoader::readData(const AssetLoadRequest& request, std::vector<AssetDescriptor>&) {
    std::string error;
    auto sound = Sound::load(request.path, &error);
    if (!sound) throw std::runtime_error(error);
    return sound;
}

std::shared_ptr<Sound> SoundLoader::createAsset(AssetManager&, const AssetLoadRequest&, std::shared_ptr<Sound> data) {
    return data;
}

}  // namespace gdx
