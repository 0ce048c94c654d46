/*
 * Supplies random numbers from one shared generator, along with thin wrappers for trigonometry,
 * clamping and rounding. Every random method draws from generator(), so each call moves the
 * sequence on for all later callers, and adding or removing a draw changes what follows a given
 * seed.
 */
#include "gdx/core/MathUtils.hpp"

#include <cmath>
#include <cstdint>

#include "gdx/core/JavaText.hpp"

namespace gdx {

RandomXS128& MathUtils::generator() {
    static RandomXS128 g;
    return g;
}

void MathUtils::setSeed(std::uint64_t seed) { generator().setSeed(seed); }

int MathUtils::random(int range) {
    if (range < 0) return 0;
    // Widened to 64 bits before adding 1, so a range of INT_MAX doesn't overflow.
    return static_cast<int>(generator().nextLong(static_cast<std::int64_t>(range) + 1));
}

int MathUtils::random(int start, int end) {
    if (end < start) return start;
    // Both ends count: from -2 to 2 the span is 5. The 64-bit type holds even the full int range.
    const std::int64_t span = static_cast<std::int64_t>(end) - start + 1;
    return static_cast<int>(start + generator().nextLong(span));
}

std::int64_t MathUtils::random(std::int64_t start, std::int64_t end) {
    if (end < start) return start;
    // The span may not fit a signed 64-bit value; compute it unsigned.
    const std::uint64_t span = static_cast<std::uint64_t>(end) - static_cast<std::uint64_t>(start) + 1u;
    std::uint64_t offset;
    // The full 64-bit range has 2^64 values, which wraps to 0, so any raw draw will do.
    if (span == 0) {
        offset = generator().nextLong();
    } else if (span <= static_cast<std::uint64_t>(INT64_MAX)) {
        offset = static_cast<std::uint64_t>(generator().nextLong(static_cast<std::int64_t>(span)));
    } else {
        offset = generator().nextLong() % span;
    }
    // Unsigned addition wraps by definition, so a negative start works: -5 with offset 3 gives -2.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(start) + offset);
}

float MathUtils::random() { return generator().nextFloat(); }
float MathUtils::random(float range) { return generator().nextFloat() * range; }
float MathUtils::random(float start, float end) { return start + generator().nextFloat() * (end - start); }
bool MathUtils::randomBoolean() { return generator().nextBoolean(); }
bool MathUtils::randomBoolean(float chance) { return random() < chance; }
// The shift leaves 0 or -1, and OR with 1 turns these into 1 or -1.
int MathUtils::randomSign() { return 1 | (generator().nextInt() >> 31); }
float MathUtils::randomTriangular() { return generator().nextFloat() - generator().nextFloat(); }
float MathUtils::randomTriangular(float max) { return (generator().nextFloat() - generator().nextFloat()) * max; }

// Inverts the cumulative distribution of a triangle that peaks midway, using one draw. For 0 to
// 10, u = 0.125 gives sqrt(0.125 * 10 * 5) = 2.5, and u = 0.5 gives the peak, 5.
float MathUtils::randomTriangular(float min, float max) {
    const float mode = (min + max) * 0.5f;
    const float u = generator().nextFloat();
    const float d = max - min;
    if (u <= (mode - min) / d) return min + std::sqrt(u * d * (mode - min));
    return max - std::sqrt((1 - u) * d * (max - mode));
}

float MathUtils::sin(float radians) { return std::sin(radians); }
float MathUtils::cos(float radians) { return std::cos(radians); }
float MathUtils::sinDeg(float degrees) { return std::sin(degrees * degRad); }
float MathUtils::cosDeg(float degrees) { return std::cos(degrees * degRad); }
float MathUtils::atan2(float y, float x) { return std::atan2(y, x); }

int MathUtils::clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float MathUtils::clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
float MathUtils::lerp(float from, float to, float progress) { return from + (to - from) * progress; }
bool MathUtils::isZero(float value, float tolerance) { return std::fabs(value) <= tolerance; }
bool MathUtils::isEqual(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }
// Java-style casts: NaN gives 0 and values beyond the int range saturate instead of being undefined.
int MathUtils::floor(float value) { return javaFloatToInt(std::floor(value)); }
int MathUtils::ceil(float value) { return javaFloatToInt(std::ceil(value)); }
// Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
int MathUtils::round(float value) { return javaFloatToInt(std::floor(value + 0.5f)); }

int MathUtils::nextPowerOfTwo(int value) {
    if (value <= 0) return 1;
    // Unsigned so that values above 2^30 wrap like the JVM's int instead of overflowing.
    unsigned v = static_cast<unsigned>(value) - 1u;
    // Copies the highest set bit into every lower one, so adding 1 reaches the next power. 5
    // becomes 4, then 7, then 8. Subtracting 1 first keeps an exact power such as 8 unchanged.
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

}  // namespace gdx
