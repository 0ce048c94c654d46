/*
 * Puts a record of requested names in front of the asset manager, which does the loading. A
 * request passes through the record to the manager, update() or finishUpdate() completes it, and
 * get() fetches it under the same kind. The record outlives pause(), which lets resume() queue
 * everything again; dispose() empties it for good.
 */
#include "tarvox/app/assets/Assets.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "gdx/core/Files.hpp"
#include "gdx/core/Log.hpp"

namespace tarvox::app::assets {

std::string Assets::InternalResolver::resolve(const std::string& fileName) const {
    namespace fs = std::filesystem;
    if (fileName.empty() || fs::path(fileName).is_absolute()) return fileName;
    // With an error code the check doesn't throw; a failed check counts as not found and falls
    // through to the internal files.
    std::error_code ec;
    if (fs::exists(fileName, ec)) return fileName;
    return gdx::Files::internal(fileName).file().string();
}

Assets::Assets(std::shared_ptr<gdx::FileHandleResolver> resolver, bool threaded)
    : manager(std::make_unique<gdx::AssetManager>(resolver ? std::move(resolver) : std::make_shared<InternalResolver>(),
                                                  threaded)) {
    // Every kind gets an entry up front, so a missing entry later means that dispose() has run.
    for (AssetType kind : ALL_ASSET_TYPES) requestedAssets.put(ordinal(kind), {});
}

Assets::~Assets() {
    if (!disposed) manager->dispose();
}

void Assets::diagnostics() { std::cout << manager->getDiagnostics() << std::endl; }

void Assets::dispose() {
    manager->clear();
    manager->dispose();
    requestedAssets.clear();
    allAssets.clear();
    disposed = true;
}

void Assets::finishUpdate() { manager->finishLoading(); }

std::shared_ptr<void> Assets::get(const std::string& name, AssetType kind) {
    return manager->get(name, getAssetClass(kind));
}

// The shared list also owns its assets: they stay alive until the next call, for whatever kind, or
// until dispose().
const std::vector<std::shared_ptr<void>>& Assets::getAll(AssetType kind) {
    allAssets.clear();
    for (auto& asset : manager->getAll(getAssetClass(kind))) allAssets.push_back(std::move(asset));
    return allAssets;
}

float Assets::getProgress() { return manager->getProgress(); }

bool Assets::isLoaded(const std::string& name, AssetType kind) { return manager->isLoaded(name, getAssetClass(kind)); }

bool Assets::isUpdated() { return manager->isFinished(); }

void Assets::pause() { manager->clear(); }

void Assets::request(const gdx::FileHandle& file, AssetType kind) {
    if (file.exists()) request(file.path(), kind);
}

void Assets::request(const std::string& name, AssetType kind) {
    if (name.empty()) return;
    std::vector<std::string>* names = requestedAssets.get(ordinal(kind));
    if (!names) {
        gdx::Log::error("Assets", "Request after dispose ignored: " + name);
        return;
    }
    if (std::find(names->begin(), names->end(), name) != names->end()) return;
    // Queued before it is recorded, so a name whose load() throws isn't remembered as requested.
    manager->load(gdx::AssetDescriptor(name, getAssetClass(kind)));
    names->push_back(name);
}

// Goes straight to the manager, because request() would find the names already recorded and skip
// them.
void Assets::resume() {
    for (auto& [kind, names] : requestedAssets)
        for (const std::string& name : names)
            manager->load(gdx::AssetDescriptor(name, getAssetClass(static_cast<AssetType>(kind))));
}

void Assets::unload(const std::string& name, AssetType kind) {
    manager->unload(name, getAssetClass(kind));
    // Forgetting the name lets a later request() load it again and keeps resume() from bringing it
    // back.
    if (std::vector<std::string>* names = requestedAssets.get(ordinal(kind))) {
        auto it = std::find(names->begin(), names->end(), name);
        if (it != names->end()) names->erase(it);
    }
}

bool Assets::update() { return manager->update(); }

std::vector<std::string> Assets::getRequested(AssetType kind) const {
    const std::vector<std::string>* names = requestedAssets.get(ordinal(kind));
    return names ? *names : std::vector<std::string>{};
}

}  // namespace tarvox::app::assets
