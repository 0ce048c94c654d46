/*
 * Keeps the world size fixed and lets a window change affect only the screen bounds, which the
 * base update then applies.
 */
#include "gdx/utils/viewport/ScalingViewport.hpp"

#include <cmath>

namespace gdx {

ScalingViewport::ScalingViewport(Scaling scaling, float worldWidth, float worldHeight, std::shared_ptr<Camera> camera)
    : Viewport(std::move(camera)), scaling_(scaling) {
    setWorldSize(worldWidth, worldHeight);
}

void ScalingViewport::update(int screenWidth, int screenHeight, bool centreCamera) {
    const Vector2 scaled = applyScaling(scaling_, getWorldWidth(), getWorldHeight(), static_cast<float>(screenWidth),
                                        static_cast<float>(screenHeight));
    const int viewportWidth = static_cast<int>(std::lround(scaled.x));
    const int viewportHeight = static_cast<int>(std::lround(scaled.y));
    // The offsets turn negative when the result is larger than the window: an 800x480 world under
    // fill in 800x600 becomes 1000x600 at x -100, so both sides are cropped equally.
    setScreenBounds((screenWidth - viewportWidth) / 2, (screenHeight - viewportHeight) / 2, viewportWidth,
                    viewportHeight);
    Viewport::update(screenWidth, screenHeight, centreCamera);
}

}  // namespace gdx
