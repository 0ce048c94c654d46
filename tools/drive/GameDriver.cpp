/*
 * Runs the game inside this process one fixed step at a time and feeds it made-up input. start
 * sets the process-wide log, data folder, clock and seed, then opens the game; after that step
 * draws the frames, and the waiting, pressing and typing calls are built on it. Input calls put
 * SDL events in a queue that the next step delivers. Game time moves by STEP per frame whatever
 * the real time taken, while a watchdog is given limits in real time. finishGame closes the game
 * once, whether step, stop or the destructor gets there first.
 */
#include "GameDriver.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "HandOver.hpp"
#include "ProfileSetup.hpp"
#include "Watchdog.hpp"
#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/Application.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/core/GameClock.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/core/Vector2.hpp"
#include "gdx/graphics/GLProfiler.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/desktop/DesktopLauncher.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/assets/IAssets.hpp"
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"
#include "tarvox/app/desktop/QEVDesktopApplicationListener.hpp"
#include "tarvox/app/scenes/ISceneSuper.hpp"
#include "tarvox/app/scenes/ISceneTransition.hpp"
#include "tarvox/app/scenes/SceneManagerTransitions.hpp"
#include "tarvox/app/users/IUserManager.hpp"
#include "tarvox/app/users/UserManager.hpp"

namespace drive {

namespace fs = std::filesystem;
using tarvox::app::desktop::BuildDesktopConfig;
using tarvox::app::scenes::ISceneSuper;
using tarvox::app::scenes::ISceneTransition;
using tarvox::app::scenes::SceneManagerTransitions;

namespace {

constexpr double FRAME_LIMIT_SECONDS = 5.0;
// Start-up reads the archive's loader and quit scenes and every font they name.
constexpr double START_LIMIT_SECONDS = 120.0;
constexpr double LOAD_LIMIT_SECONDS = 120.0;

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string describe(const gdx::Actor* actor) {
    if (actor == nullptr) return "nothing";
    if (!actor->getName().empty()) return actor->getName();
    for (const gdx::Actor* a = actor->getParent(); a != nullptr; a = a->getParent())
        if (!a->getName().empty()) return "an unnamed actor inside " + a->getName();
    return "an unnamed actor";
}

// SDL's key names, with the framework's spellings of the common keys besides.
SDL_Keycode keyFromName(const std::string& name) {
    static const std::pair<const char*, const char*> aliases[] = {
        {"ENTER", "Return"},       {"ESC", "Escape"},        {"DEL", "Delete"},       {"FORWARD_DEL", "Delete"},
        {"PAGE_UP", "PageUp"},     {"PAGE_DOWN", "PageDown"}, {"SHIFT_LEFT", "Left Shift"},
        {"SHIFT_RIGHT", "Right Shift"}, {"CONTROL_LEFT", "Left Ctrl"}, {"CONTROL_RIGHT", "Right Ctrl"},
        {"ALT_LEFT", "Left Alt"},  {"ALT_RIGHT", "Right Alt"},
    };
    // Aliases go first and without regard to case, so "esc" gives Escape. A name that SDL does not
    // know either comes back as SDLK_UNKNOWN, which key() reports.
    for (const auto& [alias, sdl] : aliases)
        if (SDL_strcasecmp(name.c_str(), alias) == 0) return SDL_GetKeyFromName(sdl);
    return SDL_GetKeyFromName(name.c_str());
}

}  // namespace

// ---- the game and the application as a drive run has them -----------------------------------

class GameDriver::DriveGame : public glimmerfolds::desktop::DesktopGame {
public:
    DriveGame(tarvox::app::BuildConfig& config, gdx::LogLevel level, std::function<void()> ready)
        : glimmerfolds::desktop::DesktopGame(config), level_(level), ready_(std::move(ready)) {}

    // The window's focus plays no part in a driven run.
    bool isFocused() const override { return true; }
    void beforeStartScene() override { ready_(); }
    gdx::LogLevel startUpLogLevel() const override { return level_; }

private:
    gdx::LogLevel level_;
    std::function<void()> ready_;
};

// Splits events by origin. What the real window sends goes through the override below, which drops
// its mouse, key and focus events; deliver names the base handler outright and so passes the
// filter by. Calling handleEvent there instead would lose the driver's own presses.
class GameDriver::DriveApplication : public tarvox::app::desktop::QEVDesktopApplicationListener {
public:
    using QEVDesktopApplicationListener::QEVDesktopApplicationListener;

