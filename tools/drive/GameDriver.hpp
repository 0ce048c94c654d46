#pragma once

// GameDriver: the real game (the libraries, archive and launch settings of glimmerfolds2) in a
// window, stepped frame by frame at a fixed 1/60 s of game time, with input given through the
// window's own event path.
//
//     drive::DriveOptions o;  o.scene = "SceneMainMenu";  o.hidden = true;
//     drive::GameDriver game(o);
//     if (!game.start()) fail(game.error());
//     game.until([&] { return game.sceneName() == "SceneMainMenu" && !game.inTransition(); }, 10);
//     auto r = game.click("btnOptions");   // r.ok, r.message
//     game.wait(1.0);
//     game.saveShot("options.png", &why);
//
// Game time: gdx::GameClock is manual and advances 1/60 s per frame, each frame's delta time is
// 1/60 s, the shared random generator starts from the seed, and assets finish loading on the
// frame the loader first draws, so a run of the same steps repeats exactly. Frames draw as fast
// as they can. The window's focus plays no part: the game renders and takes input without it,
// and the input from the real mouse and keyboard is ignored (the window's close button still
// works). Web addresses are logged, not opened.
//
// The last frame drawn stays in the back buffer until the next step, so shots and frame checks
// read exactly what the player would see.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <SDL.h>

#include "DriveOptions.hpp"

namespace gdx {
class Actor;
class Stage;
}  // namespace gdx
namespace tarvox::app {
class GameHub;
}
namespace tarvox::app::desktop {
class BuildDesktopConfig;
}
namespace tarvox::app::scenes {
class QEVScreen;
}
namespace KORVEL2::scenes {
class SceneSuper;
}
namespace glimmerfolds {
class User;
}

namespace drive {

class Watchdog;

class GameDriver {
public:
    static constexpr double STEP = 1.0 / 60.0;

    // One frame's figures (the --stats row).
    struct FrameRecord {
        std::int64_t frame = 0;
        double time = 0;        // game time at the end of the frame, in seconds
        std::string scene;      // the scene that drew it
        double frameMs = 0;     // wall time from this frame's start to the next frame's start
        double cpuMs = 0;       // wall time from the frame's start to just before the buffer swap
        std::int64_t drawCalls = 0;
        std::int64_t textureBinds = 0;
        long residentKb = 0;
    };
    using FrameObserver = std::function<void(const FrameRecord&)>;

    // What an input command did: ok, or why not.
    struct Outcome {
        bool ok = true;
        std::string message;
        static Outcome fail(std::string why) { return Outcome{false, std::move(why)}; }
    };

    explicit GameDriver(DriveOptions options);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Opens the window and runs the game's start-up with the profile set up (see DriveOptions).
    // False with error() when the window, the profile or the start-up failed.
    bool start();
    const std::string& error() const { return error_; }

    // One frame; false (and nothing done) once the game has ended.
    bool step();
    // Steps for that much game time (whole frames, rounded); false when the game ended first.
    bool wait(double seconds);
    // Steps until the condition holds after a frame, at most `timeout` seconds of game time.
    bool until(const std::function<bool()>& done, double timeout);
    // Whether the game still runs (it ends when it asks to exit, or when stop() is called).
    bool running() const { return running_; }
    // Ends the game as the end of the frame loop does (pause, dispose, window closed).
    void stop();

    std::int64_t frames() const { return frames_; }
    double gameTime() const { return static_cast<double>(frames_) * STEP; }

    // The scene that drew the last frame (a fade reports the scene it fades) and whether that
    // frame was a fade's; "" before the first frame.
    const std::string& sceneName() const { return drawnScene_; }
    bool inTransition() const { return drawnInTransition_; }
    // Every scene name that drew a frame, in order of first appearance.
    const std::vector<std::string>& scenesSeen() const { return scenesSeen_; }

