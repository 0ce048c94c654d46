/*
 * Packs folders of images into atlases and has the asset facade load them. Both request() and a
 * changed folder in reloadResource() end in a facade request; the atlas enters the resource map
 * only when onLoadingCompleted() finds it loaded, and its observers are told then. With a null
 * facade the packing still works, but nothing is loaded.
 */
#include "tarvox/resources/managers/AtlasManager.hpp"

#include <cassert>
#include <exception>

#include "gdx/core/Log.hpp"
#include "tarvox/resources/managers/TextureCompiler.hpp"

namespace tarvox::resources::managers {
namespace {

using app::assets::AssetType;
using Modification = filesystemmonitor::SimpleMonitor::Modification;

class NoneAtlasManager final : public AtlasManager {
public:
    NoneAtlasManager() : AtlasManager(nullptr) {}
    void onLoadingCompleted() override {}
    void request(const std::string&, Monitor) override {}
    void updateMonitors() override {}

protected:
    void reloadResource(const std::string&, const Monitor&) override {}
};

// Joins the message with those of the nested exceptions, outermost first: "pack failed" around "no
// space" gives "pack failed no space". A nested object that is not a std::exception ends the
// chain.
std::string describe(const std::exception& e) {
    std::string text = e.what();
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        text += " " + describe(inner);
    } catch (...) {
    }
    return text;
}

}  // namespace

AtlasManager::AtlasManager(app::assets::IAssets* assets) : ResourceManager(assets) {}

const std::shared_ptr<AtlasManager>& AtlasManager::NONE() {
    static const std::shared_ptr<AtlasManager> none = std::make_shared<NoneAtlasManager>();
    return none;
}

std::string AtlasManager::getAtlasPack(const gdx::FileHandle& folder) {
    return folder.path() + "/" + folder.name() + ".atlas";
}

void AtlasManager::compileTextureAtlas(const gdx::FileHandle& folder) {
    if (!folder.exists()) return;
    const std::string dir = folder.file().string();
    try {
        TextureCompiler::compile(dir, dir, folder.name());
    } catch (const std::exception& e) {
        gdx::Log::error("AtlasManager", "Cannot pack " + folder.path() + ": " + describe(e));
    }
}

void AtlasManager::request(const std::string& name, Monitor monitor) {
    if (!monitor || !monitor->hasHandle()) return;
    registerName(name, monitor);
    const gdx::FileHandle& folder = monitor->getHandle();
    // This check goes by the registered name, but the packer and getAtlasPack() go by the folder's
    // name, so the two have to be equal: the folder ui/main needs the name main.
    if (!folder.child(name + ".atlas").exists() && folder.exists()) compileTextureAtlas(folder);
    if (loader) loader->request(getAtlasPack(folder), AssetType::TEXTURE_ATLAS);
}

void AtlasManager::updateMonitors() {
    std::vector<std::pair<std::string, Monitor>> entries(monitors.begin(), monitors.end());
    for (auto& [name, monitor] : entries) {
        if (!monitor) continue;
        monitor->check();
        const auto pack = monitor->getChildHandle(name + ".atlas");
        // A deleted file stays among the children until update(), so a handle found here still
        // needs the exists() test.
        if (!pack || !pack->exists()) compileTextureAtlas(monitor->getHandle());
        monitor->update();
    }
}

void AtlasManager::reloadResource(const std::string&, const Monitor& monitor) {
    // The base update() calls this for unchanged folders too.
    if (monitor->getModification() == Modification::NONE) return;
    const gdx::FileHandle& folder = monitor->getHandle();
    assert(folder.isDirectory());
    const std::string pack = getAtlasPack(folder);
    if (loader && loader->isLoaded(pack, AssetType::TEXTURE_ATLAS)) loader->unload(pack, AssetType::TEXTURE_ATLAS);
    compileTextureAtlas(folder);
    // Until the next onLoadingCompleted() the map keeps the former pointer. After a failed packing
    // this asks for the atlas packed before.
    if (loader) loader->request(pack, AssetType::TEXTURE_ATLAS);
}

void AtlasManager::onLoadingCompleted() {
    if (!loader) return;
    for (const std::string& name : resources.keys()) {
        const Monitor* monitor = monitors.get(name);
        if (!monitor || !*monitor) continue;
        const std::string pack = getAtlasPack((*monitor)->getHandle());
        auto atlas = loader->isLoaded(pack, AssetType::TEXTURE_ATLAS)
                         ? loader->get<gdx::TextureAtlas>(pack, AssetType::TEXTURE_ATLAS)
                         : nullptr;
        // Comparing pointers keeps unchanged atlases quiet; one that is no longer loaded is stored
        // as nullptr and its observers are told as well. The map is set first so that they can
        // fetch the new state.
        if (atlas != get(name)) {
            resources.put(name, atlas);
            notifyObservers(name);
        }
    }
}

void AtlasManager::removeResource(const std::string& name) {
    const Monitor* monitor = monitors.get(name);
    // The pack path comes from the monitor, which the base method forgets, so the unloading has to
    // come first.
    if (loader && monitor && *monitor)
        loader->unload(getAtlasPack((*monitor)->getHandle()), AssetType::TEXTURE_ATLAS);
    ResourceManager::removeResource(name);
}

}  // namespace tarvox::resources::managers
