#include "gdx/assets/InternalFileHandleResolver.hpp"

#include <filesystem>
#include <mutex>

namespace gdx {
namespace {

struct RootState {
    std::mutex mutex;
    std::string root;
};

RootState& rootState() {
    static RootState s;
    return s;
}

}  // namespace

void InternalFileHandleResolver::setArchiveRoot(std::string root) {
    std::lock_guard<std::mutex> lock(rootState().mutex);
    rootState().root = std::move(root);
}

std::string InternalFileHandleResolver::archiveRoot() {
    std::lock_guard<std::mutex> lock(rootState().mutex);
    return rootState().root;
}

std::string InternalFileHandleResolver::resolve(const std::string& fileName) const {
    namespace fs = std::filesystem;
    if (fileName.empty() || fs::path(fileName).is_absolute()) return fileName;
    std::error_code ec;
    if (fs::exists(fileName, ec)) return fileName;
    const std::string root = ownRoot_ ? root_ : archiveRoot();
    if (root.empty()) return fileName;
    return (fs::path(root) / fileName).string();
}

}  // namespace gdx
