#pragma once

#include <utility>
#include <vector>

#include "gdx/core/MathUtils.hpp"
#include "gdx/core/Vector2.hpp"

namespace glimmerfolds::boards {

// Geometry helpers and the board's uniform shuffle (always the shared generator).
class Utils {
public:
    static float sign(float x1, float y1, float x2, float y2, float x3, float y3) {
        return (x1 - x3) * (y2 - y3) - (x2 - x3) * (y1 - y3);
    }
    static float sign(const gdx::Vector2& p1, const gdx::Vector2& p2, const gdx::Vector2& p3) {
        return sign(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    }
    static bool pointInTriangle(float px, float py, float x1, float y1, float x2, float y2, float x3, float y3) {
        bool s1 = sign(px, py, x1, y1, x2, y2) < 0.0f;
        bool s2 = sign(px, py, x2, y2, x3, y3) < 0.0f;
        bool s3 = sign(px, py, x3, y3, x1, y1) < 0.0f;
        return s1 == s2 && s2 == s3;
    }
    static bool pointInTriangle(const gdx::Vector2& p, const gdx::Vector2& a, const gdx::Vector2& b,
                                const gdx::Vector2& c) {
        return pointInTriangle(p.x, p.y, a.x, a.y, b.x, b.y, c.x, c.y);
    }

    // For i from the last index down to 0, swap entry i with a uniform entry 0..i.
    template <typename T>
    static void shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
            int j = gdx::MathUtils::random(i);
            std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
        }
    }
};

}  // namespace glimmerfolds::boards
