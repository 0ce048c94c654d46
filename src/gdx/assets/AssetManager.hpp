#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "gdx/assets/AssetDescriptor.hpp"
#include "gdx/assets/AssetLoader.hpp"
#include "gdx/assets/FileHandleResolver.hpp"

namespace gdx {

// Loads assets by name and type, shares them with reference counts, and loads and releases the
// assets they depend on with them (an atlas its pages, a font its pages, an effect its images, a
// skin its atlas).
//
// Driving it (render thread only):
//     manager.load<Texture>("ui/logo.png");
//     ... every frame: if (manager.update()) { done }   // getProgress() rises from 0 to 1
//     or at once:      manager.finishLoading();
//     auto logo = manager.get<Texture>("ui/logo.png");
//     manager.unload<Texture>("ui/logo.png");
//
// Files are read and decoded on loader threads (several files at once: pictures and sounds decode
// in parallel); the asset itself (and any GL object) is made on the render thread inside update(),
// which only uploads what the loader threads decoded. A loader's read() therefore runs on any of
// those threads at once with other reads. A missing or broken file fails that asset alone: the
// error is logged and the rest keep loading.
//
// Loaders are registered per asset type; a type from elsewhere is added with
//     manager.setLoader<Skin>(std::make_shared<SkinLoader>(), "Skin");
// The constructor registers the loaders of the platform's own types (texture, atlas, font,
// particle effect, sound, music).
class AssetManager {
public:
    // threaded: false reads the files on the render thread too (each update() step does one read
    // or one creation); for measurements and tools. loaderThreads: how many files are read at
    // once (0: defaultLoaderThreads()).
    explicit AssetManager(std::shared_ptr<FileHandleResolver> resolver = nullptr, bool threaded = true,
                          int loaderThreads = 0);
    // One fewer than the processor's cores, from 1 to 4.
    static int defaultLoaderThreads();
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    template <typename T>
    void setLoader(std::shared_ptr<AssetLoader> loader, std::string typeName = typeid(T).name()) {
        setLoader(std::type_index(typeid(T)), std::move(loader), std::move(typeName));
    }
    void setLoader(std::type_index type, std::shared_ptr<AssetLoader> loader, std::string typeName);
    AssetLoader* getLoader(std::type_index type) const;
    const FileHandleResolver& getFileHandleResolver() const { return *resolver_; }

    // Queues an asset, or adds a reference when it is already loaded or queued. Every load needs one
    // unload. A type without a loader is logged and ignored.
    template <typename T>
    void load(const std::string& fileName, std::shared_ptr<const AssetLoaderParameters> parameters = nullptr) {
        load(AssetDescriptor::of<T>(fileName, std::move(parameters)));
    }
    void load(const AssetDescriptor& descriptor);

    // One loading step: takes in what the loader thread has read and makes ready assets for up to
    // the step time (at least one). True when nothing is queued or loading any more.
    bool update();
    // Steps until everything is loaded or the milliseconds have passed; true when everything is.
    bool update(int milliseconds);
    // Blocks until everything queued is loaded (or failed).
    void finishLoading();
    // How long one update() may go on making assets (0: exactly one per step). Default 8 ms.
    void setStepMilliseconds(int milliseconds) { stepMilliseconds_ = milliseconds < 0 ? 0 : milliseconds; }

    // Fraction of the assets asked for since the queue was last empty that are done; 1 when idle.
    float getProgress() const;
    bool isFinished() const;
    int getQueuedAssets() const;
    int getLoadedAssets() const;

    template <typename T>
    bool isLoaded(const std::string& fileName) const {
        return isLoaded(fileName, std::type_index(typeid(T)));
    }
    bool isLoaded(const std::string& fileName, std::type_index type) const;
    // Loaded under any type.
    bool isLoaded(const std::string& fileName) const;

    // The loaded asset; an asset that is not loaded (or not of that type) is logged and gives nullptr.
    template <typename T>
    std::shared_ptr<T> get(const std::string& fileName) const {
        return std::static_pointer_cast<T>(get(fileName, std::type_index(typeid(T))));
    }
    std::shared_ptr<void> get(const std::string& fileName, std::type_index type) const;
    // Every loaded asset of the type, in the order they were asked for.
    template <typename T>
    std::vector<std::shared_ptr<T>> getAll() const {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : getAll(std::type_index(typeid(T)))) out.push_back(std::static_pointer_cast<T>(a));
        return out;
    }
    std::vector<std::shared_ptr<void>> getAll(std::type_index type) const;
    // Names of the loaded assets of the type, in the order they were asked for.
    std::vector<std::string> getAssetNames(std::type_index type) const;

    // Drops one reference. An asset is released when no load and no other asset needs it any more;
    // its dependencies lose the reference it held. A queued asset stops loading.
    template <typename T>
    void unload(const std::string& fileName) {
        unload(fileName, std::type_index(typeid(T)));
    }
    void unload(const std::string& fileName, std::type_index type);
    // Under every type the name is known by.
    void unload(const std::string& fileName);

    // Loads plus assets that need it; 0 when unknown.
    template <typename T>
    int getReferenceCount(const std::string& fileName) const {
        return getReferenceCount(fileName, std::type_index(typeid(T)));
    }
    int getReferenceCount(const std::string& fileName, std::type_index type) const;
    // The assets this one holds as dependencies ("name" each).
    std::vector<std::string> getDependencies(const std::string& fileName, std::type_index type) const;
    // Names whose loading failed since the manager was last cleared, with the reason.
    const std::vector<std::pair<std::string, std::string>>& getFailures() const { return failures_; }

    // Releases everything and empties the queue; the manager stays usable.
    void clear();
    // clear() and stops the loader thread; afterwards loads are refused.
    void dispose();
    // One line per known asset: name, type, state, reference count and dependencies.
    std::string getDiagnostics() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<FileHandleResolver> resolver_;
    int stepMilliseconds_ = 8;
    std::vector<std::pair<std::string, std::string>> failures_;
};

}  // namespace gdx
