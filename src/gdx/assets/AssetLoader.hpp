#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gdx/assets/AssetDescriptor.hpp"

namespace gdx {

class AssetManager;

// What a loader is told about the asset it loads.
struct AssetLoadRequest {
    std::string fileName;  // the name the asset was asked for
    std::string path;      // the file it resolved to
    std::shared_ptr<const AssetLoaderParameters> parameters;  // may be null

    // The folder part of fileName ("" or ending in '/'), for naming files next to this one.
    std::string folder() const;
    template <typename P>
    const P* params() const {
        return dynamic_cast<const P*>(parameters.get());
    }
};

// Loads one type of asset for the AssetManager, in two steps:
//  1. read() runs on the loader thread: it reads and decodes the file (no GL, no access to the
//     manager) and lists the other assets this one needs;
//  2. create() runs on the render thread once those are loaded: it makes the asset (GL objects are
//     made here) and may fetch its dependencies from the manager.
// Either step reports a missing or malformed file by throwing (std::exception); the manager then
// logs the message and fails this asset alone.
class AssetLoader {
public:
    virtual ~AssetLoader() = default;
    virtual std::shared_ptr<void> read(const AssetLoadRequest& request, std::vector<AssetDescriptor>& dependencies) = 0;
    virtual std::shared_ptr<void> create(AssetManager& manager, const AssetLoadRequest& request,
                                         std::shared_ptr<void> data) = 0;
};

// A loader written with its own types: T is the asset, Data what read() hands to create().
template <typename T, typename Data>
class TypedAssetLoader : public AssetLoader {
public:
    std::shared_ptr<void> read(const AssetLoadRequest& request, std::vector<AssetDescriptor>& dependencies) final {
        return readData(request, dependencies);
    }
    std::shared_ptr<void> create(AssetManager& manager, const AssetLoadRequest& request,
                                 std::shared_ptr<void> data) final {
        return createAsset(manager, request, std::static_pointer_cast<Data>(std::move(data)));
    }

protected:
    virtual std::shared_ptr<Data> readData(const AssetLoadRequest& request,
                                           std::vector<AssetDescriptor>& dependencies) = 0;
    virtual std::shared_ptr<T> createAsset(AssetManager& manager, const AssetLoadRequest& request,
                                           std::shared_ptr<Data> data) = 0;
};

}  // namespace gdx
