#pragma once

namespace gdx {

// Options for loading one asset; each loader defines its own subclass (a texture's filters, the
// atlas an effect takes its images from). Loaders that get none use their defaults.
struct AssetLoaderParameters {
    virtual ~AssetLoaderParameters() = default;
};

}  // namespace gdx
