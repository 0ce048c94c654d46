/*
 * Runs asset loading end to end against a real graphics context and files written to a temporary
 * tree. Assets are requested first and then loaded by repeated updates; the font and particle
 * managers look them up by short name, or load files themselves when given no asset store. Each
 * test opens its window before creating anything that owns textures, and the fixture points the
 * process-wide internal root at its tree and back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "common/LogCapture.hpp"
#include "tarvox/FakeAssets.hpp"
#include "tarvox/TempTree.hpp"
#include "tarvox/app/assets/Assets.hpp"
#include "tarvox/filesystemmonitor/SimpleMonitor.hpp"
#include "tarvox/resources/managers/BasicFontManager.hpp"
#include "tarvox/resources/managers/BasicParticleEffectManager.hpp"
#include "tarvox/resources/managers/FontManager.hpp"

using tarvox::app::assets::Assets;
using AssetType = Assets::AssetType;
using tarvox::filesystemmonitor::SimpleMonitor;
using tarvox_test::CountingObserver;
using namespace tarvox::resources;
using namespace tarvox::resources::managers;

namespace {

// A scene's archive: loose images packed by the texture compiler, a skin atlas, a font and an
// effect, under a temporary resources root.
class AssetLoadingGl : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before it is replaced, so that TearDown can restore it for other tests.
        previousRoot = gdx::Files::internalRoot();
        tree.atlas("textures/board", "board", {"cell", "gem"});
        tree.png("textures/board/cell.png", 16, 16);
        tree.atlas("skins/uiskin", "uiskin", {"knob"});
        tree.font("fonts/title.fnt", "title.png");
        tree.png("particles/spark.png", 4, 4);
        tree.sparkEffect("particles/spark.fx");
        // The root is switched only once the tree is written, so internal paths resolve to
        // complete files from then on.
        gdx::Files::setInternalRoot(tree.root());
    }
    void TearDown() override { gdx::Files::setInternalRoot(previousRoot); }

    tarvox_test::TempTree tree;
    std::string previousRoot;
};

}  // namespace

TEST_F(AssetLoadingGl, FacadeLoadsTheArchiveOverUpdateStepsAndManagersFindIt) {
    // Textures need a graphics context. Declared first, the window is destroyed last and outlives
    // the assets that use it.
    gdx::HeadlessWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    Assets assets;
    // A step time of zero makes each update do little, so the loop below can observe progress
    // between 0 and 1.
    assets.getManager().setStepMilliseconds(0);
    assets.request("textures/board/board.atlas", AssetType::TEXTURE_ATLAS);
    // Requests accept a file handle as well as a path string; this one uses the handle.
    assets.request(gdx::Files::internal("skins/uiskin/uiskin.atlas"), AssetType::TEXTURE_ATLAS);
    assets.request("fonts/title.fnt", AssetType::BITMAP_FONT);
    assets.request("particles/spark.fx", AssetType::PARTICLE);
    assets.request("textures/board/cell.png", AssetType::TEXTURE);
    EXPECT_FLOAT_EQ(assets.getProgress(), 0.0f);
    EXPECT_FALSE(assets.isUpdated());

    float last = 0.0f;
    int steps = 0;
    bool sawPartial = false;
    // Progress may stand still between updates but must never fall or pass 1.
    while (!assets.update()) {
        const float p = assets.getProgress();
        ASSERT_GE(p, last);
        ASSERT_LE(p, 1.0f);
        sawPartial = sawPartial || (p > 0.0f && p < 1.0f);
        last = p;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Limits the wait: with at least 1 ms of sleep per step, a stuck load fails after some
        // five seconds or more instead of hanging.
        ASSERT_LT(++steps, 5000) << "never finished";
    }
    EXPECT_TRUE(sawPartial);
    EXPECT_FLOAT_EQ(assets.getProgress(), 1.0f);
    EXPECT_TRUE(assets.isUpdated());
    // Being finished is not enough, since a load can also end in failure, so the list of failures
    // is checked as well.
    EXPECT_TRUE(assets.getManager().getFailures().empty());

    auto board = assets.get<gdx::TextureAtlas>("textures/board/board.atlas", AssetType::TEXTURE_ATLAS);
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->findRegion("cell"), nullptr);
    EXPECT_NE(board->findRegion("gem"), nullptr);

    // The manager joins its directory with the bare name, so "title" finds the asset requested as
    // fonts/title.fnt.
    BasicFontManager fonts(&assets, gdx::Files::internal("fonts"));
    ASSERT_NE(fonts.get("title"), nullptr);
    EXPECT_TRUE(fonts.get("title")->hasGlyph('A'));
    BasicParticleEffectManager effects(&assets, gdx::Files::internal("particles"));
    ASSERT_NE(effects.get("spark"), nullptr);
    EXPECT_EQ(effects.get("spark")->getEmitters().size(), 1u);
    // The board and the skin atlas; assets of other types are not counted.
    EXPECT_EQ(assets.getAll(AssetType::TEXTURE_ATLAS).size(), 2u);

    // Dropping a scene's atlas releases it with its pages.
    assets.unload("textures/board/board.atlas", AssetType::TEXTURE_ATLAS);
    // Lets pending work settle after the unload before the state is checked.
    assets.finishUpdate();
    EXPECT_FALSE(assets.isLoaded("textures/board/board.atlas", AssetType::TEXTURE_ATLAS));
    // The loose image was requested on its own, so unloading the atlas with the same picture in it
    // must not take it away.
    EXPECT_TRUE(assets.isLoaded("textures/board/cell.png", AssetType::TEXTURE));
    // Done while the window still exists, because releasing textures needs its context.
    assets.dispose();
}

TEST_F(AssetLoadingGl, FontFilteringIsSetOnEveryPassOfTheSceneFontManager) {
    gdx::HeadlessWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    Assets assets;
    assets.request("fonts/title.fnt", AssetType::BITMAP_FONT);
    assets.finishUpdate();
    auto font = assets.get<gdx::BitmapFont>("fonts/title.fnt", AssetType::BITMAP_FONT);
    ASSERT_NE(font, nullptr);
    // Set to Nearest on purpose, so that finding Linear afterwards proves the manager set it and
    // not the loader.
    font->getRegion(0).getTexture()->setFilter(gdx::Texture::Filter::Nearest, gdx::Texture::Filter::Nearest);

    BasicFontManager fonts(&assets, gdx::Files::internal("fonts"));
    fonts.request("title", SimpleMonitor::createMonitor(gdx::Files::internal("fonts/title.fnt")));
    fonts.update();
    fonts.onLoadingCompleted();
    // Read through the font fetched earlier: the manager changed the shared texture, not a copy of
    // the font.
    EXPECT_EQ(font->getRegion(0).getTexture()->getMinFilter(), gdx::Texture::Filter::Linear);
    EXPECT_EQ(font->getRegion(0).getTexture()->getMagFilter(), gdx::Texture::Filter::Linear);
    assets.dispose();
}

TEST_F(AssetLoadingGl, SelfLoadingFontManagerReadsFilesWithLinearPages) {
    gdx::HeadlessWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    // Without an asset store the manager reads the file itself, so a single update after the
    // request is enough.
    FontManager fonts(nullptr);
    fonts.request("title", SimpleMonitor::createMonitor(gdx::Files::internal("fonts/title.fnt")));
    fonts.update();
    auto font = fonts.get("title");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getRegion(0).getTexture()->getMinFilter(), gdx::Texture::Filter::Linear);
    // The file is overwritten with a text of another length, so the change shows in its size even
    // when both writes carry the same timestamp.
    tree.text("fonts/title.fnt", "not a font at all, and longer than before so the change is seen\n");
    tarvox_test::LogCapture log;
    fonts.update();
    // Compares pointers: the failed reload must leave the very same font object in place and only
    // log the error.
    EXPECT_EQ(fonts.get("title"), font) << "a broken file keeps the font loaded before";
    EXPECT_TRUE(log.containsText("Cannot load font title"));
}
