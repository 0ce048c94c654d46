/*
 * Builds, combines, inverts and applies 2D affine transforms held in six floats. The set methods
 * overwrite all six cells, while the others build on the current value, so the order of chained
 * calls matters. Rotation goes through setToTrnRotScl and mul, and preMul reuses mul with the
 * operands swapped.
 */
#include "gdx/core/Affine2.hpp"

#include <cmath>

namespace gdx {

namespace {
constexpr float kDegToRad = 3.1415927f / 180.0f;
}

Affine2& Affine2::idt() {
    m00 = 1; m01 = 0; m02 = 0;
    m10 = 0; m11 = 1; m12 = 0;
    return *this;
}

Affine2& Affine2::set(const Affine2& other) {
    *this = other;
    return *this;
}

Affine2& Affine2::setToTrnRotScl(float x, float y, float degrees, float scaleX, float scaleY) {
    m02 = x;
    m12 = y;
    // No rotation needs no sine or cosine, so the scales are stored exactly.
    if (degrees == 0) {
        m00 = scaleX; m01 = 0;
        m10 = 0; m11 = scaleY;
    } else {
        const float s = std::sin(degrees * kDegToRad);
        const float c = std::cos(degrees * kDegToRad);
        // For 90 degrees and scales (2, 3), s is 1 and c about 0, so (1, 0) lands about (0, 2)
        // from the translation.
        m00 = c * scaleX; m01 = -s * scaleY;
        m10 = s * scaleX; m11 = c * scaleY;
    }
    return *this;
}

Affine2& Affine2::setToTranslation(float x, float y) {
    idt();
    m02 = x;
    m12 = y;
    return *this;
}

Affine2& Affine2::setToScaling(float scaleX, float scaleY) {
    idt();
    m00 = scaleX;
    m11 = scaleY;
    return *this;
}

Affine2& Affine2::setToRotation(float degrees) { return setToTrnRotScl(0, 0, degrees, 1, 1); }

Affine2& Affine2::translate(float x, float y) {
    // The offset passes through the current axes: after a scale of 2, translate(5, 0) adds 10 to
    // m02.
    m02 += m00 * x + m01 * y;
    m12 += m10 * x + m11 * y;
    return *this;
}

Affine2& Affine2::scale(float scaleX, float scaleY) {
    m00 *= scaleX; m01 *= scaleY;
    m10 *= scaleX; m11 *= scaleY;
    return *this;
}

Affine2& Affine2::rotate(float degrees) {
    if (degrees == 0) return *this;
    Affine2 r;
    r.setToRotation(degrees);
    return mul(r);
}

Affine2& Affine2::mul(const Affine2& o) {
    // All six results are computed before any cell is stored, since they read the old cells and
    // `o` may be this same object.
    const float a00 = m00 * o.m00 + m01 * o.m10;
    const float a01 = m00 * o.m01 + m01 * o.m11;
    const float a02 = m00 * o.m02 + m01 * o.m12 + m02;
    const float a10 = m10 * o.m00 + m11 * o.m10;
    const float a11 = m10 * o.m01 + m11 * o.m11;
    const float a12 = m10 * o.m02 + m11 * o.m12 + m12;
    m00 = a00; m01 = a01; m02 = a02;
    m10 = a10; m11 = a11; m12 = a12;
    return *this;
}

Affine2& Affine2::preMul(const Affine2& o) {
    Affine2 r = o;
    r.mul(*this);
    *this = r;
    return *this;
}

bool Affine2::inv() {
    const float d = det();
    // Checked before any cell changes, so a failed inversion leaves the transform as it was.
    if (d == 0 || !std::isfinite(d)) return false;
    const float invDet = 1.0f / d;
    const float a00 = m11 * invDet;
    const float a01 = -m01 * invDet;
    // The inverse offset is the old one, negated and taken through the inverted axes: scale 2 with
    // offset 6 gives (0 - 2 * 6) / 4 = -3.
    const float a02 = (m01 * m12 - m11 * m02) * invDet;
    const float a10 = -m10 * invDet;
    const float a11 = m00 * invDet;
    const float a12 = (m10 * m02 - m00 * m12) * invDet;
    m00 = a00; m01 = a01; m02 = a02;
    m10 = a10; m11 = a11; m12 = a12;
    return true;
}

void Affine2::applyTo(Vector2& p) const {
    // Copied first, because p.y still needs the old x after p.x is overwritten.
    const float x = p.x, y = p.y;
    p.x = m00 * x + m01 * y + m02;
    p.y = m10 * x + m11 * y + m12;
}

Vector2 Affine2::transform(float x, float y) const { return {m00 * x + m01 * y + m02, m10 * x + m11 * y + m12}; }

void Affine2::toMatrix4(Matrix4& out) const {
    // Fills the cells not written below; the 2D offset goes to the fourth column, as the third
    // belongs to z.
    out.idt();
    out.val[Matrix4::M00] = m00;
    out.val[Matrix4::M01] = m01;
    out.val[Matrix4::M03] = m02;
    out.val[Matrix4::M10] = m10;
    out.val[Matrix4::M11] = m11;
    out.val[Matrix4::M13] = m12;
}

Matrix4 Affine2::toMatrix4() const {
    Matrix4 m;
    toMatrix4(m);
    return m;
}

}  // namespace gdx
