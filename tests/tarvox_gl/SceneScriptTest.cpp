// The scene manager driven through scripts of scene changes between test scenes that have their own
// folders and properties, under a real GL context.
#include <gtest/gtest.h>

#include "SceneTestSupport.hpp"
#include "gdx/Keys.hpp"
#include "tarvox/app/scenes/SceneEmpty.hpp"
#include "tarvox/app/scenes/SceneManagerTransitions.hpp"
#include "tarvox/app/scenes/SceneTransitionIn.hpp"
#include "tarvox/app/scenes/SceneTransitionOut.hpp"
#include "tarvox/app/users/BaseUser.hpp"

using namespace scenetest;

namespace {

SceneManagerTransitions& manager(GameRig& rig) { return dynamic_cast<SceneManagerTransitions&>(rig.scenes()); }
std::string stack(GameRig& rig) { return manager(rig).describeStack(); }

template <typename T>
T* loaded(GameRig& rig, const std::string& name) {
    auto context = manager(rig).getLoadedContext(name);
    return context ? dynamic_cast<T*>(context->screen.get()) : nullptr;
}

bool topIs(GameRig& rig, const char* kind) {
    const auto& s = manager(rig).getSceneStack();
    if (s.empty()) return false;
    QEVScreen* top = s.back()->screen.get();
    if (std::string(kind) == "TrIn") return dynamic_cast<SceneTransitionIn*>(top) != nullptr;
    if (std::string(kind) == "TrOut") return dynamic_cast<SceneTransitionOut*>(top) != nullptr;
    return false;
}

// Runs until the named scene is current and no fade is left.
void reach(GameRig& rig, const std::string& name) {
    ASSERT_GT(rig.runUntil([&] { return rig.currentIs(name) && !rig.scenes().inTransition(); }), 0)
        << "never reached " << name << "; stack " << stack(rig);
}

int indexOf(const std::string& entry) {
    const auto& j = journal();
    for (std::size_t i = 0; i < j.size(); ++i)
        if (j[i] == entry) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(SceneScript, StartSceneIsReachedThroughTheLoaderWhileTheQuitAssetsLoad) {
    GameRig rig;
    // The quit scene's assets are still queued, so the start scene needs the loader.
    EXPECT_EQ(stack(rig), "[SceneStart-TrIn-SceneLoader-TrOut-SceneLoader-TrIn-]");
    EXPECT_TRUE(rig.scenes().inTransition());

    // The first fade of the script has not ended: a change is refused.
    rig.scenes().gotoScene("SceneOther");
    EXPECT_EQ(stack(rig), "[SceneStart-TrIn-SceneLoader-TrOut-SceneLoader-TrIn-]");
    EXPECT_TRUE(rig.logged("Required gotoScene: SceneOther"));
    EXPECT_FALSE(manager(rig).isLoaded("SceneOther"));

    // A frame into the fade the picture is darkened; the loader draws white underneath.
    rig.frame();
    EXPECT_LT(rig.centreRed(), 235);
    EXPECT_GT(rig.centreRed(), 150);

    reach(rig, "SceneStart");
    rig.frame();
    EXPECT_EQ(rig.centreRed(), 255);
    EXPECT_EQ(stack(rig), "[SceneStart-]");

    auto* loader = loaded<TestLoader>(rig, "SceneLoader");
    auto* start = loaded<TestScene>(rig, "SceneStart");
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(loader->endings, 1);
    EXPECT_EQ(loader->inits, 1);  // called by the manager itself
    EXPECT_EQ(start->afterLoadingRuns, 1);
    EXPECT_EQ(start->inits, 1);
    EXPECT_EQ(start->resets, 0);
    EXPECT_LT(indexOf("SceneLoader:end"), indexOf("SceneStart:afterLoading"));
    EXPECT_TRUE(rig.hub().assets->isLoaded("textures/quit/quit.atlas", assets::AssetType::TEXTURE_ATLAS));
}

namespace {
// A scene built at once whatever is still loading, as the game's splash is.
class TestAtOnce : public TestScene {
public:
    using TestScene::TestScene;
    bool load() override {
        built = true;
        return true;
    }
};

// Settings whose start scene "SceneFirst" is built at once: nothing steps the assets before it.
void startAtOnce(desktop::BuildDesktopConfig& c) {
    SceneRegistry::add<TestAtOnce>(PACKAGE, "SceneAtOnce");
    c.setAlias("SceneFirst", "SceneAtOnce", "SceneReady");
    c.setStartScene("SceneFirst");
}
}  // namespace

// The loader's assets are queued when it is registered and waited for only when it is first
// wanted: a first scene built at once is shown without them, and the loader is set up once.
TEST(SceneScript, TheLoaderIsSetUpWhenFirstWantedAndAFirstSceneBuiltAtOnceDoesNotWaitForIt) {
    GameRig rig(startAtOnce);
    EXPECT_EQ(stack(rig), "[SceneFirst-TrIn-]");
    auto* loader = loaded<TestLoader>(rig, "SceneLoader");
    ASSERT_NE(loader, nullptr) << "registered with the manager from the start";
    EXPECT_EQ(loader->inits, 0);
    const std::string loaderAtlas = SceneMeta::atlasPath("loader");
    EXPECT_FALSE(rig.hub().assets->isLoaded(loaderAtlas, assets::AssetType::TEXTURE_ATLAS));
    reach(rig, "SceneFirst");
    EXPECT_EQ(loader->inits, 0);

    rig.scenes().gotoScene("SceneStart");
    EXPECT_TRUE(rig.hub().assets->isLoaded(loaderAtlas, assets::AssetType::TEXTURE_ATLAS));
    EXPECT_EQ(loader->inits, 1);
    EXPECT_EQ(stack(rig), "[SceneStart-TrIn-SceneLoader-TrOut-SceneLoader-TrIn-SceneFirst-TrOut-]");
    reach(rig, "SceneStart");
    EXPECT_EQ(loader->inits, 1);
    EXPECT_EQ(loader->endings, 1);
    EXPECT_TRUE(rig.hub().assets->isLoaded("textures/quit/quit.atlas", assets::AssetType::TEXTURE_ATLAS));
}

TEST(SceneScript, SceneNeedingAssetsFadesOutLoadsUnderTheLoaderAndFadesIn) {
    GameRig rig;
    reach(rig, "SceneStart");
    journal().clear();
    auto* loader = loaded<TestLoader>(rig, "SceneLoader");
    const int endingsBefore = loader->endings;
    loader->framesWhileLoading = 0;

    rig.scenes().gotoScene("SceneBig");
    EXPECT_EQ(stack(rig), "[SceneBig-TrIn-SceneLoader-TrOut-SceneLoader-TrIn-SceneStart-TrOut-]");
    rig.scenes().gotoScene("SceneMainMenu");  // refused: the fade-out over the start scene runs
    EXPECT_EQ(stack(rig), "[SceneBig-TrIn-SceneLoader-TrOut-SceneLoader-TrIn-SceneStart-TrOut-]");
    EXPECT_FALSE(manager(rig).isGotoAllowed());

    // The fade-out over the current scene ends after twelve frames of 1/60 s; then changes are
    // allowed again.
    const int fadeOut = rig.runUntil([&] { return !topIs(rig, "TrOut"); });
    EXPECT_EQ(fadeOut, 12);
    EXPECT_TRUE(manager(rig).isGotoAllowed());
    EXPECT_EQ(stack(rig), "[SceneBig-TrIn-SceneLoader-TrOut-SceneLoader-TrIn-]");

    reach(rig, "SceneBig");
    auto* big = loaded<TestScene>(rig, "SceneBig");
    ASSERT_NE(big, nullptr);
    EXPECT_GE(loader->framesWhileLoading, 1);
    EXPECT_EQ(loader->endings, endingsBefore + 1);
    EXPECT_EQ(big->afterLoadingRuns, 1);
    // The scene is built when its fade-in starts, after the loader ended itself.
    EXPECT_LT(indexOf("SceneLoader:end"), indexOf("SceneBig:afterLoading"));
    for (const char* atlas : {"big1", "big2", "big3", "shared"})
        EXPECT_TRUE(rig.hub().assets->isLoaded(SceneMeta::atlasPath(atlas), assets::AssetType::TEXTURE_ATLAS))
            << atlas;
    EXPECT_EQ(stack(rig), "[SceneBig-]");
}

TEST(SceneScript, LoadedSceneIsResetAndReachedWithTwoFades) {
    GameRig rig;
    reach(rig, "SceneStart");
    rig.scenes().gotoScene("SceneOther");
    reach(rig, "SceneOther");
    auto* start = loaded<TestScene>(rig, "SceneStart");
    journal().clear();

    rig.scenes().gotoScene("SceneStart");
    EXPECT_EQ(stack(rig), "[SceneStart-TrIn-SceneOther-TrOut-]");
    EXPECT_EQ(start->resets, 1);  // before the fades
    reach(rig, "SceneStart");
    EXPECT_EQ(start->afterLoadingRuns, 1);
    EXPECT_EQ(indexOf("SceneStart:created"), -1);
}

// A scene made when its assets are all loaded already needs no loader: it is set up once for its
// first show, whether or not its reset redoes the set-up, and reset on the shows after.
TEST(SceneScript, ASceneWhoseAssetsAreLoadedIsSetUpOnceBeforeItsFirstShow) {
    for (const std::string name : {"SceneReady", "SceneRebuilt"}) {
        GameRig rig;
        reach(rig, "SceneStart");
        rig.scenes().gotoScene(name);
        EXPECT_EQ(stack(rig), "[" + name + "-TrIn-SceneStart-TrOut-]") << "no loader";
        auto* scene = loaded<TestScene>(rig, name);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->inits, 1) << name << ": set up before the fades";
        reach(rig, name);
        EXPECT_EQ(scene->inits, 1) << name;
        EXPECT_EQ(scene->resets, 0) << name;
        EXPECT_EQ(scene->afterLoadingRuns, 0) << name;

        rig.scenes().gotoScene("SceneStart");
        reach(rig, "SceneStart");
        rig.scenes().gotoScene(name);
        reach(rig, name);
        EXPECT_EQ(scene->resets, 1) << name;
        EXPECT_EQ(scene->inits, name == "SceneRebuilt" ? 2 : 1) << name;
    }
}

TEST(SceneScript, UnloaderDropsTheOtherScenesButKeepsSharedAndPersistentAssets) {
    GameRig rig;
    reach(rig, "SceneStart");
    rig.scenes().gotoScene("SceneBig");
    reach(rig, "SceneBig");
    rig.scenes().gotoScene("SceneMainMenu");
    reach(rig, "SceneMainMenu");

    std::vector<std::string> names = manager(rig).getLoadedNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"SceneLoader", "SceneMainMenu", "SceneQuit"}));
    assets::IAssets& facade = *rig.hub().assets;
    const auto atlas = assets::AssetType::TEXTURE_ATLAS;
    EXPECT_FALSE(facade.isLoaded(SceneMeta::atlasPath("big1"), atlas));
    EXPECT_FALSE(facade.isLoaded(SceneMeta::atlasPath("big3"), atlas));
    EXPECT_TRUE(facade.isLoaded(SceneMeta::atlasPath("shared"), atlas));  // also the main menu's
    EXPECT_TRUE(facade.isLoaded(SceneMeta::atlasPath("menu"), atlas));
    EXPECT_TRUE(facade.isLoaded(SceneMeta::atlasPath("loader"), atlas));
    EXPECT_TRUE(facade.isLoaded(SceneMeta::atlasPath("quit"), atlas));

    // A dropped scene is created afresh when it is asked for again, with its assets.
    journal().clear();
    rig.scenes().gotoScene("SceneBig");
    reach(rig, "SceneBig");
    EXPECT_NE(indexOf("SceneBig:created"), -1);
    EXPECT_TRUE(facade.isLoaded(SceneMeta::atlasPath("big1"), atlas));
}

