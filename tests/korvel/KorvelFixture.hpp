/*
 * Gives the widget tests a toolkit state they fill by hand, without a GL context or real loading.
 * The fixture publishes a skin, an atlas manager and a font manager through the static Locator,
 * where the code under test looks them up, and keeps its own pointers so that a test can add
 * resources later. Putting a resource stores it and then tells its observers, which is how tests
 * play a reload. The Locator is reset before and after each test, since its contents would
 * otherwise carry over to the next one.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/WidgetType.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "tarvox/resources/managers/AtlasManager.hpp"
#include "tarvox/resources/managers/FontManager.hpp"

namespace korvel_test {

// Atlases put in by hand; put() tells the name's observers, as a reload does.
class HandAtlasManager : public tarvox::resources::managers::AtlasManager {
public:
    HandAtlasManager() : AtlasManager(nullptr) {}
    void put(const std::string& name, std::shared_ptr<gdx::TextureAtlas> atlas) {
        // The atlas is stored before observers are told, so an observer that looks the name up
        // from its callback finds the new atlas.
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

// An atlas without GL: one headless page texture and regions of the given names and sizes.
inline std::shared_ptr<gdx::TextureAtlas> makeAtlas(const std::vector<std::pair<std::string, int>>& regions) {
    auto atlas = std::make_shared<gdx::TextureAtlas>();
    auto page = std::make_shared<gdx::Texture>(256, 256);
    int x = 0;
    for (const auto& [name, size] : regions) {
        // Regions lie side by side from the left edge and are half as high as wide: sizes 40 and
        // 20 give 40 x 20 at x 0 and 20 x 10 at x 40.
        atlas->addRegion(name, page, x, 0, size, size / 2);
        x += size;
    }
    return atlas;
}

inline std::shared_ptr<gdx::BitmapFont> makeFont() { return std::shared_ptr<gdx::BitmapFont>(gdx::BitmapFont::createDefault()); }

// A scene's worth of toolkit state: the widget kinds registered, a default skin "uiskin" with a
// "default" label style (white) and "default-font", and hand-filled atlas and font managers.
class KorvelTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORVEL2::patterns::Locator::reset();
        KORVEL2::types::WidgetType::init();
        skinFont = makeFont();
        skin = std::make_shared<gdx::Skin>();
        skin->add<gdx::BitmapFont>("default-font", skinFont);
        skin->add<gdx::Label::LabelStyle>("default", std::make_shared<gdx::Label::LabelStyle>(skinFont, gdx::Color::WHITE));
        KORVEL2::patterns::Locator::provide("uiskin", skin);
        atlases = std::make_shared<HandAtlasManager>();
        fonts = std::make_shared<HandFontManager>();
        // The manager is published under its base type, while the fixture's pointer keeps the
        // derived type that has put(). Both share one object, so what a test puts in is what the
        // Locator's users see.
        KORVEL2::patterns::Locator::provide(std::static_pointer_cast<tarvox::resources::managers::AtlasManager>(atlases));
        KORVEL2::patterns::Locator::provide(std::static_pointer_cast<tarvox::resources::managers::FontManager>(fonts));
    }
    void TearDown() override { KORVEL2::patterns::Locator::reset(); }

    std::shared_ptr<gdx::BitmapFont> skinFont;
    std::shared_ptr<gdx::Skin> skin;
    std::shared_ptr<HandAtlasManager> atlases;
    std::shared_ptr<HandFontManager> fonts;
};

}  // namespace korvel_test