    // An event of the driver, through the path the window's own events take.
    void deliver(const SDL_Event& event) { gdx::DesktopApplication::handleEvent(event); }

protected:
    // Of the window's own events only the close request and size changes count: the input is
    // the driver's, and the focus is irrelevant.
    void handleEvent(const SDL_Event& event) override {
        if (event.type == SDL_QUIT) {
            gdx::DesktopApplication::handleEvent(event);
        } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_CLOSE ||
                                                     event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            gdx::DesktopApplication::handleEvent(event);
        }
    }
};

// ---- life cycle --------------------------------------------------------------------------------

GameDriver::GameDriver(DriveOptions options) : options_(std::move(options)) {}

GameDriver::~GameDriver() {
    // The order matters: the application was built on the game, so it goes first, and the log sink
    // holds this object, so it is cleared before the members go. The config folder is removed
    // last, when no game is left to write into it.
    stop();
    app_.reset();
    game_.reset();
    watchdog_.reset();
    gdx::Log::setSink({});
    tarvox::app::users::UserManager::setDataDirectory("");
    gdx::GameClock::setManual(false);
    gdx::Application::setLogUrisOnly(false);
    if (ownConfigDir_) {
        std::error_code ec;
        fs::remove_all(configDir_, ec);
    }
}

// Errors are kept for takeErrors as well as printed. The lock lets a message from another thread
// arrive while takeErrors runs.
void GameDriver::logLine(int level, const std::string& tag, const std::string& message) {
    const std::string line = tag + ": " + message;
    if (level == static_cast<int>(gdx::LogLevel::Error)) {
        std::fprintf(stderr, "E %s\n", line.c_str());
        std::lock_guard<std::mutex> lock(errorsMutex_);
        errors_.push_back(line);
    } else if (options_.verbose) {
        std::fprintf(stderr, "I %s\n", line.c_str());
    }
}

bool GameDriver::start() {
    // A start that failed after the game object was made cannot be tried again on this driver,
    // because game_ stays set.
    if (game_) {
        error_ = "the game was started already";
        return false;
    }
    std::error_code ec;
    if (options_.configDir.empty()) {
        // mkdtemp writes the chosen name over the six X's in place, so it needs a buffer of its
        // own to change.
        std::string pattern = (fs::temp_directory_path(ec) / "glimmer-drive-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            error_ = "cannot make a temporary config folder";
            return false;
        }
        configDir_ = pattern;
        ownConfigDir_ = true;
    } else {
        configDir_ = fs::absolute(options_.configDir, ec).lexically_normal().string();
        fs::create_directories(configDir_, ec);
        // A folder that cannot be made is the game's to meet, as on a player's machine.
        if (!fs::is_directory(configDir_))
            std::fprintf(stderr, "glimmer-drive: the config folder %s cannot be made; the game gets it as it is\n",
                         configDir_.c_str());
    }

    const gdx::LogLevel level = options_.verbose ? gdx::LogLevel::Info : gdx::LogLevel::Error;
    // These settings are process-wide and must stand before the game is built and opened, so that
    // its start-up already runs under them. The destructor undoes the sink, the data folder, the
    // manual clock and the URI setting.
    gdx::Log::setLevel(level);
    gdx::Log::setSink([this](gdx::LogLevel at, std::string_view tag, std::string_view message) {
        logLine(static_cast<int>(at), std::string(tag), std::string(message));
    });
    tarvox::app::users::UserManager::setDataDirectory(configDir_);
    gdx::GameClock::setManual(true);
    gdx::MathUtils::setSeed(options_.seed);
    gdx::Application::setLogUrisOnly(true);

    config_ = std::make_unique<BuildDesktopConfig>(BuildDesktopConfig::Variant::DESKTOP_WINDOWED);
    if (!options_.resources.empty()) config_->setResourcePath(options_.resources);
    gdx::DesktopApplicationConfiguration window;
    glimmerfolds::desktop::DesktopLauncher::prepare(window, *config_);
    window.vSyncEnabled = false;
    window.foregroundFPS = 0;
    window.backgroundFPS = 0;
    window.hidden = options_.hidden;
    if (options_.width > 0 && options_.height > 0) {
        window.width = options_.width;
        window.height = options_.height;
    }

    const std::string firstScene = options_.scene.empty() ? config_->getStartScene() : options_.scene;
    // Runs during app_->open(), when the hub and its users exist but the first scene has not
    // started. It cannot make start fail by returning, so it leaves error_ and setupFailed_ for
    // the check after open. firstScene is copied because the game keeps this function after start
    // has returned.
    game_ = std::make_unique<DriveGame>(*config_, level, [this, firstScene] {
        std::string why;
        if (!ProfileSetup::apply(*hub().users, options_.profile, options_.sets, &why)) {
            error_ = why;
            setupFailed_ = true;
            return;
        }
        HandOver::prepare(firstScene, *config_, activeUser().get());
    });
    game_->setStartScene(firstScene);
    app_ = std::make_unique<DriveApplication>(*game_, window);

    watchdog_ = std::make_unique<Watchdog>();
    watchdog_->begin("start-up", START_LIMIT_SECONDS);
    const bool opened = app_->open();
    watchdog_->end();
    if (!opened) {
        if (error_.empty()) error_ = "cannot open the game's window";
        return false;
    }
    // Set before the next check so that finishGame, which does nothing while running_ is false,
    // closes the application when the setup failed.
    running_ = true;
    if (setupFailed_ || app_->isStopped()) {
        if (error_.empty()) error_ = "the game ended during its start-up";
        finishGame();
        return false;
    }
    return true;
}

