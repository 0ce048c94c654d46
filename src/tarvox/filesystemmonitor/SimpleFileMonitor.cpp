/*
 * Compares a file's modification time and length with a recorded pair. check() leaves the pair
 * alone, so an edit is reported again until update() records the new values.
 */
#include "tarvox/filesystemmonitor/SimpleFileMonitor.hpp"

#include <cassert>

namespace tarvox::filesystemmonitor {

SimpleFileMonitor::SimpleFileMonitor(gdx::FileHandle h) : SimpleMonitor(std::move(h)) {
    assert(!handle.isDirectory());
    lastModifiedTime = handle.lastModified();
    lastSize = handle.length();
}

void SimpleFileMonitor::check() {
    if (!handle.exists()) {
        modification = Modification::REMOVED;
    } else if (handle.lastModified() > lastModifiedTime || handle.length() != lastSize) {
        modification = Modification::EDITED;
    } else {
        modification = Modification::NONE;
    }
}

void SimpleFileMonitor::update() {
    // A removed file has nothing to record; the folder monitor drops its child before reaching
    // this call.
    assert(handle.exists());
    modification = Modification::NONE;
    lastModifiedTime = handle.lastModified();
    lastSize = handle.length();
}

}  // namespace tarvox::filesystemmonitor
