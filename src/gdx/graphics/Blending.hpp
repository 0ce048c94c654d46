#pragma once

namespace gdx {

// GL's blending switch for drawing outside a batch (a batch sets its own): code above the
// platform layer never calls GL itself. Factors are Batch's GL_* numbers.
class Blending {
public:
    static void enable(int srcFunc, int dstFunc);
    static void disable();
};

}  // namespace gdx