// Clears running_ first, so a call that comes back in from the observer returns at once and the
// application is closed one time. The last frame has no successor to end it, so its length is
// measured up to now.
void GameDriver::finishGame() {
    if (!running_) return;
    running_ = false;
    if (hasLastRecord_ && frameObserver_) {
        lastRecord_.frameMs = static_cast<double>(nowNs() - lastFrameStartNs_) / 1e6;
        frameObserver_(lastRecord_);
    }
    hasLastRecord_ = false;
    app_->close();
}

void GameDriver::stop() { finishGame(); }

// ---- frames --------------------------------------------------------------------------------------

void GameDriver::noteDrawnScene() {
    drawnScene_.clear();
    drawnInTransition_ = false;
    const auto* manager = dynamic_cast<SceneManagerTransitions*>(hub().scenes.get());
    if (manager != nullptr && !manager->getSceneStack().empty()) {
        const auto& stack = manager->getSceneStack();
        drawnInTransition_ = dynamic_cast<ISceneTransition*>(stack.back()->screen.get()) != nullptr;
        // Walks down from the top of the stack past transitions, so during a scene change the name
        // is that of the topmost real scene, and drawnInTransition_ tells that a transition lies
        // over it.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (dynamic_cast<ISceneTransition*>((*it)->screen.get()) != nullptr) continue;
            if (const ISceneSuper* s = (*it)->scene()) drawnScene_ = s->getName();
            break;
        }
    } else if (const auto* s = dynamic_cast<const ISceneSuper*>(screen())) {
        drawnScene_ = s->getName();
    }
    if (!drawnScene_.empty() && std::find(scenesSeen_.begin(), scenesSeen_.end(), drawnScene_) == scenesSeen_.end())
        scenesSeen_.push_back(drawnScene_);
}