TEST(SceneScript, QuitSceneShowsOverTheCurrentSceneAndNoReturns) {
    GameRig rig;
    reach(rig, "SceneStart");
    auto* start = loaded<TestScene>(rig, "SceneStart");
    auto* quit = loaded<TestQuit>(rig, "SceneQuit");
    ASSERT_NE(quit, nullptr);
    const int startInits = start->inits;

    rig.game->quit();
    EXPECT_TRUE(rig.currentIs("SceneQuit"));
    EXPECT_EQ(stack(rig), "[SceneStart-SceneQuit-]");
    EXPECT_FALSE(rig.hub().trappingQuit);
    EXPECT_EQ(quit->afterLoadingRuns, 1);  // on its first call
    rig.frame();

    quit->no();
    EXPECT_TRUE(rig.currentIs("SceneStart"));
    EXPECT_EQ(stack(rig), "[SceneStart-]");
    EXPECT_TRUE(rig.hub().trappingQuit);
    EXPECT_EQ(start->inits, startInits);
    EXPECT_EQ(rig.app.exits, 0);

    rig.game->quit();
    quit->yes();
    EXPECT_EQ(rig.app.exits, 1);
    EXPECT_EQ(quit->afterLoadingRuns, 1);
}

TEST(SceneScript, QuitRequestedBeforeItsAssetsAreLoadedEndsTheProgram) {
    // (A start scene behind the loader would have the loader's waiting load the small quit atlas.)
    GameRig rig(startAtOnce);
    rig.game->quit();
    EXPECT_TRUE(rig.logged("Terminate. Tried to call SceneQuit but it's not loaded."));
    EXPECT_EQ(rig.app.exits, 1);
    EXPECT_FALSE(rig.hub().trappingQuit);
    EXPECT_FALSE(rig.currentIs("SceneQuit"));
}

