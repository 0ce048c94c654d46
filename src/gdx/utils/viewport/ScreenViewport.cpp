/*
 * Derives the world size from the window before the base class applies it: 800x600 at 0.5 gives
 * 400x300.
 */
#include "gdx/utils/viewport/ScreenViewport.hpp"

namespace gdx {

void ScreenViewport::update(int screenWidth, int screenHeight, bool centreCamera) {
    setScreenBounds(0, 0, screenWidth, screenHeight);
    setWorldSize(screenWidth * unitsPerPixel_, screenHeight * unitsPerPixel_);
    Viewport::update(screenWidth, screenHeight, centreCamera);
}

}  // namespace gdx
