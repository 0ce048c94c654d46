#pragma once

#include <cstdint>
#include <memory>

#include <SDL.h>

#include "gdx/Application.hpp"
#include "gdx/ApplicationListener.hpp"
#include "gdx/Input.hpp"
#include "gdx/backend/DesktopApplicationConfiguration.hpp"
#include "gdx/backend/DesktopGraphics.hpp"

namespace gdx {

class SdlGlWindow;

// The desktop application: opens an SDL window with an OpenGL 3.3 core context and runs the frame
// loop on the calling thread, which is then the render thread. Each frame pumps SDL's events
// (input goes to Gdx::input()'s processor), measures the delta time, calls render() and swaps.
// Focus loss and gain reach the listener as pause and resume. A close request asks
// onCloseRequest(); when it agrees, exit() ends the loop. A termination signal (SIGTERM, SIGINT)
// is no close request: it ends the loop at once (onTerminationSignal). While run() is running,
// Gdx::app(), Gdx::graphics() and Gdx::input() are this application's.
//
// A driver (a tool or a test that steps the game itself) uses the pieces of run() instead:
//     if (!app.open()) ...;                      // window, create(), resize()
//     while (!app.isStopped()) {
//         app.pumpEvents(); app.renderFrame(1 / 60.0f); ... app.present();
//     }
//     app.close();                               // pause(), dispose(), window closed
// Between open() and close() the Gdx globals are this application's and the termination signals
// stop it.
class DesktopApplication : public Application {
public:
    // Longest frame delta handed to render (after a stall, a dragged window or a long load).
    static constexpr float MAX_DELTA = 0.25f;

    DesktopApplication(ApplicationListener& listener, DesktopApplicationConfiguration config);
    ~DesktopApplication() override;
    DesktopApplication(const DesktopApplication&) = delete;
    DesktopApplication& operator=(const DesktopApplication&) = delete;

    // Opens the window, calls create() and resize(), runs frames until exit() and then calls pause()
    // and dispose() while the context still exists. Returns 0 after a normal end, 1 (with a logged
    // error) when the window or its context could not be made, in which case the listener is never
    // called.
    int run();

    // The steps of run(), for drivers that step frames themselves (see above). open() answers
    // false (logged) when the window or its context could not be made. close() does nothing when
    // the application is not open; the destructor only releases the window, so call close().
    bool open();
    // Starts a frame of input and delivers every pending SDL event (and a termination signal).
    void pumpEvents();
    // One frame of the listener with the given delta time (not clamped).
    void renderFrame(float delta);
    // Shows the frame drawn last (swaps the window's buffers).
    void present();
    void close();
    // exit() or a termination signal has stopped the loop.
    bool isStopped() const { return stop_; }

    ApplicationType getType() const override { return ApplicationType::Desktop; }
    // Stops the loop at the end of the current frame (a request made while the frame's events are
    // delivered stops it before that frame renders).
    void exit() override;
    bool isActive() const override { return active_; }

    // The window's close button or the system's quit request. True lets exit() run; false keeps
    // the program going (a game may show its own quit dialogue).
    virtual bool onCloseRequest() { return true; }
    // SIGTERM or SIGINT arrived while run() was running: the loop stops at the end of this frame's
    // events, whatever exit() or onCloseRequest() would decide, and run() returns 0 as after exit().
    virtual void onTerminationSignal(int signal);

    const DesktopApplicationConfiguration& getConfiguration() const { return config_; }
    ApplicationListener& getApplicationListener() { return listener_; }
    DesktopGraphics& getGraphics() { return graphics_; }
    Input& getInput() { return input_; }
    // The open window, nullptr outside run().
    SDL_Window* getWindow() const;
    bool isRunning() const { return running_; }

protected:
    // Handles one SDL event (window, quit, input). Exposed to subclasses for their own event types.
    virtual void handleEvent(const SDL_Event& event);

private:
    class RunScope;

    void setActive(bool active);
    void applyIcons();
    void sizeChanged();

    ApplicationListener& listener_;
    DesktopApplicationConfiguration config_;
    DesktopGraphics graphics_;
    Input input_;
    std::unique_ptr<SdlGlWindow> window_;
    std::unique_ptr<RunScope> scope_;
    std::int64_t frameId_ = 0;
    bool running_ = false;
    bool stop_ = false;
    bool active_ = true;
};

}  // namespace gdx
