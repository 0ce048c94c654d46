/*
 * Maps an asset name to a path string by way of Files::internal.
 */
#include "gdx/assets/InternalFileHandleResolver.hpp"

#include "gdx/core/Files.hpp"

namespace gdx {

std::string InternalFileHandleResolver::resolve(const std::string& fileName) const {
    return Files::internal(fileName).file().string();
}

}  // namespace gdx
