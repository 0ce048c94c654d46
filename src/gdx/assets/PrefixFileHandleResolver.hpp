/*
 * Puts a fixed folder in front of asset names, except names that begin with a slash, which pass
 * through unchanged.
 */
#pragma once

#include <string>

#include "gdx/assets/FileHandleResolver.hpp"

namespace gdx {

// Asset names are paths relative to a fixed folder.
class PrefixFileHandleResolver : public FileHandleResolver {
public:
    explicit PrefixFileHandleResolver(std::string folder) : folder_(std::move(folder)) {
        // The added slash lets "data" and "a.png" join as "data/a.png"; an empty folder stays
        // empty, so names pass unchanged.
        if (!folder_.empty() && folder_.back() != '/') folder_.push_back('/');
    }
    std::string resolve(const std::string& fileName) const override {
        if (!fileName.empty() && fileName.front() == '/') return fileName;
        return folder_ + fileName;
    }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

}  // namespace gdx
