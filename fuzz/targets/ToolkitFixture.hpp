/*
 * Fills the process-wide Locator with what widget code looks up, so a fuzz target calls the setup
 * function once before its first input. The two manager subclasses take finished resources through
 * put and leave their loading hooks empty. The setup function builds a skin, an atlas and fonts in
 * memory, hands them to these managers, and provides the managers under their base types.
 */
#pragma once

// The toolkit state a scene's widgets are read against, without GL: the widget kinds registered,
// a skin "uiskin" with the default label style and font, and atlas and font managers filled by
// hand with blank pages.

#include <memory>
#include <string>

#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/WidgetType.hpp"
#include "gdx/core/Color.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "tarvox/resources/managers/AtlasManager.hpp"
#include "tarvox/resources/managers/FontManager.hpp"

namespace fuzz {

class HandAtlasManager : public tarvox::resources::managers::AtlasManager {
public:
    HandAtlasManager() : AtlasManager(nullptr) {}
    void put(const std::string& name, std::shared_ptr<gdx::TextureAtlas> atlas) {
        // Stored before the observers are told, so one that looks the name up during the
        // notification finds the resource.
        resources.put(name, std::move(atlas));
        notifyObservers(name);
    }
    void onLoadingCompleted() override {}
    void request(const std::string&, Monitor) override {}
    void updateMonitors() override {}

protected:
    void reloadResource(const std::string&, const Monitor&) override {}
};

class HandFontManager : public tarvox::resources::managers::FontManager {
public:
    HandFontManager() : FontManager(nullptr) {}
    void put(const std::string& name, std::shared_ptr<gdx::BitmapFont> font) {
        resources.put(name, std::move(font));
        notifyObservers(name);
    }
    void onLoadingCompleted() override {}
    void request(const std::string&, Monitor) override {}

protected:
    void reloadResource(const std::string&, const Monitor&) override {}
};

inline void setUpToolkit() {
    // Comes first, since a reset after the provide calls below would undo them.
    KORVEL2::patterns::Locator::reset();
    KORVEL2::types::WidgetType::init();
    std::shared_ptr<gdx::BitmapFont> font(gdx::BitmapFont::createDefault());
    auto skin = std::make_shared<gdx::Skin>();
    skin->add<gdx::BitmapFont>("default-font", font);
    // The style holds the same font object that is registered as "default-font".
    skin->add<gdx::Label::LabelStyle>("default", std::make_shared<gdx::Label::LabelStyle>(font, gdx::Color::WHITE));
    KORVEL2::patterns::Locator::provide("uiskin", skin);
    auto atlases = std::make_shared<HandAtlasManager>();
    auto fonts = std::make_shared<HandFontManager>();
    auto atlas = std::make_shared<gdx::TextureAtlas>();
    auto page = std::make_shared<gdx::Texture>(256, 256);
    int x = 0;
    for (const char* name : {"star", "down", "up", "on", "off", "panel", "mark", "caret", "bar", "knob"}) {
        // Regions sit side by side in one row: "star" at x 0, "down" at 16, and so on to "knob" at
        // 144, which ends at 160, inside the 256-wide page.
        atlas->addRegion(name, page, x, 0, 16, 8);
        x += 16;
    }
    atlases->put("ui", atlas);
    fonts->put("arial-30", std::shared_ptr<gdx::BitmapFont>(gdx::BitmapFont::createDefault()));
    KORVEL2::patterns::Locator::provide(std::static_pointer_cast<tarvox::resources::managers::AtlasManager>(atlases));
    KORVEL2::patterns::Locator::provide(std::static_pointer_cast<tarvox::resources::managers::FontManager>(fonts));
}

}  // namespace fuzz
