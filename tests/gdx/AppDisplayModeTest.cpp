/*
 * Checks the choice of a start-up display mode against a table of desktops and mode lists. Each
 * row becomes one parameterised test that passes its desktop and modes to getOptimumDisplayMode
 * with the same ratio and height limits, then compares the whole returned mode.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gdx/backend/OptimumDisplayMode.hpp"

namespace {

using gdx::DisplayMode;

// The order of modes matters: on equal height the first listed is kept, and a later one replaces
// it just when it is taller.
struct ModeCase {
    const char* name;
    DisplayMode desktop;
    std::vector<DisplayMode> modes;
    DisplayMode expected;
};

DisplayMode m(int w, int h, int hz = 60) { return DisplayMode{w, h, hz, 24}; }

class AppDisplayModeRule : public ::testing::TestWithParam<ModeCase> {};

TEST_P(AppDisplayModeRule, PicksTheTallestSixteenByTenModeOrTheDesktop) {
    const ModeCase& c = GetParam();
    // Wanted ratio 1.6, lowest height 900, highest 1200; the desktop height is a further cap.
    EXPECT_EQ(gdx::getOptimumDisplayMode(c.desktop, c.modes, 1.6f, 900, 1200), c.expected) << c.name;
}

// The tolerance row works out as 1933 / 1200 = 1.6108, off by more than 0.01, and 1910 / 1200 =
// 1.5917, within it. Tests are named by index because the descriptions contain spaces, which test
// names may not.
INSTANTIATE_TEST_SUITE_P(
    Table, AppDisplayModeRule,
    ::testing::Values(
        ModeCase{"full 16:10 desktop", m(1920, 1200), {m(1920, 1200), m(1680, 1050), m(1280, 800)}, m(1920, 1200)},
        ModeCase{"desktop height caps the choice", m(1920, 1080), {m(1920, 1080), m(1680, 1050), m(1440, 900)},
                 m(1680, 1050)},
        ModeCase{"no usable 16:10 mode falls back to the desktop", m(1366, 768), {m(1366, 768), m(1280, 800)},
                 m(1366, 768)},
        ModeCase{"exactly 900 rows is accepted", m(1920, 1080), {m(1440, 900), m(1280, 720)}, m(1440, 900)},
        ModeCase{"899 rows is not", m(1920, 1080), {m(1438, 899)}, m(1920, 1080)},
        ModeCase{"first of equal heights wins", m(1920, 1200), {m(1680, 1050, 60), m(1680, 1050, 75)},
                 m(1680, 1050, 60)},
        ModeCase{"taller mode listed later replaces", m(2560, 1600), {m(1440, 900), m(1920, 1200), m(1680, 1050)},
                 m(1920, 1200)},
        ModeCase{"maximum height caps a tall desktop", m(2560, 1600), {m(2560, 1600), m(1920, 1200)},
                 m(1920, 1200)},
        ModeCase{"16:9 modes never qualify", m(3840, 2160), {m(3840, 2160), m(1920, 1080)}, m(3840, 2160)},
        ModeCase{"ratio tolerance is below 0.01", m(1920, 1200), {m(1933, 1200), m(1910, 1200), m(1680, 1050)},
                 m(1910, 1200)},
        ModeCase{"zero-height modes are skipped", m(1920, 1200), {m(0, 0), m(1920, 1200)}, m(1920, 1200)},
        ModeCase{"no modes at all", m(1024, 768), {}, m(1024, 768)}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
