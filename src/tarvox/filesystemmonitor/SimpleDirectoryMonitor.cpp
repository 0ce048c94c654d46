/*
 * Detects changes in a folder by comparing its child monitors with the current listing. check()
 * asks the known children, then adds a monitor for entries that have none; update() accepts the
 * present state as the new baseline. The monitor of a vanished entry stays, and keeps the folder
 * EDITED, until update() drops it.
 */
#include "tarvox/filesystemmonitor/SimpleDirectoryMonitor.hpp"

#include <algorithm>
#include <cassert>

namespace tarvox::filesystemmonitor {

SimpleDirectoryMonitor::SimpleDirectoryMonitor(gdx::FileHandle h) : SimpleMonitor(std::move(h)) {
    assert(handle.isDirectory());
}

SimpleMonitor* SimpleDirectoryMonitor::findMonitorWithHandle(const gdx::FileHandle& h) const {
    for (const auto& m : monitors)
        if (m->getHandle() == h) return m.get();
    return nullptr;
}

void SimpleDirectoryMonitor::check() {
    if (!handle.exists()) {
        modification = Modification::REMOVED;
        return;
    }
    // Known children are checked before new ones are added, so a fresh child keeps its NEW state
    // through this pass.
    for (const auto& m : monitors) {
        m->check();
        if (m->getModification() != Modification::NONE) modification = Modification::EDITED;
    }
    for (const gdx::FileHandle& entry : handle.list()) {
        if (findMonitorWithHandle(entry)) continue;
        auto child = createMonitor(entry);
        child->setModification(Modification::NEW);
        monitors.push_back(std::move(child));
        modification = Modification::EDITED;
    }
}

void SimpleDirectoryMonitor::update() {
    assert(handle.exists());
    std::vector<SimpleMonitor*> gone;
    for (const auto& m : monitors)
        if (!m->getHandle().exists()) gone.push_back(m.get());
    monitors.erase(std::remove_if(monitors.begin(), monitors.end(),
                                  [&](const auto& m) {
                                      return std::find(gone.begin(), gone.end(), m.get()) != gone.end();
                                  }),
                   monitors.end());
    // Children whose entries are gone must be erased by now, because a file or folder monitor
    // asserts in update() that its handle exists.
    for (const auto& m : monitors) m->update();
    modification = Modification::NONE;
}

}  // namespace tarvox::filesystemmonitor
