#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "gdx/backend/Graphics.hpp"

namespace gdx {

// Graphics of an SDL window: the size comes from the window, the monitor queries from SDL.
class DesktopGraphics : public Graphics {
public:
    explicit DesktopGraphics(SDL_Window* window = nullptr) { attach(window); }

    // Takes the window's current sizes (nullptr detaches).
    void attach(SDL_Window* window);
    void updateSize();

    std::vector<DisplayMode> getDisplayModes() const override;
    DisplayMode getDisplayMode() const override;
    bool setWindowedMode(int width, int height) override;
    bool setFullscreenMode(const DisplayMode& mode) override;
    void setVSync(bool vsync) override;

    // Monitor queries without a window (they start SDL's video system when it is not up yet).
    static std::vector<DisplayMode> listDisplayModes(int displayIndex = 0);
    static std::optional<DisplayMode> desktopDisplayMode(int displayIndex = 0);

private:
    int displayIndex() const;

    SDL_Window* window_ = nullptr;
};

}  // namespace gdx
