/*
 * Builds an effect in two stages on one object: readData loads the emitters and declares the
 * textures or the atlas they need, and createAsset fills in the images from those assets. Both
 * stages choose between atlas and single textures with the same test on the parameters. If the
 * tests differed, createAsset would ask for assets that were never declared.
 */
#include "gdx/assets/loaders/ParticleEffectLoader.hpp"

#include "gdx/assets/AssetManager.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"

namespace gdx {
namespace {

// Both stages take the folder from here, so the texture names they build agree. A given folder
// gets a closing slash: "fx" and "a.png" become "fx/a.png".
std::string imagesFolder(const AssetLoadRequest& request, const ParticleEffectLoader::Parameters* params) {
    if (!params || params->imagesFolder.empty()) return request.folder();
    std::string folder = params->imagesFolder;
    if (folder.back() != '/') folder.push_back('/');
    return folder;
}

}  // namespace

std::shared_ptr<ParticleEffect> ParticleEffectLoader::readData(const AssetLoadRequest& request,
                                                               std::vector<AssetDescriptor>& dependencies) {
    auto effect = std::make_shared<ParticleEffect>();
    effect->loadEmitters(request.path);
    const auto* params = request.params<Parameters>();
    // An atlas takes precedence: imagesFolder is then ignored, and atlasFile is used as the asset
    // name as it stands, without the effect's folder.
    if (params && !params->atlasFile.empty()) {
        dependencies.push_back(AssetDescriptor::of<TextureAtlas>(params->atlasFile));
    } else {
        const std::string folder = imagesFolder(request, params);
        for (const auto& image : effect->imageFileNames()) {
            dependencies.push_back(AssetDescriptor::of<Texture>(folder + image));
        }
    }
    return effect;
}

std::shared_ptr<ParticleEffect> ParticleEffectLoader::createAsset(AssetManager& manager,
                                                                  const AssetLoadRequest& request,
                                                                  std::shared_ptr<ParticleEffect> data) {
    auto effect = std::move(data);
    const auto* params = request.params<Parameters>();
    if (params && !params->atlasFile.empty()) {
        auto atlas = manager.get<TextureAtlas>(params->atlasFile);
        if (!atlas) throw ParticleLoadError("Error loading effect: " + request.fileName + ": its atlas is not loaded", 0);
        effect->loadEmitterImages(*atlas, params->atlasPrefix);
    } else {
        const std::string folder = imagesFolder(request, params);
        effect->loadEmitterImages([&](const std::string& name) -> std::optional<TextureRegion> {
            auto texture = manager.get<Texture>(folder + name);
            // A missing texture does not throw here, unlike a missing atlas; loadEmitterImages
            // gets the empty result and decides what follows.
            if (!texture) return std::nullopt;
            return TextureRegion(texture);
        });
    }
    return effect;
}

}  // namespace gdx
