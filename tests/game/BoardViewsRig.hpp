#pragma once

// Shared pieces of the board view tests: a 1920 x 1200 stage without GL, named stand-in regions
// and a batch that writes down what is drawn.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/StateBatch.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/utils/viewport/ScreenViewport.hpp"
#include "glimmerfolds/LocatorGame.hpp"
#include "glimmerfolds/boards/lock/LockTable.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/HexagonPlayChainView.hpp"
#include "glimmerfolds/boards/views/HexagonView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"
#include "model/fixtures/BoardFixture.hpp"

namespace boardviews {

using namespace glimmerfolds::boards;
using namespace glimmerfolds::boards::views;
using glimmerfolds::boards::lock::LockTable;
using K = ScaleKind;

inline void noGlViewport(int, int, int, int) {}

// Regions cut from one texture, each remembered by its atlas name; sizes as the art draws them.
class NamedRegions {
public:
    NamedRegions() : texture(std::make_shared<gdx::Texture>(1024, 1024)) {}

    HexagonView::RegionPtr get(const std::string& name) {
        auto it = byName.find(name);
        if (it != byName.end()) return it->second;
        int w = 132, h = 114;
        if (name == "goalcover") w = 51, h = 74;
        else if (name.find("scalesplayable") != std::string::npos) w = 74, h = 66;
        else if (name.find("_small") != std::string::npos || name == "bombsmall" || name == "potion") w = 60, h = 56;
        auto region = std::make_shared<gdx::TextureRegion>(texture, 0, 0, w, h);
        byName[name] = region;
        names[region.get()] = name;
        return region;
    }
    std::string nameOf(const gdx::TextureRegion* region) const {
        auto it = names.find(region);
        return it == names.end() ? "?" : it->second;
    }
    HexagonView::RegionLookup lookup() {
        return [this](const std::string& name) { return get(name); };
    }

private:
    std::shared_ptr<gdx::Texture> texture;
    std::map<std::string, HexagonView::RegionPtr> byName;
    std::map<const gdx::TextureRegion*, std::string> names;
};

// Writes down every region drawn: its name and rectangle.
class DrawLog : public StateBatch {
public:
    struct Draw {
        std::string name;
        float x, y, w, h;
        gdx::Color color;
    };
    explicit DrawLog(const NamedRegions& regions) : regions(regions) {}
    using StateBatch::draw;
    void draw(const gdx::TextureRegion& r, float x, float y, float w, float h) override {
        draws.push_back({regions.nameOf(&r), x, y, w, h, color});
    }
    void draw(const gdx::TextureRegion& r, float x, float y, float, float, float w, float h, float, float,
              float) override {
        draws.push_back({regions.nameOf(&r), x, y, w, h, color});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Draw& d : draws) out.push_back(d.name);
        return out;
    }
    std::vector<Draw> draws;

private:
    const NamedRegions& regions;
};

// A 1920 x 1200 stage (stage units = window pixels, y up) with the game's regions installed;
// every static the views share is put back afterwards.
class ViewsTest : public ::testing::Test {
protected:
    static constexpr int W = 1920, H = 1200;

    ViewsTest() {
        gdx::Viewport::setGlViewportFunction(&noGlViewport);
        viewport = std::make_shared<gdx::ScreenViewport>();
        stage = std::make_unique<gdx::Stage>(viewport, batch);
        viewport->update(W, H, true);
        LockTable::clear();
        HexagonViewDimensions::reset();
        HexagonView::useRegions(regions.lookup());
        HexagonPlayChainView::useRegions(regions.lookup());
        gdx::MathUtils::setSeed(7);
    }
    ~ViewsTest() override {
        stage.reset();
        gdx::Viewport::setGlViewportFunction(nullptr);
        LockTable::clear();
        HexagonView::regions() = {};
        HexagonPlayChainView::regions() = {};
        HexagonViewDimensions::reset();
        BoardView::debugMode = false;
        glimmerfolds::LocatorGame::provideBlockBrokenCallback(nullptr);
    }

    // Steps the stage in frames of 1/60 s.
    void run(float seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) stage->act(1.0f / 60);
    }
    // A press at a stage point, as the window would deliver it.
    bool press(float x, float y) {
        const bool handled = stage->touchDown(static_cast<int>(x), H - static_cast<int>(y), 0, 0);
        stage->touchUp(static_cast<int>(x), H - static_cast<int>(y), 0, 0);
        return handled;
    }

    NamedRegions regions;
    StateBatch batch;
    std::shared_ptr<gdx::ScreenViewport> viewport;
    std::unique_ptr<gdx::Stage> stage;
};

}  // namespace boardviews
