/*
 * Runs the desktop application on real SDL windows and checks the order of listener calls, the
 * frame timing and the handling of events. A recording listener notes what the application calls,
 * and a per-frame hook lets a test push SDL events or ask for the exit from inside a chosen frame.
 * Pushed events wait in SDL's queue, so their effect shows from the next frame on. Most tests let
 * the application run its own loop; one opens, steps and closes it by hand. The last test starts a
 * new process, because it needs SDL's video system not to be running yet.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gdx/AppInputRecorder.hpp"
#include "gdx/AppLogCapture.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/Keys.hpp"
#include "gdx/backend/DesktopApplication.hpp"
#include "gdx/graphics/ScreenUtils.hpp"

namespace {

using Strings = std::vector<std::string>;

// Records the life cycle; `onFrame(n)` runs inside the n-th render (from 1).
class Recorder : public gdx::ApplicationListener {
public:
    // Frames are counted apart and not listed here, so tests can compare the whole list exactly,
    // however many frames ran.
    Strings calls;
    int frames = 0;
    // Frame n stores its delta at index n - 1.
    std::vector<float> deltas;
    std::function<void(int)> onFrame;

    void create() override { calls.push_back("create"); }
    void resize(int w, int h) override { calls.push_back("resize " + std::to_string(w) + "x" + std::to_string(h)); }
    // The delta is stored before the hook runs, so time spent in the hook of frame n shows in the
    // delta of frame n + 1.
    void render() override {
        ++frames;
        deltas.push_back(gdx::Gdx::graphics().getDeltaTime());
        gdx::ScreenUtils::clear(0, 0, 0, 1);
        if (onFrame) onFrame(frames);
        // A runaway loop must not hang the test run.
        if (frames > 500) gdx::Gdx::app().exit();
    }
    void pause() override { calls.push_back("pause"); }
    void resume() override { calls.push_back("resume"); }
    void dispose() override { calls.push_back("dispose"); }
};

// Tests expect exactly 200 x 150, hence the fixed size. Vertical sync and both frame rates are
// switched off here; a test that needs a cap sets its own.
gdx::DesktopApplicationConfiguration smallWindow() {
    gdx::DesktopApplicationConfiguration c;
    c.title = "test";
    c.width = 200;
    c.height = 150;
    c.vSyncEnabled = false;
    c.resizable = false;
    c.foregroundFPS = 0;
    c.backgroundFPS = 0;
    return c;
}

// SDL copies the event into its queue, so a local variable is enough.
void pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

// The window id matters: the application ignores window events that carry another id.
void pushWindowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = what;
    SDL_PushEvent(&e);
}

// The calls without the frames' own noise.
Strings lifecycle(const Recorder& r) { return r.calls; }

TEST(AppDesktopApplication, RunsFramesUntilAQuitRequestAndReturnsZero) {
    // The listener is declared before the application, so it is destroyed after it.
    Recorder rec;
    gdx::DesktopApplication app(rec, smallWindow());
    bool globalsWereOurs = false;
    rec.onFrame = [&](int n) {
        // Assigned anew in each frame, so the final value speaks for the last one.
        globalsWereOurs = &gdx::Gdx::app() == &app && gdx::Gdx::graphics().getWidth() == 200 &&
                          gdx::Gdx::graphics().getHeight() == 150 && app.getWindow() != nullptr;
        if (n == 3) pushQuit();
    };
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(rec.frames, 3);
    EXPECT_TRUE(globalsWereOurs);
    // Ending the loop pauses the listener before disposing it, even though the window never lost
    // focus.
    EXPECT_EQ(lifecycle(rec), (Strings{"create", "resize 200x150", "pause", "dispose"}));
    for (float d : rec.deltas) {
        EXPECT_GE(d, 0.0f);
        EXPECT_LE(d, gdx::DesktopApplication::MAX_DELTA);
    }
    // Afterwards the globals are the headless ones again.
    EXPECT_NE(&gdx::Gdx::app(), &app);
    EXPECT_EQ(app.getWindow(), nullptr);
}

TEST(AppDesktopApplication, DeltaIsClampedAndTheFrameCapHolds) {
    Recorder rec;
    auto config = smallWindow();
    config.foregroundFPS = 20;
    gdx::DesktopApplication app(rec, config);
    rec.onFrame = [&](int n) {
        // The stall in frame 2 is measured by frame 3, hence index 2 below; it has to be longer
        // than MAX_DELTA for the clamp to show.
        if (n == 2) SDL_Delay(400);  // a stall, such as a long load
        if (n == 4) pushQuit();
    };
    ASSERT_EQ(app.run(), 0);
    // Must stop the test on failure, since the lines below index up to 3.
    ASSERT_EQ(rec.deltas.size(), 4u);
    // 20 frames a second are 0.05 s each; the bound leaves 5 ms for timer inaccuracy.
    EXPECT_GE(rec.deltas[1], 0.045f);  // at most 20 frames a second
    EXPECT_FLOAT_EQ(rec.deltas[2], gdx::DesktopApplication::MAX_DELTA);
    EXPECT_GE(rec.deltas[3], 0.045f);
}

class TrappingApp : public gdx::DesktopApplication {
public:
    using DesktopApplication::DesktopApplication;
    int closeRequests = 0;
    // Refuses the first request and accepts the second.
    bool onCloseRequest() override { return ++closeRequests >= 2; }
};

TEST(AppDesktopApplication, ACloseRequestCanBeTurnedDown) {
    Recorder rec;
    TrappingApp app(rec, smallWindow());
    rec.onFrame = [&](int n) {
        // The window's close button: SDL reports the window event and then a quit; one request only.
        if (n == 1) {
            // If these two events counted as two requests, the second would be accepted and the
            // loop would end after frame 1 instead of frame 4.
            pushWindowEvent(app.getWindow(), SDL_WINDOWEVENT_CLOSE);
            pushQuit();
        }
        if (n == 4) pushQuit();
    };
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(app.closeRequests, 2);
    EXPECT_EQ(rec.frames, 4);
}

TEST(AppDesktopApplication, ADriverStepsFramesWithItsOwnDeltaOnAHiddenWindow) {
    Recorder rec;
    auto config = smallWindow();
    config.hidden = true;
    gdx::DesktopApplication app(rec, config);
    ASSERT_TRUE(app.open());
    EXPECT_EQ(&gdx::Gdx::app(), &app) << "the globals are the application's from open() on";
    EXPECT_EQ(gdx::Gdx::graphics().getWidth(), 200);
    EXPECT_EQ(gdx::Gdx::graphics().getHeight(), 150);
    EXPECT_EQ(SDL_GetWindowFlags(app.getWindow()) & SDL_WINDOW_SHOWN, 0u);
    for (int i = 0; i < 3; ++i) {
        app.pumpEvents();
        // The given delta reaches the listener unmeasured, which is why the list below can be
        // compared exactly.
        app.renderFrame(1.0f / 60.0f);
        app.present();
    }
    pushQuit();
    // The queued quit takes effect when the events are pumped.
    app.pumpEvents();
    EXPECT_TRUE(app.isStopped());
    app.close();
    // Closing twice must be harmless: the call list below still holds one pause and one dispose.
    app.close();
    EXPECT_EQ(rec.deltas, (std::vector<float>{1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 60.0f}));
    EXPECT_EQ(lifecycle(rec), (Strings{"create", "resize 200x150", "pause", "dispose"}));
    EXPECT_NE(&gdx::Gdx::app(), &app);
}

TEST(AppDesktopApplication, ExitEndsTheLoopAfterTheCurrentFrame) {
    Recorder rec;
    gdx::DesktopApplication app(rec, smallWindow());
    bool stillRunningAfterExit = false;
    rec.onFrame = [&](int n) {
        if (n == 2) {
            gdx::Gdx::app().exit();
            // exit() is a request: the application still counts as running until the current frame
            // is done.
            stillRunningAfterExit = app.isRunning();
        }
    };
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(rec.frames, 2);
    EXPECT_TRUE(stillRunningAfterExit);
    EXPECT_EQ(lifecycle(rec), (Strings{"create", "resize 200x150", "pause", "dispose"}));
}

TEST(AppDesktopApplication, FocusLossPausesAndFocusGainResumes) {
    Recorder rec;
    gdx::DesktopApplication app(rec, smallWindow());
    std::vector<bool> active;
    // Starts as true so that the test fails if frame 2 never runs.
    bool keyHeldWhileInactive = true;
    rec.onFrame = [&](int n) {
        active.push_back(gdx::Gdx::app().isActive());
        if (n == 1) {
            // The key is held when the focus goes and no key-up event is ever pushed, so the
            // application itself has to release it.
            gdx::Gdx::input().onKeyDown(gdx::Keys::SHIFT_LEFT);
            pushWindowEvent(app.getWindow(), SDL_WINDOWEVENT_FOCUS_LOST);
        }
        if (n == 2) {
            keyHeldWhileInactive = gdx::Gdx::input().isKeyPressed(gdx::Keys::SHIFT_LEFT);
            // Events of another window are not ours.
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = SDL_GetWindowID(app.getWindow()) + 100;
            e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            SDL_PushEvent(&e);
        }
        if (n == 3) pushWindowEvent(app.getWindow(), SDL_WINDOWEVENT_FOCUS_GAINED);
        if (n == 4) pushQuit();
    };
    ASSERT_EQ(app.run(), 0);
    // The loss pushed in frame 1 makes frames 2 and 3 inactive. The foreign gain from frame 2 must
    // not wake frame 3; the window's own gain from frame 3 wakes frame 4.
    EXPECT_EQ(active, (std::vector<bool>{true, false, false, true}));
    EXPECT_FALSE(keyHeldWhileInactive);
    EXPECT_EQ(lifecycle(rec), (Strings{"create", "resize 200x150", "pause", "resume", "pause", "dispose"}));
}

TEST(AppDesktopApplication, PushedEventsReachTheInputProcessor) {
    Recorder rec;
    gdx::DesktopApplication app(rec, smallWindow());
    AppInputRecorder input;
    bool aHeld = false;
    int pointerX = -1, pointerY = -1;
    rec.onFrame = [&](int n) {
        if (n == 1) {
            gdx::Gdx::input().setInputProcessor(&input);
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_a;
            e.key.keysym.scancode = SDL_SCANCODE_A;
            SDL_PushEvent(&e);
            // SDL_Event is a union, so it is cleared before each new kind of event; bytes of the
            // last kind would otherwise be read as fields of the next. The button-up below reuses
            // the event on purpose, to keep button and position.
            e = SDL_Event{};
            e.type = SDL_TEXTINPUT;
            // The last two bytes are one UTF-8 character, U+00E9, and must arrive as a single
            // "typed 233".
            std::strcpy(e.text.text, "a\xc3\xa9");
            SDL_PushEvent(&e);
            e = SDL_Event{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_RIGHT;
            e.button.x = 40;
            e.button.y = 30;
            SDL_PushEvent(&e);
            e.type = SDL_MOUSEBUTTONUP;
            SDL_PushEvent(&e);
            e = SDL_Event{};
            e.type = SDL_MOUSEWHEEL;
            // SDL counts scrolling away from the user as positive; the processor expects the
            // opposite sign, so -1 arrives as 1.
            e.wheel.y = -1;
            e.wheel.preciseY = -1;
            SDL_PushEvent(&e);
        }
        if (n == 2) {
            aHeld = gdx::Gdx::input().isKeyPressed(gdx::Keys::A);
            pointerX = gdx::Gdx::input().getX();
            pointerY = gdx::Gdx::input().getY();
            pushQuit();
        }
    };
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(aHeld);
    EXPECT_EQ(pointerX, 40);
    EXPECT_EQ(pointerY, 30);
    // The window system may add pointer moves of its own; the pushed events come in order.
    Strings got;
    // rfind with position 0 tests whether the line starts with "moved".
    for (const auto& line : input.events)
        if (line.rfind("moved", 0) != 0) got.push_back(line);
    EXPECT_EQ(got, (Strings{"down 29", "typed 97", "typed 233", "touchDown 40 30 0 1", "touchUp 40 30 0 1",
                            "scrolled 0 1"}));
}

// Restores an environment variable when the test ends.
class EnvScope {
public:
    EnvScope(const char* name, const char* value) : name_(name) {
        // Copied before setenv, which may invalidate the pointer from getenv. An empty optional
        // means the variable was not set, as opposed to set but empty, and the destructor then
        // removes it.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~EnvScope() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// In a fresh process: the video system of this one is already running on the test display.
TEST(AppDesktopApplication, NoDisplayFailsWithALoggedErrorAndNonZeroStatus) {
    // This style runs the test program again for the child instead of only forking, so the child
    // does not inherit a running video system.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 3 only if run() failed and the listener was never called, and with 4
    // otherwise. The message is matched against the child's standard error, so the log level must
    // let errors through.
    EXPECT_EXIT(
        {
            EnvScope display("DISPLAY", ":1999");
            EnvScope driver("SDL_VIDEODRIVER", "x11");
            gdx::Log::setLevel(gdx::LogLevel::Error);
            Recorder rec;
            gdx::DesktopApplication app(rec, smallWindow());
            const int status = app.run();
            std::exit(status != 0 && rec.calls.empty() ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "DesktopApplication: Cannot start the video system");
}

}  // namespace