// Draws one frame: reports and presents the one before, delivers input, finishes loading, then
// advances the clock and renders. Returns false when the game ended before drawing; a game that
// ends while drawing still gives true, so callers that care look at running_.
bool GameDriver::step() {
    if (!running_) return false;
    const std::int64_t start = nowNs();
    if (hasLastRecord_ && frameObserver_) {
        // A frame's length runs from its start to the next one's start, so a record is handed over
        // one step late. Starts at 1000 ms and 1016 ms give 16 ms, while cpuMs was fixed when
        // drawing ended.
        lastRecord_.frameMs = static_cast<double>(start - lastFrameStartNs_) / 1e6;
        frameObserver_(lastRecord_);
    }
    hasLastRecord_ = false;
    lastFrameStartNs_ = start;

    // Shows the frame drawn by the step before. Presenting here and not after rendering leaves the
    // newest frame in the buffer between steps, where saveShot and lastFrameIsFlat read it.
    app_->present();
    // Frames follow each other as fast as they draw, with no display to pace them: software GL
    // would queue frame after frame on its drawing threads and hold the memory of each until it
    // catches up. Each frame waits for the one before, as a paced game's frames do.
    gdx::ScreenUtils::finishDrawing();
    const std::string frameName =
        "frame " + std::to_string(frames_ + 1) + " in " + (drawnScene_.empty() ? "?" : drawnScene_);
    watchdog_->begin(frameName, FRAME_LIMIT_SECONDS);
    app_->pumpEvents();
    // Everything queued goes out within this one frame, in order. That is why a click puts its
    // move, press and release in separate steps.
    while (!pending_.empty()) {
        app_->deliver(pending_.front());
        pending_.pop_front();
    }
    if (app_->isStopped()) {
        watchdog_->end();
        finishGame();
        return false;
    }

    // Loading takes no game time: the loader finds everything loaded on the frame it first draws.
    if (auto* manager = dynamic_cast<SceneManagerTransitions*>(hub().scenes.get());
        manager != nullptr && !manager->getSceneStack().empty()) {
        const ISceneSuper* top = manager->getSceneStack().back()->scene();
        if (top != nullptr && top->getName() == config_->getLoaderScene() && !hub().assets->isUpdated()) {
            // Decoding a scene's atlases is loading, not a frozen frame.
            watchdog_->begin("loading the assets of the next scene", LOAD_LIMIT_SECONDS);
            hub().assets->finishUpdate();
            // Starts the frame's limit afresh, so the time spent loading does not count against
            // the drawing.
            watchdog_->begin(frameName, FRAME_LIMIT_SECONDS);
        }
    }
    // Taken before rendering, because the frame may change the scene stack and the record should
    // name the scene this frame set out to draw.
    noteDrawnScene();
    // The counters are cleared per frame so that the record holds this frame's draws. The clock
    // and the render call get the same STEP, so that time read from either agrees.
    gdx::GLProfiler::reset();
    gdx::GameClock::advance(STEP);
    app_->renderFrame(static_cast<float>(STEP));
    ++frames_;

    lastRecord_ = FrameRecord{};
    lastRecord_.frame = frames_;
    lastRecord_.time = gameTime();
    lastRecord_.scene = drawnScene_;
    lastRecord_.cpuMs = static_cast<double>(nowNs() - start) / 1e6;
    lastRecord_.drawCalls = gdx::GLProfiler::drawCalls();
    lastRecord_.textureBinds = gdx::GLProfiler::textureBindings();
    if (frameObserver_) lastRecord_.residentKb = GameDriver::residentKb();
    hasLastRecord_ = true;
    watchdog_->end();

    if (app_->isStopped()) finishGame();
    if (afterFrame_) afterFrame_();
    return true;
}

bool GameDriver::wait(double seconds) {
    // Rounds to whole frames: a wait under half a STEP draws none and just reports whether the
    // game runs.
    const auto n = static_cast<std::int64_t>(std::llround(seconds / STEP));
    for (std::int64_t i = 0; i < n; ++i)
        if (!step()) return false;
    return running_;
}

bool GameDriver::until(const std::function<bool()>& done, double timeout) {
    const auto n = static_cast<std::int64_t>(std::llround(timeout / STEP));
    // Draws before it asks, so a condition that already holds still costs a frame, and a timeout
    // that rounds to no frames gives false without asking.
    for (std::int64_t i = 0; i < n; ++i) {
        if (!step()) return false;
        if (done()) return true;
    }
    return false;
}

// ---- what is on screen -----------------------------------------------------------------------

tarvox::app::GameHub& GameDriver::hub() const { return *game_->gameHub; }

