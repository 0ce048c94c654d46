#pragma once

#include "tarvox/resources/managers/AtlasManager.hpp"

namespace tarvox::resources::managers {

// A scene's atlases, read through the asset facade: the default skin's atlas from
// <skins>/<name>/<name>.atlas, every other from <textures>/<name>/<name>.atlas. Packs nothing.
class BasicAtlasManager : public AtlasManager {
public:
    BasicAtlasManager(app::assets::IAssets* loader, gdx::FileHandle assetsDirectory,
                      gdx::FileHandle skinsDirectory, std::string defaultSkinName);

    Resource get(const std::string& name) override;
    void onLoadingCompleted() override {}
    void request(const std::string&, Monitor) override {}
    void updateMonitors() override {}

    // The facade name of an atlas.
    std::string getAssetID(const std::string& name) const;

protected:
    void reloadResource(const std::string&, const Monitor&) override {}

private:
    gdx::FileHandle assetsDirectory;
    gdx::FileHandle skinsDirectory;
    std::string defaultSkinName;
};

}  // namespace tarvox::resources::managers
