/*
 * Maps points between window pixels and world units through the camera's matrices, which must be
 * current, so update() has to follow a change of fields.
 */
#include "gdx/graphics/Camera.hpp"

namespace gdx {

Vector2 Camera::unproject(Vector2 screen, float viewportX, float viewportY, float viewportW, float viewportH,
                          float screenHeight) const {
    if (viewportW == 0 || viewportH == 0) return {0, 0};
    const float windowY = screenHeight - screen.y;
    // Maps the viewport to -1..1: with viewportX 0 and width 800, pixel 600 becomes 0.5.
    float x = 2 * (screen.x - viewportX) / viewportW - 1;
    float y = 2 * (windowY - viewportY) / viewportH - 1;
    float z = -1;
    invProjectionView.project(x, y, z);
    return {x, y};
}

Vector2 Camera::project(Vector2 world, float viewportX, float viewportY, float viewportW, float viewportH) const {
    float x = world.x, y = world.y, z = 0;
    combined.project(x, y, z);
    return {viewportW * (x + 1) / 2 + viewportX, viewportH * (y + 1) / 2 + viewportY};
}

}  // namespace gdx
