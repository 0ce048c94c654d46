// Closing the window of the running desktop application: the first request shows the quit scene,
// a second one (or the quit scene's yes) ends the program.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include <SDL.h>

#include "SceneTestSupport.hpp"
#include "tarvox/app/desktop/QEVDesktopApplicationListener.hpp"
#include "tarvox/app/desktop/QEVDesktopGame.hpp"

using namespace scenetest;

namespace {

using DesktopTestGame = tarvox::app::desktop::QEVDesktopGame<TestGame>;

class ProbeGame : public DesktopTestGame {
public:
    using DesktopTestGame::DesktopTestGame;
    // The base class draws first, then the frame is counted, then the hook runs. A hook therefore
    // sees the state after the frame, and a frame number that already includes it.
    void render() override {
        DesktopTestGame::render();
        ++frames;
        // Never hang the test run.
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(60)) gameHub->terminateNow();
        if (hook) hook(*this);
    }
    bool currentIs(const std::string& name) const {
        // Before the first screen is set, the pointer is null and the cast yields null, so the
        // answer is simply false. The same holds for a screen that is no scene.
        auto* s = dynamic_cast<ISceneSuper*>(getScreen().get());
        return s != nullptr && s->getName() == name;
    }
    std::function<void(ProbeGame&)> hook;
    int frames = 0;
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// Pushes the quit event into SDL's queue, so it reaches the application through its normal event
// handling on a later poll and not as a direct call.
void requestClose() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

struct GameRun {
    // Starts at -1 so that a run that never set it cannot pass for a normal exit with 0.
    int status = -1;
    int closeRequests = 0;
    int framesAfterQuitShown = 0;
    bool quitShown = false;
    bool stillTrapping = false;
    int frames = 0;
};

// Runs the test game in a real window; `secondRequest` decides how the quit scene is left.
GameRun runGame(const std::function<void(ProbeGame&)>& whenQuitShown) {
    // The temporary root serves as both resource path and parent of HOME, keeping the run away
    // from the user's real files. It has to outlive the game, so it is declared first.
    TempRoot root;
    // The internal root is shared by the whole process, so it is remembered here and put back
    // after the run for the tests that follow.
    const std::string previousRoot = gdx::Files::internalRoot();
    std::optional<std::string> previousHome;
    if (const char* home = std::getenv("HOME")) previousHome = home;
    ::setenv("HOME", (root.path / "home").c_str(), 1);
    registerTestScenes();

    desktop::BuildDesktopConfig config(desktop::BuildDesktopConfig::Variant::DESKTOP_WINDOWED);
    config.setResourcePath(root.path.string());
    config.setScenePackage(PACKAGE);
    config.setLoaderScene("SceneLoader");
    config.setQuitScene("SceneQuit");
    config.setStartScene("SceneStart");
    gdx::DesktopApplicationConfiguration window;
    window.width = 320;
    window.height = 200;
    window.foregroundFPS = 0;
    window.backgroundFPS = 0;

    GameRun run;
    ProbeGame game(config);
    game.hook = [&](ProbeGame& g) {
        // The hub is tested before use because the hook may run while there is none yet. Waiting
        // for the transition to end makes the request arrive at a settled scene.
        const bool quiet = g.gameHub && !g.gameHub->scenes->inTransition();
        // The counter limits this to one request. The quit scene may need several frames to
        // appear, and a second request sent meanwhile would end the program early.
        if (!run.quitShown && quiet && g.currentIs("SceneStart") && run.closeRequests == 0) {
            requestClose();
            ++run.closeRequests;
        } else if (g.currentIs("SceneQuit")) {
            if (!run.quitShown) {
                run.quitShown = true;
                // Sampled only on the first frame of the quit scene, before whenQuitShown can
                // change anything.
                run.stillTrapping = g.gameHub->trappingQuit;
            }
            // The equality makes the action run once, on the third frame, while the counter goes
            // on. It thus also shows how many more frames were drawn before the end.
            if (++run.framesAfterQuitShown == 3) whenQuitShown(g);
        }
    };
    {
        // The inner scope destroys the application before the frame count is read and the
        // process-wide settings are restored.
        tarvox::app::desktop::QEVDesktopApplicationListener application(game, window);
        run.status = application.run();
    }
    run.frames = game.frames;
    gdx::Files::setInternalRoot(previousRoot);
    if (previousHome) ::setenv("HOME", previousHome->c_str(), 1);
    return run;
}

}  // namespace

