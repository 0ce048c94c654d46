/*
 * Keeps the size fields inherited from Graphics in step with an SDL window and answers monitor
 * queries from SDL. Sizes flow from the window through updateSize(), which runs on attach and
 * after each successful mode change made here. The instance queries resolve the window's monitor
 * with displayIndex() and pass it to the static ones, which first bring up SDL's video system.
 * With no window attached, the mode setters fall back to the plain bookkeeping of the base class.
 */
#include "gdx/backend/DesktopGraphics.hpp"

#include <string>

#include "gdx/backend/SdlVideo.hpp"
#include "gdx/core/Log.hpp"

namespace gdx {

namespace {
DisplayMode fromSdl(const SDL_DisplayMode& m) {
    return DisplayMode{m.w, m.h, m.refresh_rate, static_cast<int>(SDL_BITSPERPIXEL(m.format))};
}

// SDL's video system for a monitor query: started for good (the window opens next and uses it).
bool videoUp() {
    std::string error;
    if (SdlVideo::keepRunning(&error)) return true;
    Log::error("DesktopGraphics", "No display: " + error);
    return false;
}
}  // namespace

void DesktopGraphics::attach(SDL_Window* window) {
    window_ = window;
    updateSize();
}

void DesktopGraphics::updateSize() {
    // Detaching keeps the last known sizes rather than zeroing them.
    if (window_ == nullptr) return;
    int w = 0, h = 0, bw = 0, bh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &bw, &bh);
    setSize(w, h);
    // Must follow setSize(), which also overwrites the back buffer size. An 800x600 window with a
    // 1600x1200 drawable keeps both; a drawable dimension of 0 falls back to the window's.
    setBackBufferSize(bw > 0 ? bw : w, bh > 0 ? bh : h);
    fullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

int DesktopGraphics::displayIndex() const {
    if (window_ == nullptr) return 0;
    const int index = SDL_GetWindowDisplayIndex(window_);
    // SDL reports failure as a negative index; the first monitor stands in for it.
    return index < 0 ? 0 : index;
}

std::vector<DisplayMode> DesktopGraphics::getDisplayModes() const { return listDisplayModes(displayIndex()); }

DisplayMode DesktopGraphics::getDisplayMode() const {
    if (auto mode = desktopDisplayMode(displayIndex())) return *mode;
    return Graphics::getDisplayMode();
}

bool DesktopGraphics::setWindowedMode(int width, int height) {
    if (window_ == nullptr) return Graphics::setWindowedMode(width, height);
    if (width <= 0 || height <= 0) return false;
    // Full screen is left before resizing, so a refusal returns with the window's size untouched.
    if (SDL_SetWindowFullscreen(window_, 0) != 0) {
        Log::error("DesktopGraphics", std::string("Cannot leave full screen: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    updateSize();
    return true;
}

bool DesktopGraphics::setFullscreenMode(const DisplayMode& mode) {
    if (window_ == nullptr) return Graphics::setFullscreenMode(mode);
    SDL_DisplayMode wanted{};
    wanted.w = mode.width;
    wanted.h = mode.height;
    wanted.refresh_rate = mode.refreshRate;
    SDL_DisplayMode closest{};
    // The order matters: the mode is matched to one the monitor offers, stored on the window, and
    // only then used by the switch to full screen. The first failure skips the rest.
    if (SDL_GetClosestDisplayMode(displayIndex(), &wanted, &closest) == nullptr ||
        SDL_SetWindowDisplayMode(window_, &closest) != 0 || SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) {
        Log::error("DesktopGraphics", std::string("Cannot enter full screen: ") + SDL_GetError());
        return false;
    }
    updateSize();
    return true;
}

void DesktopGraphics::setVSync(bool vsync) {
    // SDL applies the swap interval to the context current on the calling thread.
    if (window_ != nullptr) SDL_GL_SetSwapInterval(vsync ? 1 : 0);
}

std::vector<DisplayMode> DesktopGraphics::listDisplayModes(int displayIndex) {
    std::vector<DisplayMode> modes;
    if (!videoUp()) return modes;
    const int n = SDL_GetNumDisplayModes(displayIndex);
    // A negative count signals an error and simply yields an empty list.
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m{};
        if (SDL_GetDisplayMode(displayIndex, i, &m) == 0) modes.push_back(fromSdl(m));
    }
    return modes;
}

std::optional<DisplayMode> DesktopGraphics::desktopDisplayMode(int displayIndex) {
    if (!videoUp()) return std::nullopt;
    SDL_DisplayMode m{};
    if (SDL_GetDesktopDisplayMode(displayIndex, &m) != 0) {
        Log::error("DesktopGraphics", std::string("No desktop mode: ") + SDL_GetError());
        return std::nullopt;
    }
    return fromSdl(m);
}

}  // namespace gdx
