#pragma once

#include <cstdint>
#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

// Whether two RGBA8888 pixels agree in red, green and blue within a tolerance (alpha is not compared).
inline ::testing::AssertionResult pixelNear(std::uint32_t got, std::uint32_t want, int tolerance) {
    for (int shift : {24, 16, 8}) {
        const int a = static_cast<int>((got >> shift) & 0xff), b = static_cast<int>((want >> shift) & 0xff);
        if (std::abs(a - b) > tolerance) {
            std::ostringstream s;
            s << std::hex << "got 0x" << got << ", want 0x" << want;
            return ::testing::AssertionFailure() << s.str();
        }
    }
    return ::testing::AssertionSuccess();
}
