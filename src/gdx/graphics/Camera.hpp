#pragma once

#include "gdx/core/Matrix4.hpp"
#include "gdx/core/Vector2.hpp"

namespace gdx {

// A camera looking down the negative z axis at the plane z = 0. Only the 2D position is kept:
// everything the game draws lies in that plane.
class Camera {
public:
    virtual ~Camera() = default;

    Vector2 position;  // world point at the centre of the view
    float viewportWidth = 0;
    float viewportHeight = 0;
    float near = 0;
    float far = 100;

    Matrix4 projection;
    Matrix4 view;
    Matrix4 combined;           // projection * view
    Matrix4 invProjectionView;  // inverse of combined

    // Recomputes the matrices from the fields above.
    virtual void update() = 0;

    void translate(float x, float y) { position.add(x, y); }

    // Screen point (pixels, origin at the top left of a window screenHeight pixels high) to world,
    // through the given viewport rectangle (pixels, origin at the bottom left).
    Vector2 unproject(Vector2 screen, float viewportX, float viewportY, float viewportW, float viewportH,
                      float screenHeight) const;
    // World point to window pixels with the origin at the bottom left (GL's window coordinates).
    Vector2 project(Vector2 world, float viewportX, float viewportY, float viewportW, float viewportH) const;
};

}  // namespace gdx
