#pragma once

#include <string>

#include <SDL.h>

namespace gdx {

// An SDL window with a current OpenGL 3.3 core context: the one way windows are made here. SDL's
// video system stays up once started (see SdlVideo). When anything fails, isOpen() is false,
// getError() says why and nothing is left behind.
class SdlGlWindow {
public:
    struct Options {
        std::string title = "";
        int width = 640;
        int height = 480;
        bool hidden = false;
        bool resizable = false;
        bool fullscreen = false;
        bool vsync = true;
    };

    explicit SdlGlWindow(const Options& options);
    ~SdlGlWindow();
    SdlGlWindow(const SdlGlWindow&) = delete;
    SdlGlWindow& operator=(const SdlGlWindow&) = delete;

    bool isOpen() const { return context_ != nullptr; }
    const std::string& getError() const { return error_; }
    SDL_Window* window() const { return window_; }
    SDL_GLContext context() const { return context_; }
    Uint32 windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }
    void makeCurrent() const;
    void swap() const;

private:
    void close();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string error_;
};

}  // namespace gdx
