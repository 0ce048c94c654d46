/*
 * Opens musics straight from their monitored files, without the asset facade. A name goes through
 * request(), then update(), which loads it in reloadResource(), and then onLoadingCompleted(),
 * which tells the observers.
 */
#include "tarvox/resources/managers/MusicManager.hpp"

#include <cassert>

#include "gdx/core/Log.hpp"

namespace tarvox::resources::managers {
namespace {

class NoneMusicManager final : public MusicManager {
public:
    NoneMusicManager() : MusicManager(nullptr) {}
    void onLoadingCompleted() override {}
    void request(const std::string&, Monitor) override {}

protected:
    void reloadResource(const std::string&, const Monitor&) override {}
};

}  // namespace

MusicManager::MusicManager(app::assets::IAssets* assets) : ResourceManager(assets) {}

const std::shared_ptr<MusicManager>& MusicManager::NONE() {
    static const std::shared_ptr<MusicManager> none = std::make_shared<NoneMusicManager>();
    return none;
}

// Goes by registered names, not by changes, so observers are told even when their music is the
// same as before or failed to load.
void MusicManager::onLoadingCompleted() {
    for (const std::string& name : resources.keys()) notifyObservers(name);
}

void MusicManager::request(const std::string& name, Monitor monitor) { registerName(name, monitor); }

void MusicManager::setDependencies(std::vector<std::string>& names) {
    // Appends to the list without clearing it or looking for duplicates.
    for (const auto& entry : monitors) names.push_back(entry.first);
}

void MusicManager::reloadResource(const std::string& name, const Monitor& monitor) {
    // Skips only a music that is both loaded and unchanged; a name still holding nullptr is tried
    // on every pass.
    if (get(name) && monitor->getModification() == filesystemmonitor::SimpleMonitor::Modification::NONE) return;
    assert(!monitor->getHandle().isDirectory());
    std::string error;
    auto music = gdx::Music::load(monitor->getHandle().file().string(), &error);
    // The base update() resets the monitor even after a failure, so with an older music in place
    // the next try waits for another change of the file.
    if (!music) {
        gdx::Log::error("MusicManager", "Cannot load music " + name + ": " + error);
        return;  // the one loaded before stays in use
    }
    resources.put(name, music);
}

}  // namespace tarvox::resources::managers
