#pragma once

#include <memory>
#include <string>

#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "tarvox/resources/ResourceManager.hpp"

namespace tarvox::resources::managers {

// Texture atlases by name. Each atlas of the self-loading form is a folder of loose images that
// the texture compiler packs into <folder>/<folder name>.atlas; the monitor watches the folder,
// and a change re-packs it and loads it again through the asset facade.
class AtlasManager : public ResourceManager<gdx::TextureAtlas> {
public:
    explicit AtlasManager(app::assets::IAssets* loader);

    static const std::shared_ptr<AtlasManager>& NONE();

    // folder path + "/" + folder name + ".atlas".
    static std::string getAtlasPack(const gdx::FileHandle& folder);

    // Packs every folder that has no atlas yet, and takes the folders' present contents as the
    // reference so that only later changes count.
    virtual void updateMonitors();

    void onLoadingCompleted() override;
    void request(const std::string& name, Monitor monitor) override;

protected:
    void reloadResource(const std::string& name, const Monitor& monitor) override;
    void removeResource(const std::string& name) override;

private:
    // A packing failure is logged; the atlas packed before (if any) stays.
    void compileTextureAtlas(const gdx::FileHandle& folder);
};

}  // namespace tarvox::resources::managers
