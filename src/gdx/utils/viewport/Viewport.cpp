/*
 * Passes world size and screen bounds on to GL and the camera. A subclass's update sets both and
 * then calls the base update, which records the window size and runs apply. The setters alone
 * change only the stored numbers, so they take effect at the next apply. Converting points to and
 * from window pixels needs the recorded window height, so an update has to come first.
 */
#include "gdx/utils/viewport/Viewport.hpp"

#include <SDL.h>
#include <GL/gl.h>

#include "gdx/graphics/OrthographicCamera.hpp"

namespace gdx {

namespace {

void defaultGlViewport(int x, int y, int width, int height) {
    if (SDL_GL_GetCurrentContext() != nullptr) glViewport(x, y, width, height);
}

// One function pointer serves all viewports; as a local static it is set up on first use.
Viewport::GlViewportFunction& glViewportFunction() {
    static Viewport::GlViewportFunction function = &defaultGlViewport;
    return function;
}

}  // namespace

void Viewport::setGlViewportFunction(GlViewportFunction function) {
    // Null brings the default back, so apply can call the pointer without a check.
    glViewportFunction() = function ? function : &defaultGlViewport;
}

Viewport::GlViewportFunction Viewport::getGlViewportFunction() { return glViewportFunction(); }

Viewport::Viewport(std::shared_ptr<Camera> camera) { setCamera(std::move(camera)); }

void Viewport::setCamera(std::shared_ptr<Camera> camera) {
    // A null camera is replaced by a new orthographic one, so that camera_ can be dereferenced
    // everywhere without a check.
    camera_ = camera ? std::move(camera) : std::make_shared<OrthographicCamera>();
}

void Viewport::setScreenBounds(int x, int y, int width, int height) {
    screenX_ = x;
    screenY_ = y;
    screenWidth_ = width;
    screenHeight_ = height;
}

void Viewport::apply(bool centreCamera) {
    glViewportFunction()(screenX_, screenY_, screenWidth_, screenHeight_);
    camera_->viewportWidth = worldWidth_;
    camera_->viewportHeight = worldHeight_;
    // Without the flag the camera keeps its position, so a scrolled view survives a resize.
    if (centreCamera) camera_->position.set(worldWidth_ / 2, worldHeight_ / 2);
    camera_->update();
}

void Viewport::update(int screenWidth, int screenHeight, bool centreCamera) {
    setWindowSize(screenWidth, screenHeight);
    apply(centreCamera);
}

Vector2 Viewport::unproject(Vector2 screen) const {
    return camera_->unproject(screen, static_cast<float>(screenX_), static_cast<float>(screenY_),
                              static_cast<float>(screenWidth_), static_cast<float>(screenHeight_),
                              static_cast<float>(windowHeight_));
}

Vector2 Viewport::project(Vector2 world) const {
    Vector2 window = camera_->project(world, static_cast<float>(screenX_), static_cast<float>(screenY_),
                                      static_cast<float>(screenWidth_), static_cast<float>(screenHeight_));
    // The camera measures y from the bottom and callers expect it from the top: in a window 600
    // high, 100 becomes 500.
    return {window.x, static_cast<float>(windowHeight_) - window.y};
}

}  // namespace gdx
