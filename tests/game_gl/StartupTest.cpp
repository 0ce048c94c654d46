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
#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/core/Vector2.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/desktop/QEVDesktopApplicationListener.hpp"
#include "tarvox/app/scenes/SceneManagerTransitions.hpp"
#include "tarvox/app/users/IUserManager.hpp"

using glimmerfolds::desktop::DesktopLauncher;
using tarvox::app::desktop::BuildDesktopConfig;
namespace fs = std::filesystem;

namespace {

// Checks the start of the game in two ways. The settings tests let DesktopLauncher fill a
// configuration and read it back without running an application. The run tests start the real
// application loop with a ProbeGame, whose hook is called after each rendered frame to observe the
// scene manager, send input or end the run. Those runs depend on HOME and on the internal file
// root, both shared by the whole process, so the former values are noted before the game starts.
// Results are collected in locals that outlive the game and are checked after the loop has ended.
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
    // The first call fetches the factory and the second one creates a user. The cast proves that
    // new players get the game's own User type; the temporary lives until the end of the
    // statement, so the raw pointer is valid for the comparison.
    EXPECT_NE(dynamic_cast<glimmerfolds::User*>(config.getUserClass()().get()), nullptr);
    EXPECT_EQ(window.iconPaths, (std::vector<std::string>{"icons/icono128x128.png", "icons/icono32x32.png",
                                                          "icons/icono16x16.png"}));
}

TEST(StartupSettings, TheShippedAliasesComeFirstInTheirOrder) {
    BuildDesktopConfig config(BuildDesktopConfig::Variant::DESKTOP_WINDOWED);
    DesktopLauncher::registerAliases(config);
    const auto names = aliasNames(config);
    // This must stop the test on failure, because the rows below index the list up to 23.
    ASSERT_GT(names.size(), 24u);
    struct Row {
        int index;
        const char *alias, *cls, *folder;
    };
    // Each row holds a position, the alias, the class it runs and the folder it loads. Several
    // aliases share one class and differ only in the folder: SceneBoardBattle2 runs
    // SceneBoardBattle on SceneBoard2. The folder cannot be derived from the alias, as SceneCidi1b
    // loads SceneCidi1 and SceneCidi2d loads SceneCidi2c.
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
        // A match here also shows that the alias is registered, before its definition is fetched
        // and dereferenced.
        ASSERT_EQ(names[r.index], r.alias);
        const auto* definition = config.getAlias().get(r.alias);
        EXPECT_EQ(definition->getClassName(), r.cls) << r.alias;
        EXPECT_EQ(definition->getSceneDefinitionFile(), r.folder) << r.alias;
    }
    // From here on aliases are looked up by name only, so their position in the list is not fixed
    // by this test.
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
        // Levels and sublevels both count from 1 and include their upper bound.
        for (int sub = 1; sub <= glimmerfolds::Levels::maxSubLevels(level); ++sub) {
            const glimmerfolds::SubLevel* s = glimmerfolds::Levels::getSubLevel(level, sub);
            ASSERT_NE(s, nullptr);
            for (const std::string& name : {s->getSceneName(), s->getCidiName()}) {
                // A sublevel may have no name for one of the two scenes. Such a gap needs no alias
                // and is not counted.
                if (name.empty()) continue;
                EXPECT_TRUE(config.getAlias().containsKey(name)) << name << " at " << level << "-" << sub;
                ++checked;
            }
        }
    }
    // Guards against loops that pass because they found nothing to check. A name used by several
    // sublevels counts each time.
    EXPECT_GT(checked, 100);
}