tarvox::app::scenes::QEVScreen* GameDriver::screen() const { return game_ ? game_->getScreen().get() : nullptr; }

KORVEL2::scenes::SceneSuper* GameDriver::scene() const {
    return dynamic_cast<KORVEL2::scenes::SceneSuper*>(screen());
}

std::shared_ptr<glimmerfolds::User> GameDriver::activeUser() const {
    if (!game_ || game_->gameHub == nullptr || !hub().users) return nullptr;
    return std::dynamic_pointer_cast<glimmerfolds::User>(hub().users->getActiveUser());
}

std::string GameDriver::profilesFile() const {
    if (game_ && game_->gameHub != nullptr) return hub().getUserDataDirectory() + hub().FILENAME_USER;
    return configDir_ + "/" + glimmerfolds::desktop::DesktopLauncher::APPLICATION_NAME + ".qev";
}

const BuildDesktopConfig& GameDriver::launchSettings() const { return *config_; }

gdx::Actor* GameDriver::findActor(const std::string& name) const {
    KORVEL2::scenes::SceneSuper* s = scene();
    // An empty name is refused because it could match an unnamed actor. With a name used twice,
    // the first stage that has it wins.
    if (s == nullptr || name.empty()) return nullptr;
    for (const auto& [stageName, instance] : s->getStages()) {
        (void)stageName;
        gdx::Group* root = instance->getStage().getRoot();
        if (root == nullptr) continue;
        if (gdx::Actor* found = root->findActor(name)) return found;
    }
    return nullptr;
}

long GameDriver::residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // The second number in statm counts pages: 25000 pages of 4096 bytes are 25000 * 4 = 100000
    // KB. An unreadable file gives 0.
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// An actor's own flag is not enough, since a hidden parent hides it too. One that is on no stage
// counts as not shown.
bool GameDriver::isShown(const gdx::Actor& actor) {
    if (actor.getStage() == nullptr) return false;
    for (const gdx::Actor* a = &actor; a != nullptr; a = a->getParent())
        if (!a->isVisible()) return false;
    return true;
}

gdx::Actor* GameDriver::actorAtWindowPoint(int x, int y) const {
    KORVEL2::scenes::SceneSuper* s = scene();
    if (s == nullptr) return nullptr;
    // The scene's stages take input in their order; the first one hit takes the press.
    for (const auto& [stageName, instance] : s->getStages()) {
        (void)stageName;
        gdx::Stage& stage = instance->getStage();
        // The window point is converted anew for each stage, because stages can have different
        // viewports. With the last argument of hit true, actors that take no input are passed
        // over.
        const gdx::Vector2 p = stage.screenToStageCoordinates(gdx::Vector2(static_cast<float>(x), static_cast<float>(y)));
        if (gdx::Actor* hit = stage.hit(p.x, p.y, true)) return hit;
    }
    return nullptr;
}

bool GameDriver::windowPointOf(const gdx::Actor& actor, int& x, int& y) const {
    if (actor.getStage() == nullptr) return false;
    // The centre stands for the whole actor in the hover and click checks, so an actor with its
    // middle covered counts as unreachable even if an edge is free.
    gdx::Vector2 centre(actor.getWidth() / 2, actor.getHeight() / 2);
    actor.localToStageCoordinates(centre);
    const gdx::Vector2 screenPoint = actor.getStage()->stageToScreenCoordinates(centre);
    x = static_cast<int>(std::lround(screenPoint.x));
    y = static_cast<int>(std::lround(screenPoint.y));
    return true;
}

void GameDriver::windowPointOfLogical(float lx, float ly, int& x, int& y) const {
    if (KORVEL2::scenes::SceneSuper* s = scene(); s != nullptr && !s->getStages().empty()) {
        const gdx::Vector2 p = s->getStages().begin()->second->getStage().stageToScreenCoordinates(gdx::Vector2(lx, ly));
        x = static_cast<int>(std::lround(p.x));
        y = static_cast<int>(std::lround(p.y));
        return;
    }
    // Screens without a stage: the logical area stretched over the window.
    const float w = static_cast<float>(gdx::Gdx::graphics().getWidth());
    const float h = static_cast<float>(gdx::Gdx::graphics().getHeight());
    // The logical area is 1920 x 1200 with y upward, while the window's y runs down, hence the
    // subtraction: in a 960 x 600 window, 480, 900 becomes 240, 150.
    x = static_cast<int>(std::lround(lx * w / 1920.0f));
    y = static_cast<int>(std::lround((1200.0f - ly) * h / 1200.0f));
}