TEST(AppCloseRequest, FirstCloseShowsTheQuitSceneAndASecondOneEndsTheProgram) {
    const GameRun run = runGame([](ProbeGame&) { requestClose(); });
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.quitShown);
    // Trapping must be off by the time the quit scene shows; this is what lets the second request
    // end the program.
    EXPECT_FALSE(run.stillTrapping);
    // At least three, not exactly three, because the pushed event is handled later and further
    // frames may be drawn first.
    EXPECT_GE(run.framesAfterQuitShown, 3);
    EXPECT_TRUE(run.quitShown);
}

TEST(AppCloseRequest, TheQuitScenesYesEndsTheProgram) {
    const GameRun run = runGame([](ProbeGame& g) {
        dynamic_cast<TestQuit&>(*g.getScreen()).yes();
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.quitShown);
    EXPECT_EQ(run.framesAfterQuitShown, 3);  // the loop stops at the end of that frame
    EXPECT_TRUE(run.quitShown);
}

// A termination signal is no close request: it ends the program at once, quit trapping or not.
TEST(AppCloseRequest, TerminationSignalsEndTheProgramWithoutTheQuitScene) {
    // Each signal gets its own root, game and application, since the one before has ended its
    // application.
    for (const int signal : {SIGTERM, SIGINT}) {
        TempRoot root;
        const std::string previousRoot = gdx::Files::internalRoot();
        std::optional<std::string> previousHome;
        if (const char* home = std::getenv("HOME")) previousHome = home;
        ::setenv("HOME", (root.path / "home").c_str(), 1);
        registerTestScenes();
        desktop::BuildDesktopConfig config(desktop::BuildDesktopConfig::Variant::DESKTOP_WINDOWED);
        config.setResourcePath(root.path.string());
        config.setScenePackage(PACKAGE);
        config.setLoaderScene("SceneLoader");
        config.setQuitScene("SceneQuit");
        config.setStartScene("SceneStart");
        gdx::DesktopApplicationConfiguration window;
        window.width = 320;
        window.height = 200;
        window.foregroundFPS = 0;
        window.backgroundFPS = 0;

        ProbeGame game(config);
        int signalledAt = -1;
        bool trappingWhenSignalled = false, quitShown = false;
        game.hook = [&](ProbeGame& g) {
            if (g.currentIs("SceneQuit")) quitShown = true;
            // signalledAt doubles as a guard: it is negative until the signal is sent, so the
            // signal is raised once.
            if (signalledAt < 0 && g.currentIs("SceneStart") && !g.gameHub->scenes->inTransition()) {
                signalledAt = g.frames;
                // Read before raising, to prove that quit trapping was on and the signal passed it
                // by.
                trappingWhenSignalled = g.gameHub->trappingQuit;
                // raise returns only after the handler has run in this thread, so the rest of this
                // frame still completes before the loop can stop.
                std::raise(signal);
            }
        };
        int status = -1;
        {
            tarvox::app::desktop::QEVDesktopApplicationListener application(game, window);
            status = application.run();
        }
        gdx::Files::setInternalRoot(previousRoot);
        if (previousHome) ::setenv("HOME", previousHome->c_str(), 1);

        EXPECT_EQ(status, 0) << signal;
        // Still -1 if the start scene never settled; stopping here keeps the checks below from
        // reporting on a run without a signal.
        ASSERT_GT(signalledAt, 0) << signal;
        EXPECT_TRUE(trappingWhenSignalled) << signal;
        EXPECT_FALSE(quitShown) << signal;
        EXPECT_EQ(game.frames, signalledAt) << signal;  // no frame after the signal's
    }
}
