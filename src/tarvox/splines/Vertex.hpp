/*
 * Declares a 2D float point that can be changed in place or used as a value. The add, sub and
 * clone methods return new points, while set and transform overwrite the object's own coordinates.
 * AffineTransformation is just forward declared, which is enough for a reference parameter.
 */
#pragma once

#include <string>

#include "gdx/core/Vector2.hpp"
#include "tarvox/splines/Vec2.hpp"

namespace tarvox::splines {

class AffineTransformation;

// A point of a spline.
class Vertex {
public:
    std::string TAG = "Vertex";
    float x = 0.0f;
    float y = 0.0f;

    Vertex() = default;
    Vertex(float vx, float vy) : x(vx), y(vy) {}
    // Narrows to float. Two int arguments, or one float with one double, are ambiguous between
    // this and the float constructor, so such calls need a cast.
    Vertex(double vx, double vy) : x(static_cast<float>(vx)), y(static_cast<float>(vy)) {}
    explicit Vertex(const gdx::Vector2& v) : x(v.x), y(v.y) {}
    virtual ~Vertex() = default;

    virtual Vertex add(float dx, float dy) const { return Vertex(x + dx, y + dy); }
    virtual Vertex add(const Vertex& v) const { return Vertex(x + v.x, y + v.y); }
    // Returns by value, so a derived object comes back as a plain Vertex.
    virtual Vertex clone() const { return *this; }
    virtual float distance(const Vertex& v) const;
    virtual void set(float vx, float vy) {
        x = vx;
        y = vy;
    }
    virtual Vertex sub(float dx, float dy) const { return Vertex(x - dx, y - dy); }
    virtual Vertex sub(const Vertex& v) const { return Vertex(x - v.x, y - v.y); }
    virtual Vec2 toVec2() const { return Vec2(x, y); }
    virtual gdx::Vector2 toVector2() const { return gdx::Vector2(x, y); }
    // In place.
    virtual void transform(const AffineTransformation& t);
    // "x:" x ", y:" y.
    virtual std::string toString() const;

    // Exact comparison without tolerance: 0.0f equals -0.0f, and a NaN coordinate makes a vertex
    // unequal to itself.
    bool operator==(const Vertex& o) const { return x == o.x && y == o.y; }
};

}  // namespace tarvox::splines
