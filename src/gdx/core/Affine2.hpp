#pragma once

#include "gdx/core/Matrix4.hpp"
#include "gdx/core/Vector2.hpp"

namespace gdx {

// A 2D affine transform as a 3x3 matrix with the last row fixed at (0, 0, 1):
//   | m00 m01 m02 |
//   | m10 m11 m12 |
// A point (x, y) maps to (m00 x + m01 y + m02, m10 x + m11 y + m12).
class Affine2 {
public:
    float m00 = 1, m01 = 0, m02 = 0;
    float m10 = 0, m11 = 1, m12 = 0;

    Affine2& idt();
    Affine2& set(const Affine2& other);
    // Translation, then rotation (degrees, counter-clockwise), then scale: T * R * S.
    Affine2& setToTrnRotScl(float x, float y, float degrees, float scaleX, float scaleY);
    Affine2& setToTranslation(float x, float y);
    Affine2& setToScaling(float scaleX, float scaleY);
    Affine2& setToRotation(float degrees);

    // Post-multiplications: this = this * op (the op is applied to points first).
    Affine2& translate(float x, float y);
    Affine2& scale(float scaleX, float scaleY);
    Affine2& rotate(float degrees);
    Affine2& mul(const Affine2& other);
    // this = other * this
    Affine2& preMul(const Affine2& other);

    float det() const { return m00 * m11 - m01 * m10; }
    // Inverts in place; returns false and leaves the transform unchanged when it is singular.
    bool inv();

    void applyTo(Vector2& point) const;
    Vector2 transform(float x, float y) const;

    // The same transform as a 4x4 matrix (z untouched), for the batch.
    Matrix4 toMatrix4() const;
    void toMatrix4(Matrix4& out) const;

    bool operator==(const Affine2& o) const {
        return m00 == o.m00 && m01 == o.m01 && m02 == o.m02 && m10 == o.m10 && m11 == o.m11 && m12 == o.m12;
    }
};

}  // namespace gdx
