/*
 * Reads particle effects straight from their monitored files, without the asset facade. request()
 * registers the name, update() reaches reloadResource() for the reading, and onLoadingCompleted()
 * tells the observers, which reloadResource() itself does not do.
 */
#include "tarvox/resources/managers/ParticleEffectManager.hpp"

#include <cassert>
#include <exception>

#include "gdx/core/Log.hpp"

namespace tarvox::resources::managers {
namespace {

class NoneParticleEffectManager final : public ParticleEffectManager {
public:
    NoneParticleEffectManager() : ParticleEffectManager(nullptr) {}
    void onLoadingCompleted() override {}
    void request(const std::string&, Monitor) override {}

protected:
    void reloadResource(const std::string&, const Monitor&) override {}
};

}  // namespace

ParticleEffectManager::ParticleEffectManager(app::assets::IAssets* assets)
    : ResourceManager(assets) {}

const std::shared_ptr<ParticleEffectManager>& ParticleEffectManager::NONE() {
    static const std::shared_ptr<ParticleEffectManager> none = std::make_shared<NoneParticleEffectManager>();
    return none;
}

void ParticleEffectManager::onLoadingCompleted() {
    // Names whose effect could not be read are announced too, and get() gives nullptr for them if
    // none was loaded before.
    for (const std::string& name : resources.keys()) notifyObservers(name);
}

void ParticleEffectManager::request(const std::string& name, Monitor monitor) { registerName(name, monitor); }

void ParticleEffectManager::reloadResource(const std::string& name, const Monitor& monitor) {
    // An empty entry is loaded whatever the monitor says; a filled one only after a change.
    if (get(name) && monitor->getModification() == filesystemmonitor::SimpleMonitor::Modification::NONE) return;
    const gdx::FileHandle& file = monitor->getHandle();
    assert(!file.isDirectory());
    // Loading goes into a new object, so a failure halfway leaves the stored effect untouched.
    auto effect = std::make_shared<gdx::ParticleEffect>();
    try {
        // Images are looked up in the effect file's own folder, so the two have to be kept
        // together.
        effect->load(file.file().string(), file.parent().file().string());
    } catch (const std::exception& e) {
        gdx::Log::error("ParticleEffectManager", "Error loading effect: " + file.path() + " (" + e.what() + ")");
        return;
    }
    resources.put(name, std::move(effect));  // the effect before is released with its last holder
}

}  // namespace tarvox::resources::managers
