#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gdx/core/FileHandle.hpp"

namespace tarvox::filesystemmonitor {

// Polls one file or folder for changes. check() compares the file system with the recorded
// state and sets the modification; update() takes the present state as the new reference and
// resets the modification to NONE. Nothing watches in the background.
class SimpleMonitor {
public:
    enum class Modification { NONE = 0, NEW = 1, REMOVED = 2, EDITED = 3 };

    explicit SimpleMonitor(gdx::FileHandle handle) : handle(std::move(handle)) {}
    virtual ~SimpleMonitor() = default;
    SimpleMonitor(const SimpleMonitor&) = delete;
    SimpleMonitor& operator=(const SimpleMonitor&) = delete;

    // A directory monitor for a folder, a file monitor for anything else (a missing path included).
    static std::shared_ptr<SimpleMonitor> createMonitor(const gdx::FileHandle& handle);

    virtual void check() = 0;
    // The handle of the first child whose file name is name; nullopt when there is none.
    virtual std::optional<gdx::FileHandle> getChildHandle(std::string_view name) const;
    virtual const gdx::FileHandle& getHandle() const { return handle; }
    virtual Modification getModification() const { return modification; }
    // Marks the resource as changed so that the next pass reloads it.
    virtual void invalidate() { modification = Modification::EDITED; }
    // Drops the children reported REMOVED, updates the others, and resets to NONE.
    virtual void update();

    void setModification(Modification m) { modification = m; }
    const std::vector<std::shared_ptr<SimpleMonitor>>& getMonitors() const { return monitors; }
    // False for a monitor made without a path.
    bool hasHandle() const { return !handle.path().empty(); }

protected:
    gdx::FileHandle handle;
    std::vector<std::shared_ptr<SimpleMonitor>> monitors;
    Modification modification = Modification::NONE;
};

const char* toString(SimpleMonitor::Modification m);

}  // namespace tarvox::filesystemmonitor
