/*
 * Provides a three-float vector whose in-place operations pass their results through set and
 * return the vector for chaining. The arithmetic operators build new vectors instead. Lengths and
 * distances come from their squared forms, which skip the square root when only a comparison is
 * needed.
 */
#pragma once

// A 3D vector (x, y, z floats) like the framework's: set, add, sub, scl, len, len2, dst, dot,
// crs (cross product), nor (unit length; zero stays zero), lerp, operators + - * ==.

#include <cmath>

namespace gdx {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    Vector3& set(float x_, float y_, float z_) {
        x = x_;
        y = y_;
        z = z_;
        return *this;
    }
    Vector3& add(const Vector3& o) { return set(x + o.x, y + o.y, z + o.z); }
    Vector3& add(float dx, float dy, float dz) { return set(x + dx, y + dy, z + dz); }
    Vector3& sub(const Vector3& o) { return set(x - o.x, y - o.y, z - o.z); }
    Vector3& sub(float dx, float dy, float dz) { return set(x - dx, y - dy, z - dz); }
    Vector3& scl(float s) { return set(x * s, y * s, z * s); }
    float len2() const { return x * x + y * y + z * z; }
    float len() const { return std::sqrt(len2()); }
    float dst2(const Vector3& o) const {
        const float dx = o.x - x, dy = o.y - y, dz = o.z - z;
        return dx * dx + dy * dy + dz * dz;
    }
    float dst(const Vector3& o) const { return std::sqrt(dst2(o)); }
    float dot(const Vector3& o) const { return x * o.x + y * o.y + z * o.z; }
    // All three arguments are computed before set assigns anything, so no component is overwritten
    // while still needed. (1, 0, 0) crossed with (0, 1, 0) gives (0, 0, 1).
    Vector3& crs(const Vector3& o) { return set(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x); }
    Vector3& nor() {
        const float l2 = len2();
        // Zero has no direction to scale, and a squared length of exactly 1 needs no work.
        if (l2 == 0 || l2 == 1) return *this;
        return scl(1.0f / std::sqrt(l2));
    }
    // The factor is not clamped: 0 keeps this vector, 1 reaches the target, and values outside
    // that range extrapolate.
    Vector3& lerp(const Vector3& target, float a) {
        return set(x + (target.x - x) * a, y + (target.y - y) * a, z + (target.z - z) * a);
    }

    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }
};

}  // namespace gdx
