/*
 * Supplies what file and folder monitors share: choosing the monitor kind for a path, finding a
 * child by its file name, and closing a change pass. Since update() resets the marks, callers read
 * the modification after check() and before update().
 */
#include "tarvox/filesystemmonitor/SimpleMonitor.hpp"

#include <algorithm>

#include "tarvox/filesystemmonitor/SimpleDirectoryMonitor.hpp"
#include "tarvox/filesystemmonitor/SimpleFileMonitor.hpp"

namespace tarvox::filesystemmonitor {

std::shared_ptr<SimpleMonitor> SimpleMonitor::createMonitor(const gdx::FileHandle& handle) {
    if (handle.isDirectory()) return std::make_shared<SimpleDirectoryMonitor>(handle);
    return std::make_shared<SimpleFileMonitor>(handle);
}

std::optional<gdx::FileHandle> SimpleMonitor::getChildHandle(std::string_view name) const {
    for (const auto& m : monitors)
        if (m->getHandle().name() == name) return m->getHandle();
    return std::nullopt;
}

void SimpleMonitor::update() {
    // Removed children go first, because update() resets a monitor to NONE and would wipe the mark
    // that tells them apart.
    monitors.erase(std::remove_if(monitors.begin(), monitors.end(),
                                  [](const auto& m) { return m->getModification() == Modification::REMOVED; }),
                   monitors.end());
    for (const auto& m : monitors) m->update();
    modification = Modification::NONE;
}

const char* toString(SimpleMonitor::Modification m) {
    switch (m) {
        case SimpleMonitor::Modification::NONE: return "NONE";
        case SimpleMonitor::Modification::NEW: return "NEW";
        case SimpleMonitor::Modification::REMOVED: return "REMOVED";
        case SimpleMonitor::Modification::EDITED: return "EDITED";
    }
    return "?";
}

}  // namespace tarvox::filesystemmonitor
