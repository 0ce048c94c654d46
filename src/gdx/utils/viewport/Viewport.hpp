#pragma once

#include <memory>

#include "gdx/core/Vector2.hpp"
#include "gdx/graphics/Camera.hpp"

namespace gdx {

// Maps a world of worldWidth x worldHeight units onto a rectangle of the window (screen bounds,
// pixels, origin at the bottom left) through a camera. update() recomputes the bounds for a window
// size; apply() sets the GL viewport and the camera. The maths needs no GL context.
class Viewport {
public:
    // Sets the GL viewport; the default calls glViewport when a GL context is current.
    using GlViewportFunction = void (*)(int x, int y, int width, int height);
    static void setGlViewportFunction(GlViewportFunction function);
    static GlViewportFunction getGlViewportFunction();

    explicit Viewport(std::shared_ptr<Camera> camera = nullptr);
    virtual ~Viewport() = default;
    Viewport(const Viewport&) = delete;
    Viewport& operator=(const Viewport&) = delete;

    // Sets the GL viewport to the screen bounds and the camera to the world size; with centreCamera
    // the camera looks at the middle of the world.
    void apply(bool centreCamera = false);
    // Recomputes the screen bounds for a window of screenWidth x screenHeight pixels, then applies.
    virtual void update(int screenWidth, int screenHeight, bool centreCamera = false);

    // Window pixels (origin top left) to world units, and back.
    Vector2 unproject(Vector2 screen) const;
    Vector2 project(Vector2 world) const;

    Camera& getCamera() { return *camera_; }
    const Camera& getCamera() const { return *camera_; }
    const std::shared_ptr<Camera>& getCameraPtr() const { return camera_; }
    void setCamera(std::shared_ptr<Camera> camera);

    float getWorldWidth() const { return worldWidth_; }
    float getWorldHeight() const { return worldHeight_; }
    void setWorldWidth(float w) { worldWidth_ = w; }
    void setWorldHeight(float h) { worldHeight_ = h; }
    void setWorldSize(float w, float h) { worldWidth_ = w; worldHeight_ = h; }

    int getScreenX() const { return screenX_; }
    int getScreenY() const { return screenY_; }
    int getScreenWidth() const { return screenWidth_; }
    int getScreenHeight() const { return screenHeight_; }
    void setScreenBounds(int x, int y, int width, int height);
    void setScreenPosition(int x, int y) { screenX_ = x; screenY_ = y; }
    void setScreenSize(int width, int height) { screenWidth_ = width; screenHeight_ = height; }

    // Size of the window given to the last update().
    int getWindowWidth() const { return windowWidth_; }
    int getWindowHeight() const { return windowHeight_; }

    // The letterbox bars around the screen bounds, in pixels.
    int getLeftGutterWidth() const { return screenX_; }
    int getRightGutterX() const { return screenX_ + screenWidth_; }
    int getRightGutterWidth() const { return windowWidth_ - (screenX_ + screenWidth_); }
    int getBottomGutterHeight() const { return screenY_; }
    int getTopGutterY() const { return screenY_ + screenHeight_; }
    int getTopGutterHeight() const { return windowHeight_ - (screenY_ + screenHeight_); }

protected:
    void setWindowSize(int width, int height) { windowWidth_ = width; windowHeight_ = height; }

private:
    std::shared_ptr<Camera> camera_;
    float worldWidth_ = 0, worldHeight_ = 0;
    int screenX_ = 0, screenY_ = 0, screenWidth_ = 0, screenHeight_ = 0;
    int windowWidth_ = 0, windowHeight_ = 0;
};

}  // namespace gdx
