/*
 * Provides a two-float vector for points and directions. The named mutators change the vector in
 * place and return it for chaining, while the arithmetic operators return new values.
 */
#pragma once

#include <cmath>

namespace gdx {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    Vector2& set(float x_, float y_) { x = x_; y = y_; return *this; }
    Vector2& add(float dx, float dy) { x += dx; y += dy; return *this; }
    Vector2& sub(float dx, float dy) { x -= dx; y -= dy; return *this; }
    Vector2& scl(float s) { x *= s; y *= s; return *this; }
    float len() const { return std::sqrt(x * x + y * y); }
    float len2() const { return x * x + y * y; }
    float dst(const Vector2& o) const { return std::sqrt((o.x - x) * (o.x - x) + (o.y - y) * (o.y - y)); }
    float dot(const Vector2& o) const { return x * o.x + y * o.y; }
    Vector2& nor() {
        float l = len();
        // A zero vector stays zero instead of dividing by zero.
        if (l != 0) { x /= l; y /= l; }
        return *this;
    }
    // Angle in degrees from the x axis, 0..360.
    float angleDeg() const {
        // atan2 gives -180 to 180 degrees, so negative results gain a full turn: (0, -1) gives
        // -90, then 270.
        float a = std::atan2(y, x) * 57.29578f;
        return a < 0 ? a + 360 : a;
    }
    Vector2& rotateDeg(float degrees) {
        float rad = degrees * 0.017453292f;
        float c = std::cos(rad), s = std::sin(rad);
        // The new x waits in nx because the y line still needs the old one; (1, 0) turned by 90
        // becomes about (0, 1).
        float nx = x * c - y * s;
        y = x * s + y * c;
        x = nx;
        return *this;
    }
    Vector2& lerp(const Vector2& t, float a) { x += (t.x - x) * a; y += (t.y - y) * a; return *this; }

    Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
};

}  // namespace gdx
