/*
 * Runs a game in an SDL window with a GL context. run() calls open(), repeats pumpEvents(),
 * renderFrame() and present() until stop_ is set, and ends with close(). Focus and size events
 * become listener calls, and events that do not concern the window or quitting go to the input
 * object. Close requests and termination signals do not shut anything down themselves: they lead
 * to stop_ being set, so the listener is paused and disposed in one place, close().
 */
#include "gdx/backend/DesktopApplication.hpp"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <string>

#include "gdx/Gdx.hpp"
#include "gdx/backend/SdlGlWindow.hpp"
#include "gdx/backend/SdlInput.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/Pixmap.hpp"

namespace gdx {

namespace {
constexpr const char* TAG = "DesktopApplication";

// The termination signal that arrived last (0: none); set by the handler, taken by the frame loop.
volatile std::sig_atomic_t pendingTerminationSignal = 0;

// A signal handler may do little more than store into a volatile sig_atomic_t, so logging and
// stopping wait for pumpEvents().
extern "C" void recordTerminationSignal(int signal) { pendingTerminationSignal = signal; }

// SIGTERM and SIGINT (a logout, a shutdown, `timeout`, Ctrl+C) end the program for the length of
// run(); without this SDL turns them into a quit event, which a game may take for the window's
// close request and keep running. The previous handlers come back afterwards.
class TerminationSignalScope {
public:
    TerminationSignalScope() {
        // Drops a signal left from an earlier run, which would otherwise end this one before its
        // first frame.
        pendingTerminationSignal = 0;
        struct sigaction action {};
        action.sa_handler = recordTerminationSignal;
        sigemptyset(&action.sa_mask);
        // installed_ notes which handlers were really replaced, so that the destructor restores
        // only those.
        for (std::size_t i = 0; i < kSignals.size(); ++i) installed_[i] = sigaction(kSignals[i], &action, &previous_[i]) == 0;
    }
    ~TerminationSignalScope() {
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            if (installed_[i]) sigaction(kSignals[i], &previous_[i], nullptr);
    }
    TerminationSignalScope(const TerminationSignalScope&) = delete;
    TerminationSignalScope& operator=(const TerminationSignalScope&) = delete;

    // The signal received since the last call, or 0.
    static int take() {
        const int signal = pendingTerminationSignal;
        pendingTerminationSignal = 0;
        return signal;
    }

private:
    static constexpr std::array<int, 2> kSignals{SIGTERM, SIGINT};
    std::array<struct sigaction, 2> previous_{};
    std::array<bool, 2> installed_{};
};

// Puts the application's objects behind Gdx from open() to close().
class GlobalsScope {
public:
    GlobalsScope(Application& app, Graphics& graphics, Input& input)
        : app_(&Gdx::app()), graphics_(&Gdx::graphics()), input_(&Gdx::input()) {
        Gdx::setApplication(&app);
        Gdx::setGraphics(&graphics);
        Gdx::setInput(&input);
    }
    // Puts back what Gdx returned before the scope began; nested scopes therefore have to end in
    // reverse order.
    ~GlobalsScope() {
        Gdx::setApplication(app_);
        Gdx::setGraphics(graphics_);
        Gdx::setInput(input_);
    }
    GlobalsScope(const GlobalsScope&) = delete;
    GlobalsScope& operator=(const GlobalsScope&) = delete;

private:
    Application* app_;
    Graphics* graphics_;
    Input* input_;
};
}  // namespace

// What holds from open() to close(): the Gdx globals and the termination signals' handling.
class DesktopApplication::RunScope {
public:
    RunScope(Application& app, Graphics& graphics, Input& input) : globals(app, graphics, input) {}
    // Declared before signals, so it is set up first and undone last: the old signal handlers are
    // back before the globals change.
    GlobalsScope globals;
    TerminationSignalScope signals;
};

DesktopApplication::DesktopApplication(ApplicationListener& listener, DesktopApplicationConfiguration config)
    : listener_(listener), config_(std::move(config)) {}

// RunScope is complete only in this file, and deleting one through a unique_ptr needs the complete
// type.
DesktopApplication::~DesktopApplication() = default;

SDL_Window* DesktopApplication::getWindow() const { return window_ ? window_->window() : nullptr; }

// Only a request: when called from render(), the current frame is still presented before the loop
// ends.
void DesktopApplication::exit() { stop_ = true; }

// The order matters: window, viewport and globals are ready before the listener's create(), which
// may use all of them. When the window cannot be opened, the listener is not called at all.
bool DesktopApplication::open() {
    if (running_) {
        Log::error(TAG, "open() called while running");
        return false;
    }
    // pumpEvents() handles the termination signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SdlGlWindow::Options options;
    options.title = config_.title;
    options.width = std::max(1, config_.width);
    options.height = std::max(1, config_.height);
    options.fullscreen = config_.fullscreen;
    options.resizable = config_.resizable;
    options.vsync = config_.vSyncEnabled;
    options.hidden = config_.hidden;
    window_ = std::make_unique<SdlGlWindow>(options);
    if (!window_->isOpen()) {
        Log::error(TAG, window_->getError());
        window_.reset();
        return false;
    }
    applyIcons();
    graphics_.attach(window_->window());
    // A hidden window may report any size; its back buffer is what was asked for.
    if (config_.hidden) graphics_.setSize(options.width, options.height);
    glViewport(0, 0, graphics_.getBackBufferWidth(), graphics_.getBackBufferHeight());

    scope_ = std::make_unique<RunScope>(*this, graphics_, input_);
    running_ = true;
    // Reset before create(), so that an exit() called from there is kept and run() goes straight
    // to close() without drawing a frame.
    stop_ = false;
    clearExitRequest();
    active_ = true;
    frameId_ = 0;

    listener_.create();
    // The listener gets its first size here and need not wait for a size event.
    listener_.resize(graphics_.getWidth(), graphics_.getHeight());
    return true;
}

void DesktopApplication::pumpEvents() {
    input_.beginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    // Taken after the events, so a signal that arrives while they are handled still ends the loop
    // before the next frame.
    if (const int signal = TerminationSignalScope::take(); signal != 0) onTerminationSignal(signal);
}

void DesktopApplication::renderFrame(float delta) {
    graphics_.setDeltaTime(delta);
    // Passes the value before the increment: the first frame after open() has id 0.
    graphics_.setFrameId(frameId_++);
    listener_.render();
}

void DesktopApplication::present() {
    if (window_) window_->swap();
}

// A second call does nothing. The listener is paused and disposed while the window, its GL context
// and the Gdx globals still exist, since its cleanup may need them; the scope and the window go
// only after that.
void DesktopApplication::close() {
    if (!running_) return;
    Log::debug(TAG, "Frame loop ended");
    listener_.pause();
    listener_.dispose();
    running_ = false;
    scope_.reset();
    window_.reset();
    graphics_.attach(nullptr);
}

int DesktopApplication::run() {
    if (running_) {
        Log::error(TAG, "run() called while running");
        return 1;
    }
    if (!open()) return 1;

    // Counter ticks per second; a tick difference divided by this gives seconds.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 fpsStart = last;
    int framesThisSecond = 0;

    while (!stop_) {
        pumpEvents();
        // An event or a signal may just have asked for the end; no further frame is rendered then.
        if (stop_) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        const double delta = static_cast<double>(now - last) / frequency;
        last = now;
        ++framesThisSecond;
        // At least a second of ticks has passed: the frames counted so far become the reported
        // rate and counting starts again.
        if (static_cast<double>(now - fpsStart) >= frequency) {
            graphics_.setFramesPerSecond(framesThisSecond);
            framesThisSecond = 0;
            fpsStart = now;
        }

        // After a stall, such as a long load, the listener sees at most MAX_DELTA instead of the
        // full gap.
        renderFrame(static_cast<float>(std::clamp(delta, 0.0, static_cast<double>(MAX_DELTA))));
        present();

        // Chosen anew each frame, so a change of focus acts at once; 0 or less means no cap.
        const int cap = active_ ? config_.foregroundFPS : config_.backgroundFPS;
        if (cap > 0) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            // At a cap of 50 a frame has 20 ms; if 5.5 ms are spent, 14.5 ms remain and SDL_Delay
            // gets 14, because the cast drops the fraction. Rests of 1 ms or less are not slept.
            const double rest = 1.0 / cap - spent;
            if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
        }
    }

