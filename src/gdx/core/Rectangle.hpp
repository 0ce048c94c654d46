#pragma once

// An axis-aligned rectangle (x, y = lower left corner; width, height), like the framework's.
//   contains(px, py): x <= px <= x + width and y <= py <= y + height (edges included)
//   contains(other):  other lies completely inside (edges may touch)
//   overlaps(other):  the interiors intersect (rectangles that only share an edge do not)
//   merge(other):     grows to the smallest rectangle holding both; merge(px, py) for a point
//   getCenter(), area(), perimeter(), set(...), setPosition, setSize, ==

#include <algorithm>

#include "gdx/core/Vector2.hpp"

namespace gdx {

struct Rectangle {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rectangle() = default;
    constexpr Rectangle(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    Rectangle& set(float x_, float y_, float w, float h) {
        x = x_;
        y = y_;
        width = w;
        height = h;
        return *this;
    }
    Rectangle& setPosition(float x_, float y_) {
        x = x_;
        y = y_;
        return *this;
    }
    Rectangle& setSize(float w, float h) {
        width = w;
        height = h;
        return *this;
    }

    bool contains(float px, float py) const { return x <= px && x + width >= px && y <= py && y + height >= py; }
    bool contains(const Vector2& p) const { return contains(p.x, p.y); }
    bool contains(const Rectangle& r) const {
        return r.x >= x && r.x + r.width <= x + width && r.y >= y && r.y + r.height <= y + height;
    }
    bool overlaps(const Rectangle& r) const {
        return x < r.x + r.width && x + width > r.x && y < r.y + r.height && y + height > r.y;
    }

    Rectangle& merge(const Rectangle& r) {
        const float minX = std::min(x, r.x), maxX = std::max(x + width, r.x + r.width);
        const float minY = std::min(y, r.y), maxY = std::max(y + height, r.y + r.height);
        return set(minX, minY, maxX - minX, maxY - minY);
    }
    Rectangle& merge(float px, float py) {
        const float minX = std::min(x, px), maxX = std::max(x + width, px);
        const float minY = std::min(y, py), maxY = std::max(y + height, py);
        return set(minX, minY, maxX - minX, maxY - minY);
    }

    Vector2 getCenter() const { return {x + width / 2, y + height / 2}; }
    float area() const { return width * height; }
    float perimeter() const { return 2 * (width + height); }
    bool operator==(const Rectangle& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    bool operator!=(const Rectangle& o) const { return !(*this == o); }
};

}  // namespace gdx