std::vector<gdx::Actor*> GameDriver::pressableActors() const {
    std::vector<gdx::Actor*> out;
    KORVEL2::scenes::SceneSuper* s = scene();
    if (s == nullptr) return out;
    // Lists an actor when a press at its centre would reach it or something inside it, so a group
    // and its child can both appear, parent first. A hidden actor ends the walk down its branch;
    // an untouchable one does not.
    std::function<void(gdx::Actor&)> visit = [&](gdx::Actor& actor) {
        if (!actor.isVisible()) return;
        if (actor.isTouchable() && actor.getWidth() > 0 && actor.getHeight() > 0) {
            int x = 0, y = 0;
            if (windowPointOf(actor, x, y)) {
                const gdx::Actor* hit = actorAtWindowPoint(x, y);
                if (hit != nullptr && (hit == &actor || hit->isDescendantOf(&actor))) out.push_back(&actor);
            }
        }
        if (auto* group = dynamic_cast<gdx::Group*>(&actor))
            for (const auto& child : group->getChildren()) visit(*child);
    };
    for (const auto& [stageName, instance] : s->getStages()) {
        (void)stageName;
        if (gdx::Group* root = instance->getStage().getRoot()) visit(*root);
    }
    return out;
}

// ---- input ---------------------------------------------------------------------------------------

void GameDriver::queue(const SDL_Event& event) { pending_.push_back(event); }

Uint32 GameDriver::windowId() const { return app_ && app_->getWindow() ? SDL_GetWindowID(app_->getWindow()) : 0; }

void GameDriver::queueMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    const Uint32 window = windowId();
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = window;
        e.motion.x = x;
        e.motion.y = y;
        // Relative to the last position queued, not delivered: from 100, 50 to 130, 40 gives 30
        // and -10.
        e.motion.xrel = x - pointerX_;
        e.motion.yrel = y - pointerY_;
    } else {
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    pointerX_ = x;
    pointerY_ = y;
    queue(e);
}

// Fills x and y and checks that a press there lands on the actor or a descendant; otherwise the
// failure names what lies in the way. click and hover send nothing when this fails.
GameDriver::Outcome GameDriver::reachable(const gdx::Actor& actor, int& x, int& y, const char* what) const {
    if (!running_) return Outcome::fail("the game has ended");
    const std::string name = describe(&actor);
    if (!isShown(actor)) return Outcome::fail(name + " is not shown");
    windowPointOf(actor, x, y);
    const gdx::Actor* hit = actorAtWindowPoint(x, y);
    if (hit == nullptr || !(hit == &actor || hit->isDescendantOf(&actor)))
        return Outcome::fail(std::string(what) + " " + name + " would land on " + describe(hit));
    return {};
}

GameDriver::Outcome GameDriver::hover(const std::string& actorName) {
    if (!running_) return Outcome::fail("the game has ended");
    gdx::Actor* actor = findActor(actorName);
    if (actor == nullptr) return Outcome::fail("no actor " + actorName + " in " + drawnScene_);
    int x = 0, y = 0;
    if (Outcome o = reachable(*actor, x, y, "the pointer over"); !o.ok) return o;
    queueMouse(SDL_MOUSEMOTION, x, y);
    step();
    return {};
}

GameDriver::Outcome GameDriver::click(const std::string& actorName) {
    if (!running_) return Outcome::fail("the game has ended");
    gdx::Actor* actor = findActor(actorName);
    if (actor == nullptr) return Outcome::fail("no actor " + actorName + " in " + drawnScene_);
    return click(*actor);
}

