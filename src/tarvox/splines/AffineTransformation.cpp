/*
 * Builds, chains and applies 2x3 affine matrices held in six doubles. The setTo methods overwrite
 * the whole matrix, while rotate, scale, shear, translate and reflect build a separate matrix with
 * a static Instance method and hand it to compose(), which multiplies it in on the left. Steps
 * therefore act on points in the order they are called, and changing that order generally changes
 * the result. The transform methods apply the finished matrix without altering it.
 */
#include "tarvox/splines/AffineTransformation.hpp"

#include <cmath>
#include <stdexcept>

#include "gdx/core/JavaText.hpp"

namespace tarvox::splines {

AffineTransformation::AffineTransformation(double a00, double a01, double a02, double a10, double a11, double a12) {
    setTransformation(a00, a01, a02, a10, a11, a12);
}

// The entries are read row by row, the same order getMatrixEntries() returns, so a matrix survives
// the round trip.
AffineTransformation::AffineTransformation(const std::array<double, 6>& e) {
    setTransformation(e[0], e[1], e[2], e[3], e[4], e[5]);
}

AffineTransformation AffineTransformation::reflectionInstance(double x, double y) {
    AffineTransformation t;
    t.setToReflection(x, y);
    return t;
}
AffineTransformation AffineTransformation::reflectionInstance(double x0, double y0, double x1, double y1) {
    AffineTransformation t;
    t.setToReflection(x0, y0, x1, y1);
    return t;
}
AffineTransformation AffineTransformation::rotationInstance(double theta) {
    AffineTransformation t;
    t.setToRotation(theta);
    return t;
}
AffineTransformation AffineTransformation::rotationInstance(double s, double c) {
    AffineTransformation t;
    t.setToRotation(s, c);
    return t;
}
AffineTransformation AffineTransformation::rotationInstance(double theta, double x, double y) {
    AffineTransformation t;
    t.setToRotation(theta, x, y);
    return t;
}
AffineTransformation AffineTransformation::rotationInstance(double s, double c, double x, double y) {
    AffineTransformation t;
    t.setToRotation(s, c, x, y);
    return t;
}
AffineTransformation AffineTransformation::scaleInstance(double sx, double sy) {
    AffineTransformation t;
    t.setToScale(sx, sy);
    return t;
}
// Scales about (x, y) by moving that point to the origin, scaling, and moving it back; the order
// matters. With factors 2, 2 about (1, 1), the point (3, 1) goes to (2, 0), then (4, 0), then (5,
// 1), while (1, 1) stays put.
AffineTransformation AffineTransformation::scaleInstance(double sx, double sy, double x, double y) {
    AffineTransformation t;
    t.translate(-x, -y);
    t.scale(sx, sy);
    t.translate(x, y);
    return t;
}
AffineTransformation AffineTransformation::shearInstance(double xs, double ys) {
    AffineTransformation t;
    t.setToShear(xs, ys);
    return t;
}
AffineTransformation AffineTransformation::translationInstance(double x, double y) {
    AffineTransformation t;
    t.setToTranslation(x, y);
    return t;
}

// All six products go into locals before anything is stored, because each one reads old entries.
// This also lets t be this same object. For a translation by (1, 0) composed with a scale of 2,
// a02 is 2 * 1 + 0 = 2: the shift is scaled too.
AffineTransformation& AffineTransformation::compose(const AffineTransformation& t) {
    // this = t * this
    const double a00 = t.m00 * m00 + t.m01 * m10;
    const double a01 = t.m00 * m01 + t.m01 * m11;
    const double a02 = t.m00 * m02 + t.m01 * m12 + t.m02;
    const double a10 = t.m10 * m00 + t.m11 * m10;
    const double a11 = t.m10 * m01 + t.m11 * m11;
    const double a12 = t.m10 * m02 + t.m11 * m12 + t.m12;
    return setTransformation(a00, a01, a02, a10, a11, a12);
}

// The mirror of compose(): t acts on the point first. For a translation by (1, 0) and t a scale of
// 2, a02 is 1 * 0 + 0 * 0 + 1 = 1, so the shift stays unscaled.
AffineTransformation& AffineTransformation::composeBefore(const AffineTransformation& t) {
    // this = this * t
    const double a00 = m00 * t.m00 + m01 * t.m10;
    const double a01 = m00 * t.m01 + m01 * t.m11;
    const double a02 = m00 * t.m02 + m01 * t.m12 + m02;
    const double a10 = m10 * t.m00 + m11 * t.m10;
    const double a11 = m10 * t.m01 + m11 * t.m11;
    const double a12 = m10 * t.m02 + m11 * t.m12 + m12;
    return setTransformation(a00, a01, a02, a10, a11, a12);
}

bool AffineTransformation::isIdentity() const {
    // The comparison is exact, with no tolerance. A rotation followed by its inverse can miss the
    // identity by a rounding error and then gives false.
    return m00 == 1 && m01 == 0 && m02 == 0 && m10 == 0 && m11 == 1 && m12 == 0;
}

// This and the steps below work about the origin of the current output space, not about the point
// where the original origin has been moved to.
AffineTransformation& AffineTransformation::reflect(double x, double y) { return compose(reflectionInstance(x, y)); }
AffineTransformation& AffineTransformation::reflect(double x0, double y0, double x1, double y1) {
    return compose(reflectionInstance(x0, y0, x1, y1));
}
AffineTransformation& AffineTransformation::rotate(double theta) { return compose(rotationInstance(theta)); }
AffineTransformation& AffineTransformation::rotate(double s, double c) { return compose(rotationInstance(s, c)); }
AffineTransformation& AffineTransformation::rotate(double theta, double x, double y) {
    return compose(rotationInstance(theta, x, y));
}
AffineTransformation& AffineTransformation::rotate(double s, double c, double x, double y) {
    return compose(rotationInstance(s, c, x, y));
}
AffineTransformation& AffineTransformation::scale(double sx, double sy) { return compose(scaleInstance(sx, sy)); }
AffineTransformation& AffineTransformation::shear(double xs, double ys) { return compose(shearInstance(xs, ys)); }
AffineTransformation& AffineTransformation::translate(double x, double y) {
    return compose(translationInstance(x, y));
}

AffineTransformation& AffineTransformation::setToIdentity() { return setTransformation(1, 0, 0, 0, 1, 0); }

AffineTransformation& AffineTransformation::setToReflection(double x, double y) {
    if (x == 0.0 && y == 0.0) throw std::invalid_argument("Reflection vector must be non-zero");
    // The diagonal just swaps x and y, so the exact matrix is given without squaring or dividing.
    if (x == y) return setTransformation(0, 1, 0, 1, 0, 0);
    const double d = x * x + y * y;
    // With the line at angle t, a is cos 2t and b is sin 2t, found without trigonometry. Dividing
    // by d makes the vector's length irrelevant. For (2, 1), d = 5, a = 0.6 and b = 0.8, and (2,
    // 1) maps to (1.2 + 0.8, 1.6 - 0.6), which is itself.
    const double a = (x * x - y * y) / d;
    const double b = 2.0 * x * y / d;
    return setTransformation(a, b, 0, b, -a, 0);
}

AffineTransformation& AffineTransformation::setToReflection(double x0, double y0, double x1, double y1) {
    if (x0 == x1 && y0 == y1) throw std::invalid_argument("Reflection line points must be distinct");
    // This must come first: it sets the linear part that the two offsets below are computed from,
    // and it resets those offsets to 0.
    setToReflection(x1 - x0, y1 - y0);
    // Move the line through the origin, reflect, move back: the reflection of (x0, y0) is itself.
    m02 = x0 - (m00 * x0 + m01 * y0);
    // For the line through (0, 1) and (1, 1), m10 is 0 and m11 is -1, so m12 = 1 - (-1) = 2 and y
    // maps to 2 - y.
    m12 = y0 - (m10 * x0 + m11 * y0);
    return *this;
}

AffineTransformation& AffineTransformation::setToReflectionBasic(double x0, double y0, double x1, double y1) {
    if (x0 == x1 && y0 == y1) throw std::invalid_argument("Reflection line points must be distinct");
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double len = std::sqrt(dx * dx + dy * dy);
    // Sine and cosine of the line's angle come straight from its direction; len is above 0 for
    // ordinary distinct points.
    const double s = dy / len;
    const double c = dx / len;
    setToTranslation(-x0, -y0);
    // The negated sine turns by the opposite angle, which lays the line on the x axis. The flip
    // that follows only negates y, so it is a reflection about the line only at this stage; the
    // next two steps undo the turn and the shift in reverse order.
    rotate(-s, c);
    compose(AffineTransformation(1, 0, 0, 0, -1, 0));
    rotate(s, c);
    translate(x0, y0);
    return *this;
}

// theta is in radians, as std::sin and std::cos expect.
AffineTransformation& AffineTransformation::setToRotation(double theta) {
    return setToRotation(std::sin(theta), std::cos(theta));
}

// The pair is used as given and is not normalized. Unless s * s + c * c is 1, the result also
// scales. (1, 0) maps to (c, s), so a positive angle turns from the x axis towards the y axis.
AffineTransformation& AffineTransformation::setToRotation(double s, double c) { return setTransformation(c, -s, 0, s, c, 0); }

AffineTransformation& AffineTransformation::setToRotation(double theta, double x, double y) {
    return setToRotation(std::sin(theta), std::cos(theta), x, y);
}

// The offsets are chosen so that (x, y) maps to itself. For a quarter turn (s = 1, c = 0) about
// (1, 0) they are 1 and -1: (1, 0) stays in place and (2, 0) goes to (1, 1).
AffineTransformation& AffineTransformation::setToRotation(double s, double c, double x, double y) {
    return setTransformation(c, -s, x - x * c + y * s, s, c, y - x * s - y * c);
}

AffineTransformation& AffineTransformation::setToScale(double sx, double sy) { return setTransformation(sx, 0, 0, 0, sy, 0); }

// x gains xs * y and y gains ys * x, both from the old values. The determinant is 1 - xs * ys, so
// the matrix cannot be inverted when that product is 1.
AffineTransformation& AffineTransformation::setToShear(double xs, double ys) { return setTransformation(1, xs, 0, ys, 1, 0); }

AffineTransformation& AffineTransformation::setToTranslation(double dx, double dy) {
    return setTransformation(1, 0, dx, 0, 1, dy);
}

AffineTransformation& AffineTransformation::setTransformation(double a00, double a01, double a02, double a10, double a11,
                                                              double a12) {
    m00 = a00;
    m01 = a01;
    m02 = a02;
    m10 = a10;
    m11 = a11;
    m12 = a12;
    return *this;
}

AffineTransformation& AffineTransformation::setTransformation(const AffineTransformation& o) {
    return setTransformation(o.m00, o.m01, o.m02, o.m10, o.m11, o.m12);
}

// Both results are computed before dest is written, since writing dest.x first would spoil the y
// formula when dest is src.
Coordinate& AffineTransformation::transform(const Coordinate& src, Coordinate& dest) const {
    const double x = m00 * src.x + m01 * src.y + m02;
    const double y = m10 * src.x + m11 * src.y + m12;
    dest.x = x;
    dest.y = y;
    dest.z = src.z;
    return dest;
}

// The sums are done in double and narrowed only at the end. ny needs the old x, so neither
// argument is assigned until both results exist.
void AffineTransformation::transform(float& x, float& y) const {
    const double nx = m00 * x + m01 * y + m02;
    const double ny = m10 * x + m11 * y + m12;
    x = static_cast<float>(nx);
    y = static_cast<float>(ny);
}

std::string AffineTransformation::toString() const {
    auto d = [](double v) { return gdx::javaDoubleToString(v); };
    return "AffineTransformation[[" + d(m00) + ", " + d(m01) + ", " + d(m02) + "], [" + d(m10) + ", " + d(m11) + ", " +
           d(m12) + "]]";
}

}  // namespace tarvox::splines
