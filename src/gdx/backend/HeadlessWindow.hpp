#pragma once

#include <string>

#include "gdx/Input.hpp"
#include "gdx/backend/DesktopGraphics.hpp"
#include "gdx/backend/SdlGlWindow.hpp"

namespace gdx {

// A hidden window with a current OpenGL 3.3 core context, for tests and tools that draw without
// running the application loop:
//
//     gdx::HeadlessWindow gl(320, 240);
//     ASSERT_TRUE(gl.ok()) << gl.error();
//
// While it lives, Gdx::graphics() reports its size and Gdx::input() is its input (the previous
// ones come back when it is destroyed). Draw into the back buffer and read it back with
// ScreenUtils before swap(). Closing a window leaves no context current: after a nested window
// closes, call makeCurrent() on the outer one before drawing again.
class HeadlessWindow {
public:
    explicit HeadlessWindow(int width = 320, int height = 240);
    ~HeadlessWindow();
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    bool ok() const { return window_.isOpen(); }
    const std::string& error() const { return window_.getError(); }
    int width() const { return graphics_.getWidth(); }
    int height() const { return graphics_.getHeight(); }
    SDL_Window* window() const { return window_.window(); }
    DesktopGraphics& graphics() { return graphics_; }
    Input& input() { return input_; }
    void makeCurrent() const { window_.makeCurrent(); }
    void swap() const { window_.swap(); }

private:
    SdlGlWindow window_;
    DesktopGraphics graphics_;
    Input input_;
    Graphics* previousGraphics_ = nullptr;
    Input* previousInput_ = nullptr;
};

}  // namespace gdx
