#pragma once

#include <memory>
#include <string>

#include "tarvox/extra/SimpleCallback.hpp"
#include "tarvox/resources/QEVObserver.hpp"

namespace gdx {
class TextureAtlas;
class TextureRegionDrawable;
}  // namespace gdx
namespace tarvox::resources::managers {
class AtlasManager;
}

namespace KORVEL2::resources {

// Binds one "atlas/region" drawable of a widget to the atlas manager that the Locator held when
// the setter was made. get() resolves the region into the one drawable this setter owns (the same
// object every time); when the manager reports the atlas (re)loaded, onSet runs so the widget can
// apply get() again. The setter stops observing when it is removed or destroyed.
class DrawableSetter : public tarvox::resources::QEVObserver {
public:
    explicit DrawableSetter(tarvox::extra::SimpleCallbackPtr onSet);
    ~DrawableSetter() override;
    DrawableSetter(const DrawableSetter&) = delete;
    DrawableSetter& operator=(const DrawableSetter&) = delete;

    // "atlas/region" once a region has been resolved into the drawable, else "".
    virtual std::string toString() const;
    // The drawable showing the named region, or nullptr when the atlas or the region is missing.
    virtual std::shared_ptr<gdx::TextureRegionDrawable> get();
    void receive() override;
    virtual void remove();
    // A new atlas name moves the observation to it; the region name is always stored.
    virtual void setResource(const std::string& atlasName, const std::string& regionName);

    const std::string& getAtlasName() const { return atlasName; }
    const std::string& getTextureRegionName() const { return textureRegionName; }
    const std::shared_ptr<tarvox::resources::managers::AtlasManager>& getManager() const { return atlasManager; }

protected:
    std::shared_ptr<gdx::TextureAtlas> findAtlas() const;

    std::shared_ptr<tarvox::resources::managers::AtlasManager> atlasManager;
    tarvox::extra::SimpleCallbackPtr onSet;
    std::string atlasName;
    std::string textureRegionName;
    std::shared_ptr<gdx::TextureRegionDrawable> textureRegionDrawable;
    // The name of the region the drawable holds; empty before the first resolution.
    std::string resolvedRegionName;
};

}  // namespace KORVEL2::resources