    tarvox::app::GameHub& hub() const;
    tarvox::app::scenes::QEVScreen* screen() const;
    // The current screen as a scene of the toolkit, or nullptr.
    KORVEL2::scenes::SceneSuper* scene() const;
    // The active profile, or nullptr.
    std::shared_ptr<glimmerfolds::User> activeUser() const;
    const std::string& configDir() const { return configDir_; }
    // The profiles file of this run.
    std::string profilesFile() const;
    const tarvox::app::desktop::BuildDesktopConfig& launchSettings() const;

    // The actor of that name in the current scene (every stage, the whole tree), or nullptr.
    gdx::Actor* findActor(const std::string& name) const;
    // On a stage, and it and every ancestor visible.
    static bool isShown(const gdx::Actor& actor);
    // This process's resident memory in KiB (0 when it cannot be read).
    static long residentKb();
    // The shown, touchable actors of the current scene that a press at their centre would reach.
    std::vector<gdx::Actor*> pressableActors() const;
    // The actor a press at the window point would reach (the topmost stage's hit), or nullptr.
    gdx::Actor* actorAtWindowPoint(int x, int y) const;

    // Pointer moved to the centre, pressed, released (a frame each). Fails, pressing nothing, when
    // the actor is missing or not shown, or when the press would land on another actor.
    Outcome click(const std::string& actorName);
    Outcome click(gdx::Actor& actor);
    // Pointer moved to the centre (one frame); fails as click does.
    Outcome hover(const std::string& actorName);
    // Press and release at a point in the current scene's logical units (origin bottom left).
    void clickAt(float x, float y);
    // Press and release of a key by its name ("Escape", "Return", "F5", "a", "Left", "Space"...).
    Outcome key(const std::string& keyName);
    // Types the text (one character event each, in one frame).
    void type(const std::string& text);
    // The window's close request (as its close button sends it); one frame.
    void requestClose();

    // The window point of the centre of an actor, or of a logical point of the current scene.
    bool windowPointOf(const gdx::Actor& actor, int& x, int& y) const;
    void windowPointOfLogical(float lx, float ly, int& x, int& y) const;

    // The last frame: written as an upright PNG; all one colour.
    bool saveShot(const std::string& path, std::string* why) const;
    bool lastFrameIsFlat() const;

    void setFrameObserver(FrameObserver observer) { frameObserver_ = std::move(observer); }
    // Runs after every frame (a runner checks the log there and may stop() the game).
    void setAfterFrame(std::function<void()> hook) { afterFrame_ = std::move(hook); }
    // Error-level log lines since the last call (tag: message).
    std::vector<std::string> takeErrors();

private:
    class DriveGame;
    class DriveApplication;

    // Why a press or the pointer at the actor's centre would not reach it (and where that is).
    Outcome reachable(const gdx::Actor& actor, int& x, int& y, const char* what) const;
    Uint32 windowId() const;
    void queue(const SDL_Event& event);
    void queueMouse(Uint32 type, int x, int y);
    void noteDrawnScene();
    void finishGame();
    void logLine(int level, const std::string& tag, const std::string& message);

    DriveOptions options_;
    std::string error_;
    std::string configDir_;
    bool ownConfigDir_ = false;
    std::unique_ptr<tarvox::app::desktop::BuildDesktopConfig> config_;
    std::unique_ptr<DriveGame> game_;
    std::unique_ptr<DriveApplication> app_;
    std::unique_ptr<Watchdog> watchdog_;
    bool running_ = false;
    bool setupFailed_ = false;
    std::int64_t frames_ = 0;
    std::string drawnScene_;
    bool drawnInTransition_ = false;
    std::vector<std::string> scenesSeen_;
    std::deque<SDL_Event> pending_;
    int pointerX_ = 0, pointerY_ = 0;
    FrameObserver frameObserver_;
    std::function<void()> afterFrame_;
    FrameRecord lastRecord_;
    bool hasLastRecord_ = false;
    std::int64_t lastFrameStartNs_ = 0;
    std::mutex errorsMutex_;
    std::vector<std::string> errors_;
};

}  // namespace drive
