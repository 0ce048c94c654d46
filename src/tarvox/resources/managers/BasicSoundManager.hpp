#pragma once

#include "tarvox/resources/managers/SoundManager.hpp"

namespace tarvox::resources::managers {

// A scene's sounds: read through the asset facade as <folder>/<name>.ogg; registers nothing.
class BasicSoundManager : public SoundManager {
public:
    BasicSoundManager(app::assets::IAssets* loader, gdx::FileHandle assetsDirectory);

    Resource get(const std::string& name) override;
    // Every sound the asset facade has loaded, of every scene.
    std::vector<std::shared_ptr<gdx::Sound>> getAllSounds() override;
    void onLoadingCompleted() override {}
    void request(const std::string&, Monitor) override {}
    const gdx::FileHandle& getAssetsDirectory() const { return assetsDirectory; }

protected:
    void reloadResource(const std::string&, const Monitor&) override {}

private:
    gdx::FileHandle assetsDirectory;
};

}  // namespace tarvox::resources::managers
