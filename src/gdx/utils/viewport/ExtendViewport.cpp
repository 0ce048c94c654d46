/*
 * Each update starts from the stored minimum size, fits it into the window, then lengthens at most
 * one axis, the one with space left over. The world size is thus an output that changes with the
 * window. The base update comes last because it applies the world size and bounds set here.
 */
#include "gdx/utils/viewport/ExtendViewport.hpp"

#include <algorithm>
#include <cmath>

#include "gdx/utils/Scaling.hpp"

namespace gdx {

ExtendViewport::ExtendViewport(float minWorldWidth, float minWorldHeight, float maxWorldWidth, float maxWorldHeight,
                               std::shared_ptr<Camera> camera)
    : Viewport(std::move(camera)),
      minWorldWidth_(minWorldWidth),
      minWorldHeight_(minWorldHeight),
      maxWorldWidth_(maxWorldWidth),
      maxWorldHeight_(maxWorldHeight) {
    setWorldSize(minWorldWidth, minWorldHeight);
}

void ExtendViewport::update(int screenWidth, int screenHeight, bool centreCamera) {
    float worldWidth = minWorldWidth_;
    float worldHeight = minWorldHeight_;
    // Starting from the minimum and not from the current world size keeps repeated resizes from
    // adding up.
    const Vector2 scaled = applyScaling(Scaling::fit, worldWidth, worldHeight, static_cast<float>(screenWidth),
                                        static_cast<float>(screenHeight));
    int viewportWidth = static_cast<int>(std::lround(scaled.x));
    int viewportHeight = static_cast<int>(std::lround(scaled.y));
    // The height check avoids a division by zero further down when the window has no height.
    if (viewportWidth < screenWidth && viewportHeight > 0) {
        // Pixels per world unit. A minimum of 800x480 in a 1000x480 window fits at 800x480 with 1
        // pixel per unit, so 200 units are added and the world becomes 1000x480.
        const float toViewport = viewportHeight / worldHeight;
        float lengthen = (screenWidth - viewportWidth) / toViewport;
        // With a maximum width of 900 the same window gains only 100 units, leaving bars of 50
        // pixels on both sides. A maximum below the minimum allows no extension at all.
        if (maxWorldWidth_ > 0) lengthen = std::min(lengthen, std::max(0.0f, maxWorldWidth_ - minWorldWidth_));
        worldWidth += lengthen;
        viewportWidth += static_cast<int>(std::lround(lengthen * toViewport));
    } else if (viewportHeight < screenHeight && viewportWidth > 0) {
        const float toViewport = viewportWidth / worldWidth;
        float lengthen = (screenHeight - viewportHeight) / toViewport;
        if (maxWorldHeight_ > 0) lengthen = std::min(lengthen, std::max(0.0f, maxWorldHeight_ - minWorldHeight_));
        worldHeight += lengthen;
        viewportHeight += static_cast<int>(std::lround(lengthen * toViewport));
    }
    setWorldSize(worldWidth, worldHeight);
    setScreenBounds((screenWidth - viewportWidth) / 2, (screenHeight - viewportHeight) / 2, viewportWidth,
                    viewportHeight);
    Viewport::update(screenWidth, screenHeight, centreCamera);
}

}  // namespace gdx
