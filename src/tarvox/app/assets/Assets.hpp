#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gdx/assets/AssetManager.hpp"
#include "gdx/assets/FileHandleResolver.hpp"
#include "gdx/core/OrderedMap.hpp"
#include "tarvox/app/assets/IAssets.hpp"

namespace tarvox::app::assets {

// The asset facade over the platform's asset manager. Names are internal files: a path relative
// to the resources root, looked for in the working directory first, then in the resource archive
// (gdx::Files::internalRoot()). It records which names were requested under which kind, so a name
// is queued once per kind and can be unloaded by name.
class Assets : public IAssets {
public:
    using AssetType = assets::AssetType;

    // Turns an asset name into the file to read: working directory first, then the archive.
    class InternalResolver : public gdx::FileHandleResolver {
    public:
        std::string resolve(const std::string& fileName) const override;
    };

    // threaded: false reads files on the render thread too (tools, measurements).
    explicit Assets(std::shared_ptr<gdx::FileHandleResolver> resolver = nullptr, bool threaded = true);
    ~Assets() override;

    void diagnostics() override;
    void dispose() override;
    void finishUpdate() override;
    std::shared_ptr<void> get(const std::string& name, AssetType kind) override;
    using IAssets::get;
    const std::vector<std::shared_ptr<void>>& getAll(AssetType kind) override;
    float getProgress() override;
    bool isLoaded(const std::string& name, AssetType kind) override;
    bool isUpdated() override;
    void pause() override;
    void request(const gdx::FileHandle& file, AssetType kind) override;
    void request(const std::string& name, AssetType kind) override;
    void resume() override;
    void unload(const std::string& name, AssetType kind) override;
    bool update() override;

    // The names recorded under a kind, in request order (empty after dispose).
    std::vector<std::string> getRequested(AssetType kind) const;
    // Number of kinds with a record (7 until dispose, then 0).
    int getRequestedKinds() const { return static_cast<int>(requestedAssets.size()); }
    // The manager itself, for registering loaders of other asset classes (the skin).
    gdx::AssetManager& getManager() { return *manager; }

private:
    std::unique_ptr<gdx::AssetManager> manager;
    gdx::OrderedMap<int, std::vector<std::string>> requestedAssets;
    std::vector<std::shared_ptr<void>> allAssets;
    bool disposed = false;
};

}  // namespace tarvox::app::assets
