// The scene manager without fades, on the same test scenes.
#include <gtest/gtest.h>

#include "SceneTestSupport.hpp"
#include "tarvox/app/scenes/SceneManager.hpp"

using namespace scenetest;

namespace {

// Builds the full game and then swaps the hub's scene manager for the plain one. The quit scene
// name is blank, so the test that needs a quit scene names it itself.
class PlainRig {
public:
    PlainRig() : rig([](desktop::BuildDesktopConfig& c) { c.setQuitScene("  "); }) {
        // The hub's own manager has run its start script; replace it by the plain one.
        rig.hub().scenes = std::make_unique<SceneManager>(*rig.game, gdx::Files::internal("scenes"), PACKAGE);
        // Drops the screen the replaced manager had shown, so that currentIs can only see what the
        // plain manager shows.
        rig.game->setScreen(nullptr);
        // Finishes what the start script queued; otherwise those assets would still be pending
        // when a test asks for its first scene.
        rig.hub().assets->finishUpdate();
    }
    // The cast to a reference throws std::bad_cast if the hub holds another kind of manager.
    SceneManager& manager() { return dynamic_cast<SceneManager&>(*rig.hub().scenes); }
    GameRig rig;
};

}  // namespace

TEST(ScenePlainManager, GotoSwitchesAtOnceAndKeepsOneContext) {
    PlainRig p;
    p.manager().gotoScene("SceneStart");
    EXPECT_TRUE(p.rig.currentIs("SceneStart"));  // nothing to load: shown at once
    p.manager().gotoScene("SceneOther");
    EXPECT_TRUE(p.rig.currentIs("SceneStart"));  // its atlas was only queued
    p.rig.hub().assets->finishUpdate();
    p.rig.logs.clear();
    // The first request only queued the atlas, so the scene is asked for again once loading has
    // finished. It replaces the start scene on the stack, which stays at one entry.
    p.manager().gotoScene("SceneOther");
    EXPECT_EQ(p.manager().getSceneStack().size(), 1u);
    EXPECT_TRUE(p.rig.logged("Set screen already loaded in table: SceneOther"));
    EXPECT_TRUE(p.rig.currentIs("SceneOther"));
    p.manager().gotoScene("SceneOther");
    EXPECT_EQ(p.manager().getSceneStack().size(), 1u);
    EXPECT_FALSE(p.manager().inTransition());
}

TEST(ScenePlainManager, SceneStillLoadingStaysUnseenOnTheStack) {
    PlainRig p;
    p.manager().gotoScene("SceneStart");
    p.manager().gotoScene("SceneBig");
    EXPECT_TRUE(p.rig.currentIs("SceneStart"));
    // The one entry is now SceneBig, although the start scene is still on screen: the stack and
    // the shown screen can differ while assets load.
    EXPECT_EQ(p.manager().getSceneStack().size(), 1u);
    EXPECT_TRUE(p.manager().isLoaded("SceneBig"));
}

TEST(ScenePlainManager, MissingFolderOnlyLogs) {
    PlainRig p;
    p.manager().gotoScene("SceneStart");
    p.manager().callScene("SceneNowhere");
    EXPECT_TRUE(p.rig.logged("Expecting file definitions for scene SceneNowhere at scenes/SceneNowhere"));
    EXPECT_TRUE(p.rig.currentIs("SceneStart"));
    EXPECT_FALSE(p.manager().isLoaded("SceneNowhere"));
}

TEST(ScenePlainManager, QuitSceneIsCreatedOnItsFirstCall) {
    PlainRig p;
    p.manager().gotoScene("SceneStart");
    // This only stores the name; the scene is made by callQuitScene.
    p.manager().setQuitScene("SceneQuit");
    EXPECT_FALSE(p.manager().isLoaded("SceneQuit"));
    p.manager().callQuitScene();
    EXPECT_TRUE(p.manager().isLoaded("SceneQuit"));
    p.rig.hub().assets->finishUpdate();
    p.manager().callQuitScene();  // loaded now: shown over the start scene
    EXPECT_TRUE(p.rig.currentIs("SceneQuit"));
    // Both calls pushed an entry, so the stack is start, quit, quit, and it takes two endings to
    // get back to the start scene.
    p.manager().endScene();
    EXPECT_TRUE(p.rig.currentIs("SceneQuit"));  // the unseen first call is below
    p.manager().endScene();
    EXPECT_TRUE(p.rig.currentIs("SceneStart"));
}

TEST(ScenePlainManager, UnloaderDropsTheOtherScenes) {
    PlainRig p;
    p.manager().setAsUnloader("SceneMainMenu");
    p.manager().gotoScene("SceneOther");
    // The atlas has to be loaded first, or finding it gone below would prove nothing.
    p.rig.hub().assets->finishUpdate();
    p.manager().gotoScene("SceneMainMenu");
    // Checked straight after gotoScene, with no frame in between: the scene and its atlas are
    // dropped within the call.
    EXPECT_FALSE(p.manager().isLoaded("SceneOther"));
    EXPECT_FALSE(p.rig.hub().assets->isLoaded(SceneMeta::atlasPath("other"), assets::AssetType::TEXTURE_ATLAS));
}

TEST(ScenePlainManager, WhatItLeavesOut) {
    PlainRig p;
    p.manager().gotoScene("SceneStart");
    // Neither this call nor setAlias changes the shown scene or the stack here.
    p.manager().returnFromCall();
    p.manager().setAlias("X", "SceneOther", "SceneOther");
    EXPECT_TRUE(p.rig.currentIs("SceneStart"));
    EXPECT_EQ(p.manager().getSceneStack().size(), 1u);
    testing::internal::CaptureStdout();
    p.manager().printStack();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Not implemented\n");
}
