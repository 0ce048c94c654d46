#pragma once

#include <cstdint>

#include "tarvox/filesystemmonitor/SimpleMonitor.hpp"

namespace tarvox::filesystemmonitor {

// Watches one file by its modification time (milliseconds) and its length.
class SimpleFileMonitor : public SimpleMonitor {
public:
    explicit SimpleFileMonitor(gdx::FileHandle handle);

    // REMOVED when the file is gone; EDITED when it is newer than recorded or its length changed;
    // otherwise NONE (a file whose time went back with the same length counts as unchanged).
    void check() override;
    void update() override;

    std::int64_t getLastModifiedTime() const { return lastModifiedTime; }
    std::int64_t getLastSize() const { return lastSize; }

private:
    std::int64_t lastModifiedTime = 0;
    std::int64_t lastSize = 0;
};

}  // namespace tarvox::filesystemmonitor