// Move, press and release go out in a frame of their own. The point is worked out once and the
// actor is not touched after the check, since a step may remove it.
GameDriver::Outcome GameDriver::click(gdx::Actor& actor) {
    int x = 0, y = 0;
    if (Outcome o = reachable(actor, x, y, "a press on"); !o.ok) return o;
    // A press that ends the game (a quit button) was still made.
    queueMouse(SDL_MOUSEMOTION, x, y);
    if (!step()) return {};
    queueMouse(SDL_MOUSEBUTTONDOWN, x, y);
    if (!step()) return {};
    queueMouse(SDL_MOUSEBUTTONUP, x, y);
    step();
    return {};
}

// Unlike click, makes no check of what lies at the point, and an end of the game on the way goes
// unreported.
void GameDriver::clickAt(float lx, float ly) {
    int x = 0, y = 0;
    windowPointOfLogical(lx, ly, x, y);
    queueMouse(SDL_MOUSEMOTION, x, y);
    if (!step()) return;
    queueMouse(SDL_MOUSEBUTTONDOWN, x, y);
    if (!step()) return;
    queueMouse(SDL_MOUSEBUTTONUP, x, y);
    step();
}

GameDriver::Outcome GameDriver::key(const std::string& keyName) {
    const SDL_Keycode sym = keyFromName(keyName);
    if (sym == SDLK_UNKNOWN) return Outcome::fail("no key named " + keyName);
    if (!running_) return Outcome::fail("the game has ended");
    const Uint32 window = windowId();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    queue(e);
    // A key that writes a character also sends it as text, as the keyboard does.
    if (sym >= 0x20 && sym < 0x7f) {
        SDL_Event t{};
        t.type = SDL_TEXTINPUT;
        t.text.windowID = window;
        // SDL's codes for letters are the lower-case characters, so the key A arrives as the text
        // a.
        t.text.text[0] = static_cast<char>(sym);
        queue(t);
    }
    if (!step()) return {};
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    queue(e);
    step();
    return {};
}

// Sends one text event per UTF-8 character, its length read from the first byte: aé makes events
// of 1 and 2 bytes. They all go out in one frame.
void GameDriver::type(const std::string& text) {
    const Uint32 window = windowId();
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xf0) len = 4;
        else if (c >= 0xe0) len = 3;
        else if (c >= 0xc0) len = 2;
        len = std::min(len, text.size() - i);
        SDL_Event t{};
        t.type = SDL_TEXTINPUT;
        t.text.windowID = window;
        text.copy(t.text.text, len, i);
        queue(t);
        i += len;
    }
    step();
}

void GameDriver::requestClose() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = windowId();
    queue(e);
    step();
}

// ---- the frame -----------------------------------------------------------------------------------

bool GameDriver::saveShot(const std::string& path, std::string* why) const {
    if (!running_ || frames_ == 0) {
        if (why) *why = running_ ? "no frame drawn yet" : "the game has ended";
        return false;
    }
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (!gdx::ScreenUtils::writeFrameBufferPng(path)) {
        if (why) *why = "cannot write " + path;
        return false;
    }
    return true;
}

bool GameDriver::lastFrameIsFlat() const {
    // Having no frame to look at counts as flat, the same as a blank one.
    if (!running_ || frames_ == 0) return true;
    const std::unique_ptr<gdx::Pixmap> frame = gdx::ScreenUtils::getFrameBufferPixmap();
    if (!frame || frame->getWidth() == 0 || frame->getHeight() == 0) return true;
    const std::uint8_t* px = frame->getPixels();
    const std::size_t n = static_cast<std::size_t>(frame->getWidth()) * static_cast<std::size_t>(frame->getHeight());
    // Compares red, green and blue with the first pixel and stops at the first difference above 4:
    // against 100, a 104 passes and a 105 ends it. Alpha, the fourth byte, is left out.
    for (std::size_t i = 1; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(static_cast<int>(px[i * 4 + c]) - static_cast<int>(px[c])) > 4) return false;
    return true;
}

std::vector<std::string> GameDriver::takeErrors() {
    // Swapping under the lock hands an error out once and leaves an empty list for messages still
    // to come.
    std::lock_guard<std::mutex> lock(errorsMutex_);
    std::vector<std::string> out;
    out.swap(errors_);
    return out;
}

}  // namespace drive
