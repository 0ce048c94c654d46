/*
 * Checks the file in readData but passes on only its path; Music::load opens it in createAsset, so
 * loading can still fail there.
 */
#include "gdx/assets/loaders/MusicLoader.hpp"

#include <filesystem>
#include <stdexcept>

namespace gdx {

std::shared_ptr<std::string> MusicLoader::readData(const AssetLoadRequest& request, std::vector<AssetDescriptor>&) {
    std::error_code ec;
    // With ec, a file system error yields false instead of throwing its own exception.
    if (!std::filesystem::is_regular_file(request.path, ec)) throw std::runtime_error("cannot read " + request.path);
    return std::make_shared<std::string>(request.path);
}

std::shared_ptr<Music> MusicLoader::createAsset(AssetManager&, const AssetLoadRequest&, std::shared_ptr<std::string> data) {
    std::string error;
    auto music = Music::load(*data, &error);
    if (!music) throw std::runtime_error(error);
    return music;
}

}  // namespace gdx
