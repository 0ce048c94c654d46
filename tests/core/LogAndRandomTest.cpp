/*
 * Checks level filtering in the log and repeatability of the seeded random numbers. Both work on
 * state that outlives a call, namely the sink, the level and the seed. The tests therefore set
 * that state before relying on it, and the log test sets sink and level once more at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdx/core/Log.hpp"
#include "gdx/core/MathUtils.hpp"

using gdx::Log;
using gdx::LogLevel;

TEST(Log, LevelFiltersMessagesAndSinkSeesTagAndText) {
    std::vector<std::string> seen;
    Log::setSink([&](LogLevel, std::string_view tag, std::string_view msg) {
        seen.push_back(std::string(tag) + "|" + std::string(msg));
    });
    Log::setLevel(LogLevel::None);
    Log::error("A", "hidden");
    Log::setLevel(LogLevel::Error);
    Log::info("B", "hidden too");
    Log::error("C", "shown");
    Log::setLevel(LogLevel::Debug);
    Log::debug("D", "debug shown");
    // The sink writes into the local vector by reference, so it has to be replaced before the test
    // returns.
    Log::setSink({});
    Log::setLevel(LogLevel::Info);
    EXPECT_EQ(seen, (std::vector<std::string>{"C|shown", "D|debug shown"}));
}

TEST(MathUtils, SeededSequencesRepeatAndStayInRange) {
    gdx::MathUtils::setSeed(1234);
    std::vector<int> a;
    for (int i = 0; i < 200; ++i) a.push_back(gdx::MathUtils::random(2, 7));
    gdx::MathUtils::setSeed(1234);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(a[i], gdx::MathUtils::random(2, 7));
    bool sawLow = false, sawHigh = false;
    for (int v : a) {
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 7);
        sawLow |= v == 2;
        sawHigh |= v == 7;
    }
    EXPECT_TRUE(sawLow && sawHigh) << "inclusive bounds must both occur";
    for (int i = 0; i < 1000; ++i) {
        float f = gdx::MathUtils::random();
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
}
