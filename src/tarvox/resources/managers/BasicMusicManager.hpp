#pragma once

#include "tarvox/resources/managers/MusicManager.hpp"

namespace tarvox::resources::managers {

// A scene's musics: read through the asset facade as <folder>/<name>.ogg; registers nothing.
class BasicMusicManager : public MusicManager {
public:
    BasicMusicManager(app::assets::IAssets* loader, gdx::FileHandle assetsDirectory);

    Resource get(const std::string& name) override;
    void onLoadingCompleted() override {}
    void request(const std::string&, Monitor) override {}
    const gdx::FileHandle& getAssetsDirectory() const { return assetsDirectory; }

protected:
    void reloadResource(const std::string&, const Monitor&) override {}

private:
    gdx::FileHandle assetsDirectory;
};

}  // namespace tarvox::resources::managers
