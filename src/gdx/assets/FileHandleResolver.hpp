#pragma once

#include <string>

namespace gdx {

// Turns an asset name into the path of the file to read. Called on the render thread.
class FileHandleResolver {
public:
    virtual ~FileHandleResolver() = default;
    virtual std::string resolve(const std::string& fileName) const = 0;
};

}  // namespace gdx
