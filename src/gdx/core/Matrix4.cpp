/*
 * Builds, combines and inverts 4x4 transforms and applies them to points. The setTo methods
 * replace the whole matrix, while translate, scale and rotateZ build a temporary one and multiply
 * it on the right through mul. The step added last therefore acts on a point first.
 */
#include "gdx/core/Matrix4.hpp"

#include <cmath>

namespace gdx {

Matrix4& Matrix4::idt() {
    val.fill(0);
    val[M00] = val[M11] = val[M22] = val[M33] = 1;
    return *this;
}

// Maps the box onto -1 to 1 on each axis. With left 0 and right 800, x = 200 gives 200 * 2 / 800 -
// 1 = -0.5. The z scale is negative, so z = -near goes to -1 and z = -far to 1. Opposite sides
// must differ, as their differences are divisors.
Matrix4& Matrix4::setToOrtho(float left, float right, float bottom, float top, float near, float far) {
    idt();
    const float xo = 2 / (right - left);
    const float yo = 2 / (top - bottom);
    const float zo = -2 / (far - near);
    val[M00] = xo;
    val[M11] = yo;
    val[M22] = zo;
    val[M03] = -(right + left) / (right - left);
    val[M13] = -(top + bottom) / (top - bottom);
    val[M23] = -(far + near) / (far - near);
    return *this;
}

Matrix4& Matrix4::setToOrtho2D(float x, float y, float width, float height) {
    return setToOrtho(x, x + width, y, y + height, 0, 1);
}

Matrix4& Matrix4::setToTranslation(float x, float y, float z) {
    idt();
    val[M03] = x;
    val[M13] = y;
    val[M23] = z;
    return *this;
}

static void multiply(std::array<float, 16>& out, const std::array<float, 16>& a, const std::array<float, 16>& b) {
    // Collected in a separate array because out is also one of the inputs in both mul and mulLeft;
    // writing directly would spoil entries still to be read.
    std::array<float, 16> r{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + row] * b[col * 4 + k];
            r[col * 4 + row] = s;
        }
    out = r;
}

Matrix4& Matrix4::mul(const Matrix4& other) {
    multiply(val, val, other.val);
    return *this;
}

Matrix4& Matrix4::mulLeft(const Matrix4& other) {
    multiply(val, other.val, val);
    return *this;
}

Matrix4& Matrix4::translate(float x, float y, float z) {
    Matrix4 t;
    t.setToTranslation(x, y, z);
    return mul(t);
}

Matrix4& Matrix4::scale(float x, float y, float z) {
    // A new Matrix4 starts as identity, so only the entries that differ need setting.
    Matrix4 s;
    s.val[M00] = x;
    s.val[M11] = y;
    s.val[M22] = z;
    return mul(s);
}

Matrix4& Matrix4::rotateZ(float degrees) {
    const float rad = degrees * 0.017453292519943295f;
    const float c = std::cos(rad), s = std::sin(rad);
    Matrix4 r;
    r.val[M00] = c;
    // With the minus sign here, 90 degrees takes (1, 0) to (0, 1).
    r.val[M01] = -s;
    r.val[M10] = s;
    r.val[M11] = c;
    return mul(r);
}

float Matrix4::det() const {
    const auto& m = val;
    // Laplace expansion over 2x2 minors.
    float a0 = m[0] * m[5] - m[1] * m[4];
    // The a minors come from columns 0 and 1, the b minors from columns 2 and 3, and each pair
    // combined below covers all four rows. For a diagonal of 2, 3, 4, 1 only a0 = 6 and b5 = 4
    // remain, giving 24.
    float a1 = m[0] * m[6] - m[2] * m[4];
    float a2 = m[0] * m[7] - m[3] * m[4];
    float a3 = m[1] * m[6] - m[2] * m[5];
    float a4 = m[1] * m[7] - m[3] * m[5];
    float a5 = m[2] * m[7] - m[3] * m[6];
    float b0 = m[8] * m[13] - m[9] * m[12];
    float b1 = m[8] * m[14] - m[10] * m[12];
    float b2 = m[8] * m[15] - m[11] * m[12];
    float b3 = m[9] * m[14] - m[10] * m[13];
    float b4 = m[9] * m[15] - m[11] * m[13];
    float b5 = m[10] * m[15] - m[11] * m[14];
    return a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0;
}

bool Matrix4::inv() {
    const auto& m = val;
    const float d = det();
    // Tested before anything is written, so a failed call leaves val as it was.
    if (d == 0 || !std::isfinite(d)) return false;
    const float invDet = 1.0f / d;
    // Cofactor of element (row, col): the signed determinant of the 3x3 minor.
    auto cofactor = [&](int row, int col) {
        float sub[9];
        int k = 0;
        for (int c = 0; c < 4; ++c) {
            if (c == col) continue;
            for (int rr = 0; rr < 4; ++rr) {
                if (rr == row) continue;
                // Filled column by column, so sub[0] to sub[2] hold the first column kept.
                sub[k++] = m[c * 4 + rr];
            }
        }
        const float det3 = sub[0] * (sub[4] * sub[8] - sub[7] * sub[5]) -
                           sub[3] * (sub[1] * sub[8] - sub[7] * sub[2]) +
                           sub[6] * (sub[1] * sub[5] - sub[4] * sub[2]);
        return ((row + col) % 2 == 0 ? 1.0f : -1.0f) * det3;
    };
    std::array<float, 16> r{};
    // inverse(row, col) = cofactor(col, row) / det; stored column-major.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r[col * 4 + row] = cofactor(col, row) * invDet;
    // Stored only now, because m refers to val and every cofactor needs the original entries.
    val = r;
    return true;
}

void Matrix4::mulVec(float& x, float& y, float& z) const {
    const auto& m = val;
    // All three results are computed before x, y and z are overwritten, since each one uses all
    // the inputs.
    float nx = x * m[M00] + y * m[M01] + z * m[M02] + m[M03];
    float ny = x * m[M10] + y * m[M11] + z * m[M12] + m[M13];
    float nz = x * m[M20] + y * m[M21] + z * m[M22] + m[M23];
    x = nx;
    y = ny;
    z = nz;
}

void Matrix4::project(float& x, float& y, float& z) const {
    const auto& m = val;
    // Must come before mulVec, which replaces the coordinates w depends on.
    float w = x * m[M30] + y * m[M31] + z * m[M32] + m[M33];
    mulVec(x, y, z);
    // A w of 0 can't be divided by, so such a point keeps its undivided result; a w of 1 would
    // change nothing.
    if (w != 0 && w != 1) {
        x /= w;
        y /= w;
        z /= w;
    }
}

}  // namespace gdx
