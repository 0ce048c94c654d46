#pragma once

#include <string>

#include "gdx/assets/FileHandleResolver.hpp"

namespace gdx {

// Asset names are internal files: paths relative to the resources root, looked for in the working
// directory first and then in the resource archive folder.
class InternalFileHandleResolver : public FileHandleResolver {
public:
    InternalFileHandleResolver() = default;
    // A resolver with its own archive folder instead of the process-wide one.
    explicit InternalFileHandleResolver(std::string archiveRoot) : root_(std::move(archiveRoot)), ownRoot_(true) {}

    std::string resolve(const std::string& fileName) const override;

    // The process-wide archive folder used by resolvers without their own.
    static void setArchiveRoot(std::string root);
    static std::string archiveRoot();

private:
    std::string root_;
    bool ownRoot_ = false;
};

}  // namespace gdx