namespace {

using DesktopGame = glimmerfolds::desktop::DesktopGame;

// The real game with a look at every frame.
class ProbeGame : public DesktopGame {
public:
    using DesktopGame::DesktopGame;
    // The base class renders first, so the hook sees the state after a finished frame. The counter
    // is raised before the hook runs, which makes the first call see frame 1.
    void render() override {
        DesktopGame::render();
        // The steady clock is not moved by changes of the system time. The limit is tested before
        // the hook, so it works whatever the hook is waiting for.
        ++frames;
        // Never hang the test run.
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(60)) gameHub->terminateNow();
        if (hook) hook(*this);
    }
    std::function<void(ProbeGame&)> hook;
    int frames = 0;
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// Gives an empty name when there is no screen or when the screen is not a scene, so callers can
// treat both as "nothing to note yet".
std::string currentName(ProbeGame& g) {
    auto* scene = dynamic_cast<tarvox::app::scenes::ISceneSuper*>(g.getScreen().get());
    return scene ? scene->getName() : std::string();
}

// A press and release on the centre of the named actor of the current scene, as the mouse does.
bool clickOn(ProbeGame& g, const std::string& name) {
    auto* scene = dynamic_cast<KORVEL2::scenes::SceneSuper*>(g.getScreen().get());
    gdx::Actor* actor = scene && scene->getDefaultRoot() ? scene->getDefaultRoot()->findActor(name) : nullptr;
    if (!actor) return false;
    // The point starts in the actor's own coordinates: an actor of 100 by 40 gives (50, 20). It is
    // then converted in place to stage coordinates and after that to screen coordinates, which is
    // what the input calls expect. Skipping a conversion would miss the actor as soon as it is
    // moved or the stage is scaled.
    gdx::Vector2 centre(actor->getWidth() / 2, actor->getHeight() / 2);
    actor->localToStageCoordinates(centre);
    const gdx::Vector2 screen = scene->getDefaultStage()->stageToScreenCoordinates(centre);
    gdx::Gdx::input().onTouchDown(static_cast<int>(screen.x), static_cast<int>(screen.y), 0);
    gdx::Gdx::input().onTouchUp(static_cast<int>(screen.x), static_cast<int>(screen.y), 0);
    return true;
}

// Puts the close event in SDL's queue instead of calling the game, so it takes the path of a real
// close button. Nothing happens during this call; the event waits until the application loop
// fetches it.
void requestWindowClose(SDL_Window* window) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

// The game run from its staged archive, with a fresh home folder.
struct RealRun {
    RealRun() {
        // The process id keeps test processes that run side by side in separate folders. Leftovers
        // under the same name are removed first, so the game finds no saved data.
        root = fs::temp_directory_path() / ("fw2-startup-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "home");
        // The value is copied because the pointer from getenv may become invalid once setenv
        // changes the variable. The optional keeps an unset HOME apart from an empty one.
        if (const char* home = std::getenv("HOME")) previousHome = home;
        ::setenv("HOME", (root / "home").c_str(), 1);
        previousRoot = gdx::Files::internalRoot();
        // The launcher fills the settings first and the test's own values follow. In the other
        // order configure would put the icon list back.
        DesktopLauncher::configure(window, config);
        config.setResourcePath(GLIMMER_ASSETS_DIR);
        window.setWindowedMode(480, 300);
        window.iconPaths.clear();
        window.foregroundFPS = 0;
    }
    ~RealRun() {
        gdx::Files::setInternalRoot(previousRoot);
        if (previousHome) ::setenv("HOME", previousHome->c_str(), 1);
        fs::remove_all(root);
    }
    fs::path root;
    std::optional<std::string> previousHome;
    std::string previousRoot;
    BuildDesktopConfig config{BuildDesktopConfig::Variant::DESKTOP_WINDOWED};
    gdx::DesktopApplicationConfiguration window;
};

}  // namespace

// From launch to the main menu through the splash, the maker's card and the loader; the window's
// close request shows the quit scene over it, No returns, the next close shows it again and its Yes
// ends the program.
TEST(StartupRun, TheGameOpensOnTheMainMenuAndTheQuitSceneAnswersTheCloseRequest) {
    RealRun run;
    struct Seen {
        bool hub = false, loaderAndQuitLoaded = false, trapping = false;
        std::size_t aliases = 0;
        std::vector<std::string> scenes;
        // These two counters drive the dialogue: closes counts the close requests sent, quitShows
        // the quit scenes answered. Equal counts mean the menu may send the next request; closes
        // being one ahead means a quit scene is still awaited.
        int closes = 0, quitShows = 0;
        // Each flag starts at the opposite of the expected value, so a stage that is never reached
        // fails its check.
        bool trappingWhileQuit = true, trappingAfterNo = false, backOnMenu = false;
    } seen;
    int status = -1;
    {
        ProbeGame game(run.config);
        tarvox::app::desktop::QEVDesktopApplicationListener application(game, run.window);
        game.hook = [&](ProbeGame& g) {
            auto& manager = dynamic_cast<tarvox::app::scenes::SceneManagerTransitions&>(*g.gameHub->scenes);
            // Looked at after the very first frame: the loader and the quit scene must already be
            // loaded by then, not fetched when they are first needed.
            if (g.frames == 1) {
                seen.hub = g.gameHub != nullptr;
                seen.loaderAndQuitLoaded = manager.isLoaded("SceneLoader") && manager.isLoaded("SceneQuit");
                seen.aliases = manager.getAliases().size();
                seen.trapping = g.gameHub->trappingQuit;
            }
            const std::string name = currentName(g);
            // A name is added only when it differs from the last one, so a scene that stays for
            // many frames appears once, while a later return to it is listed again. This comes
            // before the transition check so that scenes seen only during a transition are noted
            // too.
            if (!name.empty() && (seen.scenes.empty() || seen.scenes.back() != name)) seen.scenes.push_back(name);
            if (manager.inTransition()) return;
            // The counts go 0/0 on the menu, 1/0 after the first request, 1/1 once No is clicked,
            // 2/1 after the second request and 2/2 once Yes is clicked. The unequal counts in
            // between keep later frames on the same menu from sending another request.
            if (name == "SceneMainMenu" && seen.closes == seen.quitShows) {
                if (seen.quitShows == 1) {
                    seen.backOnMenu = true;
                    seen.trappingAfterNo = g.gameHub->trappingQuit;
                }
                requestWindowClose(application.getWindow());
                ++seen.closes;
            } else if (name == "SceneQuit" && seen.quitShows < seen.closes) {
                // Raised before the click, so following frames of the same quit scene do not click
                // again. The value also picks the button: 1 means No, 2 means Yes.
                ++seen.quitShows;
                seen.trappingWhileQuit = g.gameHub->trappingQuit;
                clickOn(g, seen.quitShows == 1 ? "ibtnNo" : "ibtnYes");
            }
        };
        status = application.run();
        // Tells a regular end through the Yes button from one forced by the time limit in render.
        EXPECT_LT(std::chrono::steady_clock::now() - game.started, std::chrono::seconds(60));
    }

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seen.hub);
    EXPECT_TRUE(seen.loaderAndQuitLoaded);
    EXPECT_TRUE(seen.trapping);
    EXPECT_GT(seen.aliases, 24u);
    // The loader appears twice because it stands between the splash and the presentation and again
    // before the menu.
    const std::vector<std::string> expected{"SceneSplash",   "SceneLoader", "ScenePresentation", "SceneLoader",
                                            "SceneMainMenu", "SceneQuit",   "SceneMainMenu",     "SceneQuit"};
    EXPECT_EQ(seen.scenes, expected);
    EXPECT_EQ(seen.quitShows, 2);
    EXPECT_FALSE(seen.trappingWhileQuit);
    EXPECT_TRUE(seen.backOnMenu);
    EXPECT_TRUE(seen.trappingAfterNo);
}

