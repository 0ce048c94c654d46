/*
 * Provides float vector arithmetic in in-place, output-argument and value-returning forms. The
 * constructors lead to one place that can count creations, and the static counter is shared by all
 * vectors.
 */
#include "tarvox/splines/Vec2.hpp"

#include <cmath>
#include <functional>
#include <limits>

#include "gdx/core/JavaText.hpp"

namespace tarvox::splines {

int Vec2::creationCount = 0;
bool Vec2::watchCreations = false;

// The default and copy constructors delegate here, so copies are counted as well; assignment is
// not.
Vec2::Vec2(float vx, float vy) : x(vx), y(vy) {
    if (watchCreations) ++creationCount;
}

Vec2 Vec2::abs() const { return Vec2(std::fabs(x), std::fabs(y)); }

Vec2& Vec2::absLocal() {
    x = std::fabs(x);
    y = std::fabs(y);
    return *this;
}

void Vec2::absToOut(const Vec2& a, Vec2& out) { out.set(std::fabs(a.x), std::fabs(a.y)); }

Vec2& Vec2::addLocal(const Vec2& v) { return addLocal(v.x, v.y); }

Vec2& Vec2::addLocal(float vx, float vy) {
    x += vx;
    y += vy;
    return *this;
}

void Vec2::crossToOut(const Vec2& a, float s, Vec2& out) {
    // Held back in a local because out may be a, and writing out.x first would change a.x. For a =
    // (1, 0) and s = 1 the result is (0, -1).
    const float tempY = -s * a.x;
    out.x = s * a.y;
    out.y = tempY;
}

void Vec2::crossToOut(float s, const Vec2& a, Vec2& out) {
    // The same precaution; with the scalar first the turn is the other way, so (1, 0) and s = 1
    // give (0, 1).
    const float tempY = s * a.x;
    out.x = -s * a.y;
    out.y = tempY;
}

std::size_t Vec2::hashCode() const {
    const std::size_t hx = std::hash<float>{}(x);
    return hx * 31u + std::hash<float>{}(y);
}

bool Vec2::isValid() const { return std::isfinite(x) && std::isfinite(y); }

float Vec2::length() const { return std::sqrt(x * x + y * y); }

// Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (3, 5). If a
// comparison involves NaN, b's component is taken.
Vec2 Vec2::max(const Vec2& a, const Vec2& b) { return Vec2(a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y); }

void Vec2::maxToOut(const Vec2& a, const Vec2& b, Vec2& out) { out.set(Vec2::max(a, b)); }

Vec2 Vec2::min(const Vec2& a, const Vec2& b) { return Vec2(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y); }

void Vec2::minToOut(const Vec2& a, const Vec2& b, Vec2& out) { out.set(Vec2::min(a, b)); }

Vec2& Vec2::mulLocal(float s) {
    x *= s;
    y *= s;
    return *this;
}

Vec2& Vec2::negateLocal() {
    x = -x;
    y = -y;
    return *this;
}

void Vec2::negateToOut(const Vec2& a, Vec2& out) { out.set(-a.x, -a.y); }

float Vec2::normalize() {
    const float len = length();
    // The negated test also catches a NaN length, and returning early avoids dividing by a length
    // near 0. (3, 4) passes, becomes about (0.6, 0.8) and returns 5.
    if (!(len >= std::numeric_limits<float>::epsilon())) return 0.0f;
    const float inv = 1.0f / len;
    x *= inv;
    y *= inv;
    return len;
}

Vec2& Vec2::set(float vx, float vy) {
    x = vx;
    y = vy;
    return *this;
}

Vec2& Vec2::subLocal(const Vec2& v) {
    x -= v.x;
    y -= v.y;
    return *this;
}

std::string Vec2::toString() const { return "(" + gdx::javaFloatToString(x) + "," + gdx::javaFloatToString(y) + ")"; }

}  // namespace tarvox::splines
