// The game's start: launch settings of the program entry, and the real start-up through the desktop
// game and the service hub in a window.
#include <gtest/gtest.h>

#include <chrono>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <unistd.h>

#include "gdx/Gdx.hpp"
#include "gdx/Keys.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/SubLevel.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/desktop/DesktopLauncher.hpp"
#include "glimmerfolds/desktop/FallbackScene.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/desktop/QEVDesktopApplicationListener.hpp"
#include "tarvox/app/scenes/SceneManagerTransitions.hpp"
#include "tarvox/app/users/IUserManager.hpp"

using glimmerfolds::desktop::DesktopLauncher;
using tarvox::app::desktop::BuildDesktopConfig;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> aliasNames(const BuildDesktopConfig& config) { return config.getAlias().keys(); }

}  // namespace

TEST(StartupSettings, ProgramEntryFillsTheLaunchSettings) {
    BuildDesktopConfig config(BuildDesktopConfig::Variant::DESKTOP_WINDOWED);
    gdx::DesktopApplicationConfiguration window;
    DesktopLauncher::configure(window, config);

    EXPECT_EQ(config.getName(), "GlimmerFolds2");
    EXPECT_EQ(window.title, glimmerfolds::scenes::extra::MessageBase::get(0));
    EXPECT_FALSE(window.fullscreen);
    EXPECT_FALSE(window.resizable);
    EXPECT_EQ(config.getFirstSceneForNewPlayer(), "SceneAskTutorial");
    EXPECT_EQ(config.getScenePackage(), "com.mossgate.glimmerfolds.scenes");
    EXPECT_EQ(config.getLoaderScene(), "SceneLoader");
    EXPECT_EQ(config.getQuitScene(), "SceneQuit");
    EXPECT_EQ(config.getUnloaderScenes(), std::vector<std::string>{"SceneMainMenu"});
    EXPECT_EQ(config.getStartScene(), "SceneSplash");
    EXPECT_EQ(config.getMusicForNewPlayer(), "");
    EXPECT_NE(dynamic_cast<glimmerfolds::User*>(config.getUserClass()().get()), nullptr);
    EXPECT_EQ(window.iconPaths, (std::vector<std::string>{"icons/icono128x128.png", "icons/icono32x32.png",
                                                          "icons/icono16x16.png"}));
}

TEST(StartupSettings, TheShippedAliasesComeFirstInTheirOrder) {
    BuildDesktopConfig config(BuildDesktopConfig::Variant::DESKTOP_WINDOWED);
    DesktopLauncher::registerAliases(config);
    const auto names = aliasNames(config);
    ASSERT_GT(names.size(), 24u);
    struct Row {
        int index;
        const char *alias, *cls, *folder;
    };
    const Row rows[] = {
        {0, "SceneBoardTutorial_StartGame", "SceneBoardTutorial_StartGame", "SceneBoard1"},
        {6, "SceneBoardTutorial2_6", "SceneBoardTutorial2_6", "SceneBoard2"},
        {7, "SceneBoard1", "SceneBoard", "SceneBoard1"},
        {11, "SceneBoardBattleTutorial10", "SceneBoardBattleTutorial10", "SceneBoard10"},
        {13, "SceneBoardBattle2", "SceneBoardBattle", "SceneBoard2"},
        {14, "SceneCidi1a", "SceneCidi", "SceneCidi1a"},
        {15, "SceneCidi1b", "SceneCidi", "SceneCidi1"},
        {22, "SceneCidi2d", "SceneCidi", "SceneCidi2c"},
        {23, "SceneCidi2e", "SceneCidi", "SceneCidi2b"},
    };
    for (const Row& r : rows) {
        ASSERT_EQ(names[r.index], r.alias);
        const auto* definition = config.getAlias().get(r.alias);
        EXPECT_EQ(definition->getClassName(), r.cls) << r.alias;
        EXPECT_EQ(definition->getSceneDefinitionFile(), r.folder) << r.alias;
    }
    EXPECT_EQ(config.getAlias().get("SceneBoard7")->getClassName(), "SceneBoard");
    EXPECT_EQ(config.getAlias().get("SceneBoardBattle9")->getSceneDefinitionFile(), "SceneBoard9");
    EXPECT_EQ(config.getAlias().get("SceneColosseumBattle4")->getClassName(), "SceneColosseumBattle");
    EXPECT_EQ(config.getAlias().get("SceneColosseumBattle4")->getSceneDefinitionFile(), "SceneBoard4");
}

