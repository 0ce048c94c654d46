#pragma once

#include <cstdint>

#include "gdx/core/RandomXS128.hpp"

namespace gdx {

// Math helpers and the one shared random generator. Everything random in the game goes through
// MathUtils::random*, so a test can fix the sequence with setSeed.
class MathUtils {
public:
    static constexpr float PI = 3.1415927f;
    static constexpr float PI2 = PI * 2.0f;
    static constexpr float HALF_PI = PI / 2.0f;
    static constexpr float degreesToRadians = PI / 180.0f;
    static constexpr float radiansToDegrees = 180.0f / PI;
    static constexpr float degRad = degreesToRadians;
    static constexpr float radDeg = radiansToDegrees;
    static constexpr float FLOAT_ROUNDING_ERROR = 0.000001f;

    static RandomXS128& generator();
    static void setSeed(std::uint64_t seed);

    // [0, range] inclusive, like the framework.
    static int random(int range);
    // [start, end] inclusive.
    static int random(int start, int end);
    static std::int64_t random(std::int64_t start, std::int64_t end);
    // [0, 1)
    static float random();
    // [0, range)
    static float random(float range);
    // [start, end)
    static float random(float start, float end);
    static bool randomBoolean();
    // True with the given chance (0..1).
    static bool randomBoolean(float chance);
    // -1 or 1.
    static int randomSign();
    // Triangular distribution in (-1, 1) around 0.
    static float randomTriangular();
    static float randomTriangular(float max);
    static float randomTriangular(float min, float max);

    static float sin(float radians);
    static float cos(float radians);
    static float sinDeg(float degrees);
    static float cosDeg(float degrees);
    static float atan2(float y, float x);

    static int clamp(int value, int min, int max);
    static float clamp(float value, float min, float max);
    static float lerp(float from, float to, float progress);
    static bool isZero(float value, float tolerance = FLOAT_ROUNDING_ERROR);
    static bool isEqual(float a, float b, float tolerance = FLOAT_ROUNDING_ERROR);
    static int floor(float value);
    static int ceil(float value);
    static int round(float value);
    static int nextPowerOfTwo(int value);
};

}  // namespace gdx
