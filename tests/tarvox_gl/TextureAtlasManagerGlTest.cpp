/*
 * Drives the atlas managers under a real GL context, against folders packed on the spot. The
 * fixture builds a temporary tree, makes it the internal files root and packs two of its folders,
 * so each test starts from finished atlases. The first test requests those through the asset
 * facade and looks them up by name. The second follows one watched folder through packing, change
 * and removal, counting the notices an observer gets.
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
#include "tarvox/resources/managers/AtlasManager.hpp"
#include "tarvox/resources/managers/BasicAtlasManager.hpp"
#include "tarvox/resources/managers/BasicFontManager.hpp"
#include "tarvox/resources/managers/BasicParticleEffectManager.hpp"
#include "tarvox/resources/managers/FontManager.hpp"
#include "tarvox/resources/managers/TextureCompiler.hpp"

using tarvox::app::assets::Assets;
using AssetType = Assets::AssetType;
using tarvox::filesystemmonitor::SimpleMonitor;
using tarvox_test::CountingObserver;
using namespace tarvox::resources;
using namespace tarvox::resources::managers;

namespace {

// A scene's archive: loose images packed by the texture compiler, a skin atlas, a font and an
// effect, under a temporary resources root.
class TextureAtlasManagerGl : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = gdx::Files::internalRoot();
        tree.png("textures/board/cell.png", 16, 16);
        tree.png("textures/board/gem.png", 8, 8, 0.2f);
        tree.png("skins/uiskin/knob.png", 8, 8);
        tree.font("fonts/title.fnt", "title.png");
        tree.png("particles/spark.png", 4, 4);
        tree.sparkEffect("particles/spark.fx");
        // The root is shared by the whole process, hence the saved copy that TearDown puts back.
        // Relative names in the tests, such as "dev/hero", resolve against it.
        gdx::Files::setInternalRoot(tree.root());
        // Each folder is packed into itself, which is why the first test can ask for
        // textures/board/board.atlas.
        TextureCompiler::compile(tree.path("textures/board"), tree.path("textures/board"), "board");
        TextureCompiler::compile(tree.path("skins/uiskin"), tree.path("skins/uiskin"), "uiskin");
    }
    void TearDown() override { gdx::Files::setInternalRoot(previousRoot); }

    tarvox_test::TempTree tree;
    std::string previousRoot;
};

}  // namespace

TEST_F(TextureAtlasManagerGl, SceneAtlasManagerFindsPackedFoldersThroughTheFacade) {
    // Declared before the assets so that it is destroyed after them: textures need a live GL
    // context.
    gdx::HeadlessWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    Assets assets;
    assets.request("textures/board/board.atlas", AssetType::TEXTURE_ATLAS);
    assets.request("skins/uiskin/uiskin.atlas", AssetType::TEXTURE_ATLAS);
    // Both requests must be finished here, or the lookups below would have no loaded atlas to
    // find.
    assets.finishUpdate();
    BasicAtlasManager atlases(&assets, gdx::Files::internal("textures"), gdx::Files::internal("skins"), "uiskin");
    auto board = atlases.get("board");
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->findRegion("cell"), nullptr);
    EXPECT_NE(board->findRegion("gem"), nullptr);
    ASSERT_NE(atlases.get("uiskin"), nullptr);
    EXPECT_NE(atlases.get("uiskin")->findRegion("knob"), nullptr);
    assets.dispose();
}

TEST_F(TextureAtlasManagerGl, AtlasManagerPacksLoadsAndReloadsAChangedFolder) {
    gdx::HeadlessWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    tree.png("dev/hero/idle.png", 8, 8);
    Assets assets;
    AtlasManager atlases(&assets);
    const auto folder = gdx::Files::internal("dev/hero");
    atlases.request("hero", SimpleMonitor::createMonitor(folder));
    // The test makes no request to the facade itself; the manager has to pass on the packed folder
    // for finishUpdate to have anything to load.
    atlases.updateMonitors();
    assets.finishUpdate();
    CountingObserver o;
    // Registered after loading but before onLoadingCompleted, so the first load still counts as
    // one notice.
    atlases.observe("hero", &o);
    atlases.onLoadingCompleted();
    auto first = atlases.get("hero");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->findRegion("idle"), nullptr);
    EXPECT_EQ(o.received, 1);
    atlases.onLoadingCompleted();
    EXPECT_EQ(o.received, 1) << "the same atlas is not announced twice";

    tree.png("dev/hero/run.png", 8, 8);
    atlases.update();  // re-packs and asks the facade again
    assets.finishUpdate();
    atlases.onLoadingCompleted();
    auto second = atlases.get("hero");
    ASSERT_NE(second, nullptr);
    // A changed folder must give a new atlas object, not the earlier one.
    EXPECT_NE(second, first);
    EXPECT_NE(second->findRegion("run"), nullptr);
    EXPECT_EQ(o.received, 2);

    // No loading step follows the removal, so the third notice has to come from update itself.
    tree.remove("dev/hero");
    atlases.update();
    EXPECT_EQ(o.received, 3);
    EXPECT_EQ(atlases.get("hero"), nullptr);
    EXPECT_FALSE(assets.isLoaded(AtlasManager::getAtlasPack(folder), AssetType::TEXTURE_ATLAS));
    assets.dispose();
}