    close();
    return 0;
}

// Unlike a close request this does not ask onCloseRequest(), so the end cannot be refused.
void DesktopApplication::onTerminationSignal(int signal) {
    Log::info(TAG, "Termination signal " + std::to_string(signal) + ": the program ends");
    stop_ = true;
}

void DesktopApplication::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            if (onCloseRequest()) exit();
            return;
        case SDL_WINDOWEVENT:
            // Window events that carry another window's id are dropped.
            if (window_ && event.window.windowID != window_->windowId()) return;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    // SDL also posts SDL_QUIT when its last window asks to close; only one request counts.
                    if (onCloseRequest()) exit();
                    SDL_FlushEvent(SDL_QUIT);
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); return;
                case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); return;
                case SDL_WINDOWEVENT_SIZE_CHANGED: sizeChanged(); return;
                default: return;
            }
        default:
            SdlInput::dispatch(event, input_);
            return;
    }
}

void DesktopApplication::setActive(bool active) {
    // Repeated focus events must not give the listener a second pause() or resume() in a row.
    if (active == active_) return;
    active_ = active;
    if (active) {
        listener_.resume();
    } else {
        // Keys held while the focus leaves never report their release.
        input_.releaseAll();
        listener_.pause();
    }
}

// The viewport is set even when the listener is not told, because the back buffer can change while
// the window's size stays the same, as on a display with another pixel density. resize() is called
// only when the width or height really differs.
void DesktopApplication::sizeChanged() {
    const int oldW = graphics_.getWidth(), oldH = graphics_.getHeight();
    graphics_.updateSize();
    glViewport(0, 0, graphics_.getBackBufferWidth(), graphics_.getBackBufferHeight());
    if (graphics_.getWidth() != oldW || graphics_.getHeight() != oldH)
        listener_.resize(graphics_.getWidth(), graphics_.getHeight());
}

void DesktopApplication::applyIcons() {
    // SDL shows one icon; the largest readable image serves best at every size.
    std::unique_ptr<Pixmap> best;
    for (const std::string& path : config_.iconPaths) {
        auto pixmap = Pixmap::fromFile(path);
        if (!pixmap) {
            Log::error(TAG, "Window icon not readable: " + path);
            continue;
        }
        // Compared by area, so 64x64 (4096) beats 32x32 (1024); among equals the first in the list
        // stays.
        if (!best || pixmap->getWidth() * pixmap->getHeight() > best->getWidth() * best->getHeight())
            best = std::move(pixmap);
    }
    if (!best) return;
    // The surface borrows best's pixels, 4 bytes each, so best must live until the surface is
    // freed. SDL_SetWindowIcon keeps a copy of its own, so both may go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(best->getPixels(), best->getWidth(), best->getHeight(),
                                                              32, best->getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::error(TAG, std::string("Cannot set the window icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_->window(), surface);
    SDL_FreeSurface(surface);
}

}  // namespace gdx