TEST(SceneScript, MissingSceneFolderLeavesTheGameUsable) {
    GameRig rig;
    reach(rig, "SceneStart");

    rig.scenes().gotoScene("SceneNowhere");
    EXPECT_TRUE(rig.logged("Expecting file definitions for scene SceneNowhere at SceneNowhere"));
    EXPECT_EQ(stack(rig), "[SceneStart-]");
    EXPECT_TRUE(rig.currentIs("SceneStart"));
    EXPECT_TRUE(manager(rig).isGotoAllowed());
    EXPECT_FALSE(manager(rig).isLoaded("SceneNowhere"));
    rig.frame();

    rig.scenes().gotoScene("SceneOther");
    EXPECT_EQ(stack(rig), "[SceneOther-TrIn-SceneLoader-TrOut-SceneLoader-TrIn-SceneStart-TrOut-]");
    reach(rig, "SceneOther");
}

TEST(SceneScript, TwoAliasesOfOneClassAndFolderAreSeparateScenes) {
    GameRig rig;
    reach(rig, "SceneStart");
    rig.scenes().gotoScene("CutA");
    reach(rig, "CutA");
    rig.scenes().gotoScene("CutB");
    reach(rig, "CutB");
    auto* a = loaded<TestScene>(rig, "CutA");
    auto* b = loaded<TestScene>(rig, "CutB");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->meta.sceneDirectory.path(), "scenes/SceneCidiA");
    EXPECT_EQ(b->meta.sceneDirectory.path(), "scenes/SceneCidiA");
    EXPECT_TRUE(rig.logged("Expecting file definitions for scene CutB at SceneCidiA"));
}