namespace {

// Notes whether the shared batch still works when it is hidden.
class BatchProbe : public tarvox::app::scenes::QEVScreen {
public:
    BatchProbe(tarvox::app::QEVApplicationListener& app, bool& batchAlive, bool& hidden)
        : QEVScreen(app), alive(batchAlive), wasHidden(hidden) {}
    // The batch pointer is tested before it is used, so a batch already released is reported as
    // not alive instead of crashing the test.
    void hide() override {
        wasHidden = true;
        alive = gameHub->batch && gameHub->batch->isCompiled();
    }
    // Both results are references to the test's own variables, because the screen is gone with the
    // game by the time they are read.
    bool& alive;
    bool& wasHidden;
};

}  // namespace

TEST(StartupRun, AtExitTheCurrentScreenIsHiddenWhileTheBatchStillWorks) {
    const fs::path root = fs::temp_directory_path() / ("fw2-exit-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The resource tree holds no more than an empty loader folder; the run needs no shipped
    // content.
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
            // The probe becomes the current screen and the end is requested in the same frame, so
            // the hide that is noted belongs to the shutdown. The exact frame number makes this
            // happen once.
            if (g.frames == 2) {
                g.setScreen(std::make_shared<BatchProbe>(g, alive, hidden));
                g.gameHub->terminateNow();
            }
        };
        tarvox::app::desktop::QEVDesktopApplicationListener application(game, window);
        EXPECT_EQ(application.run(), 0);
    }
    // The block above has destroyed the application and the game, so the folder can now be removed
    // without either still using it.
    gdx::Files::setInternalRoot(previousRoot);
    if (previousHome) ::setenv("HOME", previousHome->c_str(), 1);
    fs::remove_all(root);
    // Checked apart from alive, because alive also stays false when hide was never called.
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(alive);
}
