#pragma once

#include "gdx/graphics/Camera.hpp"

namespace gdx {

// Parallel projection of viewportWidth x viewportHeight world units around the position; a zoom
// above 1 shows more of the world.
class OrthographicCamera : public Camera {
public:
    float zoom = 1;

    OrthographicCamera() = default;
    OrthographicCamera(float viewportWidth, float viewportHeight);

    void update() override;

    // Centres a view of width x height on (width / 2, height / 2). With yDown the y axis points down
    // (origin at the top left).
    void setToOrtho(bool yDown, float width, float height);

    bool isYDown() const { return yDown_; }

private:
    bool yDown_ = false;
};

}  // namespace gdx
