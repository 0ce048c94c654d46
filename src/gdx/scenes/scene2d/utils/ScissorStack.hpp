#pragma once

#include "gdx/core/Matrix4.hpp"
#include "gdx/core/Rectangle.hpp"

namespace gdx {

class Camera;

// Nested clipping rectangles in window pixels (origin bottom left, as GL's scissor box). Pushing
// intersects the new rectangle with the current one and sets the GL scissor box (the scissor test
// is enabled with the first push and disabled when the last is popped). Flush the batch before
// pushing and popping so that only what follows is clipped. The stack itself needs no GL context;
// the GL calls are made only when a context is current.
class ScissorStack {
public:
    // False (and nothing pushed) when the intersection is empty: draw nothing then.
    static bool pushScissors(Rectangle scissor);
    // Pops the last rectangle; the one below (or none) applies again.
    static Rectangle popScissors();
    // The rectangle in effect, or null when nothing clips.
    static const Rectangle* peekScissors();
    static int depth();

    // The window rectangle covered by area (stage units, under the batch transform) as the camera
    // shows it through the viewport rectangle.
    static Rectangle calculateScissors(const Camera& camera, float viewportX, float viewportY, float viewportWidth,
                                       float viewportHeight, const Matrix4& batchTransform, const Rectangle& area);
};

}  // namespace gdx
