#pragma once

#include "gdx/assets/FileHandleResolver.hpp"

namespace gdx {

// Asset names are file paths as they stand.
class AbsoluteFileHandleResolver : public FileHandleResolver {
public:
    std::string resolve(const std::string& fileName) const override { return fileName; }
};

}  // namespace gdx
