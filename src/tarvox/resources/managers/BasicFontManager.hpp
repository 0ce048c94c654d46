#pragma once

#include "tarvox/resources/managers/FontManager.hpp"

namespace tarvox::resources::managers {

// A scene's fonts: read through the asset facade as <folder>/<name>.fnt. Requested names stay
// registered with their monitors, so an observer hears when a font's file disappears, and every
// change pass sets linear filtering on the facade's font again.
class BasicFontManager : public FontManager {
public:
    BasicFontManager(app::assets::IAssets* loader, gdx::FileHandle assetsDirectory);

    Resource get(const std::string& name) override;
    void onLoadingCompleted() override {}
    const gdx::FileHandle& getAssetsDirectory() const { return assetsDirectory; }

protected:
    void reloadResource(const std::string& name, const Monitor& monitor) override;

private:
    gdx::FileHandle assetsDirectory;
};

}  // namespace tarvox::resources::managers
