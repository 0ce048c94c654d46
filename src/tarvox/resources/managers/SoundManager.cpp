/*
 * Keeps sounds by name and fills that store from monitored files, with a variant that holds
 * nothing for callers without a real manager. request() registers a name with its monitor,
 * reloadResource() decodes the file and puts the result into resources, and onLoadingCompleted()
 * then notifies the observers of each stored name.
 */
#include "tarvox/resources/managers/SoundManager.hpp"

#include <cassert>

#include "gdx/core/Log.hpp"

namespace tarvox::resources::managers {
namespace {

class NoneSoundManager final : public SoundManager {
public:
    NoneSoundManager() : SoundManager(nullptr) {}
    std::vector<std::shared_ptr<gdx::Sound>> getAllSounds() override { return {}; }
    void onLoadingCompleted() override {}
    void request(const std::string&, Monitor) override {}

protected:
    void reloadResource(const std::string&, const Monitor&) override {}
};

}  // namespace

SoundManager::SoundManager(app::assets::IAssets* assets) : ResourceManager(assets) {}

const std::shared_ptr<SoundManager>& SoundManager::NONE() {
    // Built on the first call and shared by all later callers, so one empty instance serves the
    // whole program.
    static const std::shared_ptr<SoundManager> none = std::make_shared<NoneSoundManager>();
    return none;
}

std::vector<std::shared_ptr<gdx::Sound>> SoundManager::getAllSounds() {
    std::vector<std::shared_ptr<gdx::Sound>> out;
    // A name can be present with a null sound; such entries are left out of the result.
    for (const auto& entry : resources)
        if (entry.second) out.push_back(entry.second);
    return out;
}

void SoundManager::onLoadingCompleted() {
    for (const std::string& name : resources.keys()) notifyObservers(name);
}

void SoundManager::request(const std::string& name, Monitor monitor) { registerName(name, monitor); }

void SoundManager::setDependencies(std::vector<std::string>& names) {
    for (const auto& entry : monitors) names.push_back(entry.first);
}

void SoundManager::reloadResource(const std::string& name, const Monitor& monitor) {
    // Both conditions are needed: a sound not yet held is loaded even when its monitor reports no
    // change.
    if (get(name) && monitor->getModification() == filesystemmonitor::SimpleMonitor::Modification::NONE) return;
    assert(!monitor->getHandle().isDirectory());
    std::string error;
    auto sound = gdx::Sound::load(monitor->getHandle().file().string(), &error);
    if (!sound) {
        gdx::Log::error("SoundManager", "Cannot load sound " + name + ": " + error);
        return;  // the one loaded before stays in use
    }
    resources.put(name, sound);
}

}  // namespace tarvox::resources::managers
