#pragma once

#include <string>

#include "gdx/assets/FileHandleResolver.hpp"

namespace gdx {

// Asset names are internal files: paths inside the resource archive, resolved as
// Files::internal(name) resolves them (see gdx/core/Files.hpp).
class InternalFileHandleResolver : public FileHandleResolver {
public:
    std::string resolve(const std::string& fileName) const override;
};

}  // namespace gdx
