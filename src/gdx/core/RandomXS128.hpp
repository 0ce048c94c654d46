#pragma once

#include <cstdint>

namespace gdx {

// xorshift128+ generator with the same seeding and output as the framework's RandomXS128,
// so sequences are reproducible from a seed.
class RandomXS128 {
public:
    RandomXS128();
    explicit RandomXS128(std::uint64_t seed);

    void setSeed(std::uint64_t seed);
    std::uint64_t nextLong();
    // Uniform in [0, n) for n > 0; 0 for n <= 0.
    std::int64_t nextLong(std::int64_t n);
    std::int32_t nextInt();
    // Uniform in [0, n) for n > 0; 0 for n <= 0.
    std::int32_t nextInt(std::int32_t n);
    double nextDouble();
    float nextFloat();
    bool nextBoolean();

private:
    static std::uint64_t murmurHash3(std::uint64_t x);
    std::uint64_t seed0_ = 0;
    std::uint64_t seed1_ = 0;
};

}  // namespace gdx
