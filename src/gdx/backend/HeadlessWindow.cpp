/*
 * Builds a hidden window and puts its graphics and input behind the Gdx globals for the object's
 * lifetime.
 */
#include "gdx/backend/HeadlessWindow.hpp"

#include <GL/gl.h>

#include "gdx/Gdx.hpp"

namespace gdx {

namespace {
SdlGlWindow::Options hiddenOptions(int width, int height) {
    SdlGlWindow::Options o;
    o.title = "headless";
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.vsync = false;
    return o;
}
}  // namespace

HeadlessWindow::HeadlessWindow(int width, int height) : window_(hiddenOptions(width, height)) {
    // The globals are replaced even when the window failed to open; graphics_ then reports 0 by 0.
    previousGraphics_ = &Gdx::graphics();
    previousInput_ = &Gdx::input();
    if (window_.isOpen()) {
        graphics_.attach(window_.window());
        // A hidden window may report any size; the back buffer is what was asked for.
        graphics_.setSize(width, height);
        glViewport(0, 0, width, height);
    }
    Gdx::setGraphics(&graphics_);
    Gdx::setInput(&input_);
}

HeadlessWindow::~HeadlessWindow() {
    // Restores only what is still ours, so a replacement installed later stays in place.
    if (&Gdx::graphics() == &graphics_) Gdx::setGraphics(previousGraphics_);
    if (&Gdx::input() == &input_) Gdx::setInput(previousInput_);
}

}  // namespace gdx
