#pragma once

#include <cstddef>
#include <string>

namespace tarvox::splines {

// A two-dimensional float vector. "Local" forms change this vector, "ToOut" forms write into the
// given one, the others return a new vector.
class Vec2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    // Debugging counters of constructed vectors (counted only while watchCreations is set).
    static int creationCount;
    static bool watchCreations;

    Vec2() : Vec2(0.0f, 0.0f) {}
    Vec2(float vx, float vy);
    Vec2(const Vec2& other) : Vec2(other.x, other.y) {}
    Vec2& operator=(const Vec2&) = default;
    virtual ~Vec2() = default;

    Vec2 abs() const;
    Vec2& absLocal();
    static void absToOut(const Vec2& a, Vec2& out);
    Vec2 add(const Vec2& v) const { return Vec2(x + v.x, y + v.y); }
    Vec2& addLocal(const Vec2& v);
    Vec2& addLocal(float vx, float vy);
    virtual Vec2 clone() const { return *this; }
    static float cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }
    static Vec2 cross(const Vec2& a, float s) { return Vec2(s * a.y, -s * a.x); }
    static Vec2 cross(float s, const Vec2& a) { return Vec2(-s * a.y, s * a.x); }
    static void crossToOut(const Vec2& a, float s, Vec2& out);
    static void crossToOut(float s, const Vec2& a, Vec2& out);
    static float dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
    virtual bool equals(const Vec2& other) const { return x == other.x && y == other.y; }
    virtual std::size_t hashCode() const;
    bool isValid() const;
    float length() const;
    float lengthSquared() const { return x * x + y * y; }
    static Vec2 max(const Vec2& a, const Vec2& b);
    static void maxToOut(const Vec2& a, const Vec2& b, Vec2& out);
    static Vec2 min(const Vec2& a, const Vec2& b);
    static void minToOut(const Vec2& a, const Vec2& b, Vec2& out);
    Vec2 mul(float s) const { return Vec2(x * s, y * s); }
    Vec2& mulLocal(float s);
    Vec2 negate() const { return Vec2(-x, -y); }
    Vec2& negateLocal();
    static void negateToOut(const Vec2& a, Vec2& out);
    // Makes this a unit vector and returns the former length; a vector shorter than the float
    // epsilon is left unchanged and 0 is returned.
    float normalize();
    Vec2& set(float vx, float vy);
    Vec2& set(const Vec2& v) { return set(v.x, v.y); }
    Vec2& setZero() { return set(0.0f, 0.0f); }
    Vec2 sub(const Vec2& v) const { return Vec2(x - v.x, y - v.y); }
    Vec2& subLocal(const Vec2& v);
    // "(" x "," y ")".
    virtual std::string toString() const;
};

}  // namespace tarvox::splines
