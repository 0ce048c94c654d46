#pragma once

#include <cstdint>
#include <vector>

#include "gdx/backend/DisplayMode.hpp"

namespace gdx {

// What the frame knows about the window: its size, the frame's delta time and the monitor's modes.
// This base keeps plain values, so headless code and tests can use it (and set it) without a window;
// the desktop backend fills it in every frame and answers the monitor queries from SDL.
class Graphics {
public:
    virtual ~Graphics() = default;

    // Window size in window coordinates (what input events use).
    virtual int getWidth() const { return width_; }
    virtual int getHeight() const { return height_; }
    // Size of the drawable in pixels (differs from the window size on high-density screens).
    virtual int getBackBufferWidth() const { return backBufferWidth_; }
    virtual int getBackBufferHeight() const { return backBufferHeight_; }
    // Seconds since the previous frame, clamped by the backend.
    virtual float getDeltaTime() const { return deltaTime_; }
    virtual std::int64_t getFrameId() const { return frameId_; }
    virtual int getFramesPerSecond() const { return fps_; }

    virtual bool isFullscreen() const { return fullscreen_; }
    // Modes of the window's monitor (empty without a display).
    virtual std::vector<DisplayMode> getDisplayModes() const { return {}; }
    // The monitor's current (desktop) mode; without a display, the window size.
    virtual DisplayMode getDisplayMode() const { return DisplayMode{width_, height_, 0, 0}; }
    // Leaves full screen and sizes the window; false when the window system refuses.
    virtual bool setWindowedMode(int width, int height) {
        setSize(width, height);
        fullscreen_ = false;
        return true;
    }
    virtual bool setFullscreenMode(const DisplayMode& mode) {
        setSize(mode.width, mode.height);
        fullscreen_ = true;
        return true;
    }
    virtual void setVSync(bool /*vsync*/) {}

    // Used by the backend (and by tests standing in for one).
    void setSize(int width, int height) {
        width_ = width;
        height_ = height;
        backBufferWidth_ = width;
        backBufferHeight_ = height;
    }
    void setBackBufferSize(int width, int height) {
        backBufferWidth_ = width;
        backBufferHeight_ = height;
    }
    void setDeltaTime(float seconds) { deltaTime_ = seconds; }
    void setFrameId(std::int64_t id) { frameId_ = id; }
    void setFramesPerSecond(int fps) { fps_ = fps; }

protected:
    int width_ = 0;
    int height_ = 0;
    int backBufferWidth_ = 0;
    int backBufferHeight_ = 0;
    float deltaTime_ = 0;
    std::int64_t frameId_ = 0;
    int fps_ = 0;
    bool fullscreen_ = false;
};

}  // namespace gdx