TEST(SceneScript, SceneWithoutRegisteredClassBecomesThePlaceholder) {
    GameRig rig;
    reach(rig, "SceneStart");
    rig.scenes().gotoScene("SceneNoClass");
    // The placeholder always goes through the loader.
    EXPECT_EQ(stack(rig), "[SceneNoClass-TrIn-SceneLoader-TrOut-SceneLoader-TrIn-SceneStart-TrOut-]");
    EXPECT_TRUE(rig.logged("Created empty placeholder for scene: SceneNoClass"));
    reach(rig, "SceneNoClass");
    EXPECT_NE(dynamic_cast<SceneEmpty*>(rig.current().get()), nullptr);
    rig.frame();
    EXPECT_EQ(rig.centreRed(), 0);
}

TEST(SceneScript, NoInputReachesAnySceneDuringAFade) {
    GameRig rig;
    reach(rig, "SceneStart");
    rig.scenes().gotoScene("SceneOther");
    reach(rig, "SceneOther");
    auto* start = loaded<TestScene>(rig, "SceneStart");
    auto* other = loaded<TestScene>(rig, "SceneOther");

    rig.scenes().gotoScene("SceneStart");
    rig.frame();
    gdx::Gdx::input().onKeyDown(gdx::Keys::A);
    gdx::Gdx::input().onKeyUp(gdx::Keys::A);
    EXPECT_EQ(start->keys + other->keys, 0);
    reach(rig, "SceneStart");
    gdx::Gdx::input().onKeyDown(gdx::Keys::A);
    gdx::Gdx::input().onKeyUp(gdx::Keys::A);
    EXPECT_EQ(start->keys, 1);
    EXPECT_EQ(other->keys, 0);
}

