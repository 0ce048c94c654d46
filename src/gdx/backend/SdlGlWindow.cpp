/*
 * Creates and tears down an SDL window together with its OpenGL context. The constructor runs in
 * stages (video system, attributes, window, context), and a failing stage records its reason in
 * error_ and leaves both handles null. The context handle doubles as the open flag that
 * makeCurrent() and swap() test before acting.
 */
#include "gdx/backend/SdlGlWindow.hpp"

#include <GL/gl.h>
#include <GL/glext.h>

#include "gdx/backend/SdlVideo.hpp"
#include "gdx/core/Log.hpp"

namespace gdx {

SdlGlWindow::SdlGlWindow(const Options& options) {
    if (std::string reason; !SdlVideo::keepRunning(&reason)) {
        error_ = "Cannot start the video system: " + reason;
        return;
    }
    // GL attributes are global to SDL and read when the window and context are created, so they
    // are reset and set beforehand; otherwise values from earlier code could leak in.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (window_ == nullptr) {
        // The message is copied before close(), whose SDL calls could replace it.
        error_ = std::string("Cannot create the window: ") + SDL_GetError();
        close();
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error_ = std::string("Cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        close();
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Needs the context made current just above. A refused vsync is only logged, as the window
    // works without it.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync) {
        Log::info("SdlGlWindow", std::string("Vertical sync unavailable: ") + SDL_GetError());
    }
    // Pixel rows of any width may be read and uploaded.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // With the default alignment of 4, a 3-pixel RGB row of 9 bytes would be treated as 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

SdlGlWindow::~SdlGlWindow() { close(); }

void SdlGlWindow::close() {
    // The context is detached and deleted before its window goes. Nulling both handles lets the
    // destructor run this again after a failed constructor.
    if (context_ != nullptr) {
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

void SdlGlWindow::makeCurrent() const {
    if (isOpen()) SDL_GL_MakeCurrent(window_, context_);
}

void SdlGlWindow::swap() const {
    if (isOpen()) SDL_GL_SwapWindow(window_);
}

}  // namespace gdx
