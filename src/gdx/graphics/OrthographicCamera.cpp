/*
 * Builds the camera matrices from position, zoom and viewport size. Changes to these fields take
 * effect at the next update().
 */
#include "gdx/graphics/OrthographicCamera.hpp"

namespace gdx {

OrthographicCamera::OrthographicCamera(float width, float height) {
    viewportWidth = width;
    viewportHeight = height;
    update();
}

void OrthographicCamera::update() {
    const float halfW = zoom * viewportWidth / 2;
    const float halfH = zoom * viewportHeight / 2;
    if (halfW == 0 || halfH == 0) {
        // A degenerate view maps nothing; keep identity matrices rather than infinities.
        projection.idt();
    } else if (yDown_) {
        // Swapping bottom and top flips the y axis.
        projection.setToOrtho(-halfW, halfW, halfH, -halfH, near, far);
    } else {
        projection.setToOrtho(-halfW, halfW, -halfH, halfH, near, far);
    }
    view.setToTranslation(-position.x, -position.y, 0);
    combined.set(projection).mul(view);
    invProjectionView.set(combined);
    // A combined matrix that cannot be inverted leaves identity for unprojecting.
    if (!invProjectionView.inv()) invProjectionView.idt();
}

void OrthographicCamera::setToOrtho(bool yDown, float width, float height) {
    yDown_ = yDown;
    // Including zoom keeps the world origin at the view's edge: at zoom 2 and width 800, centre
    // and half-width are both 800.
    position.set(zoom * width / 2, zoom * height / 2);
    viewportWidth = width;
    viewportHeight = height;
    update();
}

}  // namespace gdx
