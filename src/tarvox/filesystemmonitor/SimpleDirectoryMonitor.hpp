#pragma once

#include "tarvox/filesystemmonitor/SimpleMonitor.hpp"

namespace tarvox::filesystemmonitor {

// Watches a folder through one child monitor per entry. The first check() reports every entry NEW
// and the folder EDITED; check() never clears a state by itself, update() does.
class SimpleDirectoryMonitor : public SimpleMonitor {
public:
    explicit SimpleDirectoryMonitor(gdx::FileHandle handle);

    void check() override;
    void update() override;

private:
    SimpleMonitor* findMonitorWithHandle(const gdx::FileHandle& h) const;
};

}  // namespace tarvox::filesystemmonitor
