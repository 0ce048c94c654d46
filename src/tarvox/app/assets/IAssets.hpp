#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gdx/core/FileHandle.hpp"
#include "tarvox/app/assets/AssetType.hpp"

namespace tarvox::app::assets {

// The one asset loader of the program: requests by name and kind, step-wise loading with
// progress, fetching, unloading by name.
class IAssets {
public:
    virtual ~IAssets() = default;

    // Prints the asset manager's list of loaded assets to standard output.
    virtual void diagnostics() = 0;
    // Releases everything; the facade is not used afterwards.
    virtual void dispose() = 0;
    // Blocks until everything queued is loaded.
    virtual void finishUpdate() = 0;
    // The loaded asset, or nullptr (logged by the manager) when it is not loaded as that kind.
    virtual std::shared_ptr<void> get(const std::string& name, AssetType kind) = 0;
    // Every loaded asset of the kind. The same list object each call: a later call refills it.
    virtual const std::vector<std::shared_ptr<void>>& getAll(AssetType kind) = 0;
    // 0 to 1.
    virtual float getProgress() = 0;
    virtual bool isLoaded(const std::string& name, AssetType kind) = 0;
    // True when nothing is queued or loading.
    virtual bool isUpdated() = 0;
    // Releases every loaded asset but keeps the record of requests (see resume).
    virtual void pause() = 0;
    // Requests the file's path when the file exists; nothing otherwise.
    virtual void request(const gdx::FileHandle& file, AssetType kind) = 0;
    // Queues the name unless it is empty or already requested under the kind.
    virtual void request(const std::string& name, AssetType kind) = 0;
    // Queues again every recorded request, kind by kind in kind order.
    virtual void resume() = 0;
    virtual void unload(const std::string& name, AssetType kind) = 0;
    // One loading step; true when everything queued is loaded.
    virtual bool update() = 0;

    // Loading steps until `done` holds or nothing is queued any more (loaded or failed: then there
    // is nothing left to wait for). Blocks the calling (render) thread meanwhile.
    void updateUntil(const std::function<bool()>& done) {
        while (!done() && !update()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Typed fetch: get<gdx::Sound>("sounds/click.ogg", AssetType::SOUND).
    template <typename T>
    std::shared_ptr<T> get(const std::string& name, AssetType kind) {
        return std::static_pointer_cast<T>(get(name, kind));
    }
};

}  // namespace tarvox::app::assets
