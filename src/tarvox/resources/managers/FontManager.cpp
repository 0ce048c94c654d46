/*
 * Loads bitmap fonts straight from their monitored files, without the asset facade. request() only
 * registers a name; the next update() loads the font through reloadResource(), and observers hear
 * of it when onLoadingCompleted() is called.
 */
#include "tarvox/resources/managers/FontManager.hpp"

#include <cassert>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/Texture.hpp"

namespace tarvox::resources::managers {
namespace {

// Stands in where no fonts are wanted: requests are dropped, so get() gives nullptr and observe()
// adds no one.
class NoneFontManager final : public FontManager {
public:
    NoneFontManager() : FontManager(nullptr) {}
    void onLoadingCompleted() override {}
    void request(const std::string&, Monitor) override {}

protected:
    void reloadResource(const std::string&, const Monitor&) override {}
};

}  // namespace

FontManager::FontManager(app::assets::IAssets* assets) : ResourceManager(assets) {}

const std::shared_ptr<FontManager>& FontManager::NONE() {
    static const std::shared_ptr<FontManager> none = std::make_shared<NoneFontManager>();
    return none;
}

void FontManager::setLinearFiltering(gdx::BitmapFont& font) {
    for (const gdx::TextureRegion& region : font.getRegions())
        if (const auto& texture = region.getTexture())
            texture->setFilter(gdx::Texture::Filter::Linear, gdx::Texture::Filter::Linear);
}

void FontManager::onLoadingCompleted() {
    // Tells the observers of every registered name, whether or not its font changed or could be
    // loaded, so a receiver must expect nullptr from get().
    for (const std::string& name : resources.keys()) notifyObservers(name);
}

void FontManager::request(const std::string& name, Monitor monitor) { registerName(name, monitor); }

void FontManager::reloadResource(const std::string& name, const Monitor& monitor) {
    // A font not loaded yet is read even when its file is unchanged, which is how the first pass
    // after request() loads it. For the same reason a failed first load is tried again on each
    // pass.
    if (get(name) && monitor->getModification() == filesystemmonitor::SimpleMonitor::Modification::NONE) return;
    assert(!monitor->getHandle().isDirectory());
    std::string error;
    std::shared_ptr<gdx::BitmapFont> font = gdx::BitmapFont::load(monitor->getHandle().file().string(), &error);
    if (!font) {
        gdx::Log::error("FontManager", "Cannot load font " + name + ": " + error);
        return;
    }
    // The font is set up before it is stored, so get() hands it out ready to use.
    font->setUseIntegerPositions(true);
    setLinearFiltering(*font);
    resources.put(name, std::move(font));
}

}  // namespace tarvox::resources::managers
