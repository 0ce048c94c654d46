/*
 * Checks which atlas file a name leads to and when a folder of images is packed again. The basic
 * manager only turns names into paths and asks the asset facade for them, while AtlasManager packs
 * a monitored folder itself and then requests the result. FakeAssets records the gets, requests
 * and unloads, so the tests can compare the traffic in order instead of loading real textures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeAssets.hpp"
#include "common/LogCapture.hpp"
#include "TempTree.hpp"
#include "gdx/core/Files.hpp"
#include "tarvox/resources/managers/AtlasManager.hpp"
#include "tarvox/resources/managers/BasicAtlasManager.hpp"

using namespace tarvox::resources::managers;
using tarvox::app::assets::AssetType;
using tarvox::filesystemmonitor::SimpleMonitor;
using tarvox_test::FakeAssets;

TEST(ResourceAtlasTest, SceneAtlasesAreReadFromTheSkinOrTextureFolder) {
    auto fake = std::make_shared<FakeAssets>();
    BasicAtlasManager atlases(fake.get(), gdx::Files::internal("T"), gdx::Files::internal("S"), "uiskin");
    // Only the exact skin name is looked up under "S". "uiskin2" merely begins with it and goes to
    // the texture folder like "board".
    atlases.get("uiskin");
    atlases.get("board");
    atlases.get("uiskin2");
    EXPECT_EQ(fake->gets, (std::vector<std::pair<std::string, AssetType>>{
                              {"S/uiskin/uiskin.atlas", AssetType::TEXTURE_ATLAS},
                              {"T/board/board.atlas", AssetType::TEXTURE_ATLAS},
                              {"T/uiskin2/uiskin2.atlas", AssetType::TEXTURE_ATLAS}}));
    EXPECT_EQ(AtlasManager::getAtlasPack(gdx::Files::internal("T/board")), "T/board/board.atlas");
    // The basic manager ignores the request: nothing is registered and the facade is asked for
    // nothing, so updateMonitors has nothing to go through.
    atlases.request("board", SimpleMonitor::createMonitor(gdx::Files::internal("T/board")));
    atlases.updateMonitors();
    EXPECT_TRUE(atlases.getAll().empty());
    EXPECT_TRUE(fake->requests.empty());

    // The NONE manager accepts the same calls and keeps nothing, so callers can use it without a
    // null check.
    AtlasManager::NONE()->request("a", SimpleMonitor::createMonitor(gdx::Files::internal("T/board")));
    AtlasManager::NONE()->updateMonitors();
    EXPECT_TRUE(AtlasManager::NONE()->getAll().empty());
}

TEST(ResourceAtlasTest, AtlasManagerPacksFoldersAndRepacksOnChange) {
    tarvox_test::TempTree tree;
    tree.png("tex/board/cell.png", 8, 8);
    tree.png("tex/board/scale.png", 4, 4);
    auto fake = std::make_shared<FakeAssets>();
    FakeAssets* assets = fake.get();
    AtlasManager atlases(assets);
    const auto folder = gdx::Files::absolute(tree.path("tex/board"));
    // Packing happens inside the request itself, so the atlas file is already on disk when the
    // call returns, before any update.
    atlases.request("board", SimpleMonitor::createMonitor(folder));
    ASSERT_TRUE(tree.exists("tex/board/board.atlas"));
    const std::string pack = tree.path("tex/board/board.atlas");
    ASSERT_EQ(assets->requests.size(), 1u);
    EXPECT_EQ(assets->requests[0], std::make_pair(pack, AssetType::TEXTURE_ATLAS));
    const std::string first = tree.read("tex/board/board.atlas");
    EXPECT_NE(first.find("cell"), std::string::npos);
    EXPECT_NE(first.find("filter: Linear,Linear"), std::string::npos);

    // Packing writes its output into the very folder being watched. Without this step the next
    // update could take those new files for a change and pack again.
    atlases.updateMonitors();  // the packed files become the reference
    atlases.update();
    EXPECT_EQ(assets->requests.size(), 1u) << "nothing changed, nothing re-packed";

    tree.png("tex/board/gem.png", 4, 4);
    // Puts the atlas among the loaded assets, so that the repack has something to unload before it
    // requests the new file under the same path.
    assets->loaded.push_back({{pack, AssetType::TEXTURE_ATLAS}, std::make_shared<int>(1)});
    atlases.update();
    EXPECT_EQ(assets->unloads, (std::vector<std::pair<std::string, AssetType>>{{pack, AssetType::TEXTURE_ATLAS}}));
    EXPECT_EQ(assets->requests.size(), 2u);
    EXPECT_NE(tree.read("tex/board/board.atlas").find("gem"), std::string::npos);

    // A broken image is logged; the atlas packed before stays.
    tree.text("tex/board/bad.png", "not a png");
    // Started just before the update that fails, so the message found can only come from that
    // update.
    tarvox_test::LogCapture log;
    atlases.update();
    EXPECT_TRUE(log.containsText("Error packing images."));
    EXPECT_NE(tree.read("tex/board/board.atlas").find("gem"), std::string::npos);
}
