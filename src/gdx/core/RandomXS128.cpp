/*
 * Draws pseudo-random numbers from two 64-bit words of state. setSeed fills both words, nextLong()
 * steps them, and the other draws are cut from its result, so equal seeds and equal call sequences
 * give equal values.
 */
#include "gdx/core/RandomXS128.hpp"

#include <chrono>

namespace gdx {

RandomXS128::RandomXS128() {
    setSeed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

RandomXS128::RandomXS128(std::uint64_t seed) { setSeed(seed); }

std::uint64_t RandomXS128::murmurHash3(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

void RandomXS128::setSeed(std::uint64_t seed) {
    // murmurHash3 maps 0 to 0, and with both words zero nextLong() would return 0 forever, so seed
    // 0 is replaced first.
    std::uint64_t s0 = murmurHash3(seed == 0 ? 0x8000000000000000ULL : seed);
    seed0_ = s0;
    seed1_ = murmurHash3(s0);
}

std::uint64_t RandomXS128::nextLong() {
    std::uint64_t s1 = seed0_;
    const std::uint64_t s0 = seed1_;
    seed0_ = s0;
    s1 ^= s1 << 23;
    seed1_ = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return seed1_ + s0;
}

std::int64_t RandomXS128::nextLong(std::int64_t n) {
    if (n <= 0) return 0;
    for (;;) {
        const std::int64_t bits = static_cast<std::int64_t>(nextLong() >> 1);
        const std::int64_t value = bits % n;
        // The rejection test relies on wrap-around; done unsigned so it stays defined.
        const std::uint64_t sum = static_cast<std::uint64_t>(bits) - static_cast<std::uint64_t>(value) +
                                  static_cast<std::uint64_t>(n - 1);
        // A block of n values that would run past the largest int64 makes sum negative; such draws
        // are repeated, since a cut-off block would favour small results.
        if (static_cast<std::int64_t>(sum) >= 0) return value;
    }
}

std::int32_t RandomXS128::nextInt() { return static_cast<std::int32_t>(nextLong()); }

std::int32_t RandomXS128::nextInt(std::int32_t n) { return static_cast<std::int32_t>(nextLong(n)); }

double RandomXS128::nextDouble() {
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return static_cast<double>(nextLong() >> 11) * (1.0 / static_cast<double>(1ULL << 53));
}

float RandomXS128::nextFloat() {
    return static_cast<float>(static_cast<double>(nextLong() >> 40) * (1.0 / static_cast<double>(1ULL << 24)));
}

bool RandomXS128::nextBoolean() { return (nextLong() & 1) != 0; }

}  // namespace gdx