TEST(SceneScript, FadesLastByFrameTime) {
    struct Case {
        float delta;
        int frames;
    };
    for (const Case c : {Case{1.0f / 60.0f, 12}, Case{0.1f, 2}, Case{1.0f, 1}}) {
        GameRig rig;
        reach(rig, "SceneStart");
        rig.scenes().gotoScene("SceneOther");
        reach(rig, "SceneOther");
        rig.scenes().gotoScene("SceneStart");  // ready: one fade-out, one fade-in
        int out = 0, in = 0;
        while (topIs(rig, "TrOut") && out < 100) {
            rig.frame(c.delta);
            ++out;
        }
        while (topIs(rig, "TrIn") && in < 100) {
            rig.frame(c.delta);
            ++in;
        }
        EXPECT_EQ(out, c.frames) << "delta " << c.delta;
        EXPECT_EQ(in, c.frames) << "delta " << c.delta;
        EXPECT_TRUE(rig.currentIs("SceneStart"));
    }
}

TEST(SceneScript, FadeOutDarkensGraduallyAndTheSceneKeepsRendering) {
    GameRig rig;
    reach(rig, "SceneStart");
    rig.scenes().gotoScene("SceneOther");
    auto* start = loaded<TestScene>(rig, "SceneStart");
    const int rendersBefore = start->renders;
    std::vector<int> reds;
    while (topIs(rig, "TrOut")) {
        rig.frame();
        reds.push_back(rig.centreRed());
    }
    ASSERT_GE(reds.size(), 10u);
    EXPECT_GE(reds.front(), 253);  // the first frame still uses the start level, 0
    for (std::size_t i = 1; i + 1 < reds.size(); ++i) EXPECT_LE(reds[i], reds[i - 1]) << i;
    EXPECT_LT(reds[reds.size() - 2], 215);
    EXPECT_GE(reds[reds.size() - 2], 200);  // at most a fifth darker
    EXPECT_EQ(start->renders - rendersBefore, static_cast<int>(reds.size()));
}

TEST(SceneScript, ChangeDuringALaterFadeStartsFromTheSceneBeingFaded) {
    GameRig rig;
    reach(rig, "SceneStart");
    rig.scenes().gotoScene("SceneOther");
    reach(rig, "SceneOther");
    rig.scenes().gotoScene("SceneStart");
    rig.runUntil([&] { return topIs(rig, "TrIn"); });
    ASSERT_EQ(stack(rig), "[SceneStart-TrIn-]");

    // Allowed again: the new script fades out over the start scene, not over the fade.
    rig.scenes().gotoScene("SceneOther");
    EXPECT_EQ(stack(rig), "[SceneOther-TrIn-SceneStart-TrOut-]");
    reach(rig, "SceneOther");
    EXPECT_EQ(stack(rig), "[SceneOther-]");
}

TEST(SceneScript, AFadeThatEndsDuringItsRenderIsReleasedAtTheEndOfTheFrame) {
    GameRig rig;
    reach(rig, "SceneStart");
    rig.scenes().gotoScene("SceneOther");
    reach(rig, "SceneOther");
    rig.scenes().gotoScene("SceneStart");
    std::weak_ptr<QEVScreen> fadeOut = manager(rig).getSceneStack().back()->screen;
    ASSERT_TRUE(topIs(rig, "TrOut"));
    rig.runUntil([&] { return !topIs(rig, "TrOut"); });
    EXPECT_TRUE(fadeOut.expired());
}

TEST(SceneScript, PrintStackWritesTheStackFromTheBottom) {
    GameRig rig;
    reach(rig, "SceneStart");
    rig.scenes().gotoScene("SceneOther");
    testing::internal::CaptureStdout();
    rig.scenes().printStack();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[SceneOther-TrIn-SceneLoader-TrOut-SceneLoader-TrIn-SceneStart-TrOut-]\n");
}

TEST(SceneScript, OnlyRegisteredScenesAreAcceptedAsResumeScenes) {
    GameRig rig;
    struct Case {
        const char* name;
        bool accepted;
    };
    for (const Case c : {Case{"SceneStart", true}, Case{"CutA", true}, Case{"SceneNoClass", false},
                         Case{"SceneNowhere", false}, Case{" SceneStart", false}, Case{"", false}})
        EXPECT_EQ(tarvox::app::users::BaseUser::isAcceptedSceneName(c.name), c.accepted) << "'" << c.name << "'";
}
