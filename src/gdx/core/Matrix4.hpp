#pragma once

#include <array>

namespace gdx {

// 4x4 column-major matrix (val[column * 4 + row]), as the batch and the cameras use it.
class Matrix4 {
public:
    static constexpr int M00 = 0, M01 = 4, M02 = 8, M03 = 12;
    static constexpr int M10 = 1, M11 = 5, M12 = 9, M13 = 13;
    static constexpr int M20 = 2, M21 = 6, M22 = 10, M23 = 14;
    static constexpr int M30 = 3, M31 = 7, M32 = 11, M33 = 15;

    std::array<float, 16> val{};

    Matrix4() { idt(); }

    Matrix4& idt();
    Matrix4& set(const Matrix4& o) { val = o.val; return *this; }
    Matrix4& setToOrtho(float left, float right, float bottom, float top, float near, float far);
    Matrix4& setToOrtho2D(float x, float y, float width, float height);
    Matrix4& setToTranslation(float x, float y, float z);
    // this = this * other
    Matrix4& mul(const Matrix4& other);
    // this = other * this
    Matrix4& mulLeft(const Matrix4& other);
    Matrix4& translate(float x, float y, float z);
    Matrix4& scale(float x, float y, float z);
    // Rotation about the z axis, degrees counter-clockwise.
    Matrix4& rotateZ(float degrees);
    // Inverts in place; returns false (and leaves the matrix unchanged) when singular.
    bool inv();
    float det() const;
    // Transforms a point (with perspective divide).
    void project(float& x, float& y, float& z) const;
    // Transforms a point without the divide.
    void mulVec(float& x, float& y, float& z) const;
    bool operator==(const Matrix4& o) const { return val == o.val; }
};

}  // namespace gdx