TEST(StartupSettings, EveryCampaignSceneAndCutSceneHasAnAlias) {
    BuildDesktopConfig config(BuildDesktopConfig::Variant::DESKTOP_WINDOWED);
    DesktopLauncher::registerAliases(config);
    int checked = 0;
    for (int level = 1; level <= glimmerfolds::Levels::SIZE; ++level) {
        for (int sub = 1; sub <= glimmerfolds::Levels::maxSubLevels(level); ++sub) {
            const glimmerfolds::SubLevel* s = glimmerfolds::Levels::getSubLevel(level, sub);
            ASSERT_NE(s, nullptr);
            for (const std::string& name : {s->getSceneName(), s->getCidiName()}) {
                if (name.empty()) continue;
                EXPECT_TRUE(config.getAlias().containsKey(name)) << name << " at " << level << "-" << sub;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

namespace {

using DesktopGame = glimmerfolds::desktop::DesktopGame;

// The real game with a look at every frame.
class ProbeGame : public DesktopGame {
public:
    using DesktopGame::DesktopGame;
    void render() override {
        DesktopGame::render();
        ++frames;
        // Never hang the test run.
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(60)) gameHub->terminateNow();
        if (hook) hook(*this);
    }
    std::function<void(ProbeGame&)> hook;
    int frames = 0;
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

glimmerfolds::desktop::FallbackScene* fallback(ProbeGame& g) {
    return dynamic_cast<glimmerfolds::desktop::FallbackScene*>(g.getScreen().get());
}

}  // namespace

TEST(StartupRun, TheGameStartsThroughTheDesktopGameShowsTheSplashAndQuits) {
    const fs::path root = fs::temp_directory_path() / ("fw2-startup-" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* scene : {"SceneSplash", "SceneLoader", "SceneQuit"}) {
        fs::create_directories(root / "scenes" / scene);
        std::ofstream(root / "scenes" / scene / "properties") << "{}";
    }
    fs::create_directories(root / "home");
    std::optional<std::string> previousHome;
    if (const char* home = std::getenv("HOME")) previousHome = home;
    ::setenv("HOME", (root / "home").c_str(), 1);
    const std::string previousRoot = gdx::Files::internalRoot();

    BuildDesktopConfig config(BuildDesktopConfig::Variant::DESKTOP_WINDOWED);
    gdx::DesktopApplicationConfiguration window;
    DesktopLauncher::configure(window, config);
    config.setResourcePath(root.string());
    window.setWindowedMode(480, 300);
    window.iconPaths.clear();
    window.foregroundFPS = 0;

    struct Seen {
        bool hub = false, loaderAndQuitLoaded = false, splash = false, quit = false, trapping = false;
        std::size_t aliases = 0;
        std::uint32_t splashPixel = 0;
        std::string root;
    } seen;
    int status = -1;
    {
        ProbeGame game(config);
        game.hook = [&](ProbeGame& g) {
            auto& manager = dynamic_cast<tarvox::app::scenes::SceneManagerTransitions&>(*g.gameHub->scenes);
            if (g.frames == 1) {
                seen.hub = g.gameHub != nullptr;
                seen.loaderAndQuitLoaded = manager.isLoaded("SceneLoader") && manager.isLoaded("SceneQuit");
                seen.aliases = manager.getAliases().size();
                seen.root = gdx::Files::internalRoot();
                seen.trapping = g.gameHub->trappingQuit;
            }
            if (!seen.splash && fallback(g) && fallback(g)->getName() == "SceneSplash" && !manager.inTransition()) {
                seen.splash = true;
                seen.splashPixel = gdx::ScreenUtils::getFrameBufferPixel(10, 10);
                SDL_Event event{};
                event.type = SDL_QUIT;
                SDL_PushEvent(&event);
            } else if (seen.splash && !seen.quit && fallback(g) && fallback(g)->getName() == "SceneQuit") {
                seen.quit = true;
                gdx::Gdx::input().onKeyDown(gdx::Keys::Y);  // yes: the program ends
            }
        };
        tarvox::app::desktop::QEVDesktopApplicationListener application(game, window);
        status = application.run();
        EXPECT_LT(std::chrono::steady_clock::now() - game.started, std::chrono::seconds(60));
    }
    gdx::Files::setInternalRoot(previousRoot);
    if (previousHome) ::setenv("HOME", previousHome->c_str(), 1);
    fs::remove_all(root);

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seen.hub);
    EXPECT_TRUE(seen.loaderAndQuitLoaded);
    EXPECT_TRUE(seen.trapping);
    EXPECT_GT(seen.aliases, 24u);
    EXPECT_EQ(fs::path(seen.root), root);
    EXPECT_TRUE(seen.splash);
    EXPECT_TRUE(seen.quit);
    // The splash's dark blue, not black.
    EXPECT_GT((seen.splashPixel >> 8) & 0xff, (seen.splashPixel >> 24) & 0xff);
    EXPECT_GT((seen.splashPixel >> 8) & 0xff, 20u);
}

namespace {

// Notes whether the shared batch still works when it is hidden.
class BatchProbe : public tarvox::app::scenes::QEVScreen {
public:
    BatchProbe(tarvox::app::QEVApplicationListener& app, bool& batchAlive, bool& hidden)
        : QEVScreen(app), alive(batchAlive), wasHidden(hidden) {}
    void hide() override {
        wasHidden = true;
        alive = gameHub->batch && gameHub->batch->isCompiled();
    }
    bool& alive;
    bool& wasHidden;
};

}  // namespace

TEST(StartupRun, AtExitTheCurrentScreenIsHiddenWhileTheBatchStillWorks) {
    const fs::path root = fs::temp_directory_path() / ("fw2-exit-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "scenes" / "SceneLoader");
    fs::create_directories(root / "home");
    std::optional<std::string> previousHome;
    if (const char* home = std::getenv("HOME")) previousHome = home;
    ::setenv("HOME", (root / "home").c_str(), 1);
    const std::string previousRoot = gdx::Files::internalRoot();

    BuildDesktopConfig config(BuildDesktopConfig::Variant::DESKTOP_WINDOWED);
    gdx::DesktopApplicationConfiguration window;
    DesktopLauncher::configure(window, config);
    config.setResourcePath(root.string());
    window.setWindowedMode(160, 100);
    window.iconPaths.clear();
    window.foregroundFPS = 0;

    bool alive = false, hidden = false;
    {
        ProbeGame game(config);
        game.hook = [&](ProbeGame& g) {
            if (g.frames == 2) {
                g.setScreen(std::make_shared<BatchProbe>(g, alive, hidden));
                g.gameHub->terminateNow();
            }
        };
        tarvox::app::desktop::QEVDesktopApplicationListener application(game, window);
        EXPECT_EQ(application.run(), 0);
    }
    gdx::Files::setInternalRoot(previousRoot);
    if (previousHome) ::setenv("HOME", previousHome->c_str(), 1);
    fs::remove_all(root);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(alive);
}
