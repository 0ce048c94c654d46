/*
 * Checks the cell measurements that HexagonViewDimensions derives from one cell width. The
 * measurements are static, so a setWidth call changes them for the whole process, and the fixture
 * resets them after each test. The tests cover the derived sizes, the cell positions, the effect
 * scales and the cover mark, which also needs the source sizes given to setCoverSource.
 */
#include <gtest/gtest.h>

#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"

namespace {

using glimmerfolds::boards::views::HexagonViewDimensions;

class HexagonViewDimensionsTest : public ::testing::Test {
protected:
    // Without this reset a width or cover source set by one test would reach the next, and the
    // checks that begin on the default width would fail.
    void TearDown() override { HexagonViewDimensions::reset(); }
};

TEST_F(HexagonViewDimensionsTest, EveryValueFollowsTheWidth) {
    struct Case {
        float width, height, tw, iconWidth;
    };
    // The default width first: the record starts there before any board is fitted.
    const Case cases[] = {{62.0f, 113.991539f, 34.9989967f, 131.997986f},
                          {31.0f, 56.9957695f, 17.4994984f, 65.998993f},
                          {49.642f, 91.270454f, 28.022909f, 105.687818f}};
    // The first pass makes no setWidth call, so it checks the static starting values themselves.
    // The icon spans the width plus both triangles: 62 + 2 * 34.999 = 131.998.
    bool first = true;
    for (const Case& c : cases) {
        if (!first) HexagonViewDimensions::setWidth(c.width);
        first = false;
        SCOPED_TRACE(c.width);
        EXPECT_FLOAT_EQ(HexagonViewDimensions::cellWidth, c.width);
        EXPECT_NEAR(HexagonViewDimensions::cellHeight, c.height, 1e-4);
        EXPECT_NEAR(HexagonViewDimensions::tw, c.tw, 1e-4);
        EXPECT_NEAR(HexagonViewDimensions::cellHeightDiv2, c.height / 2, 1e-4);
        EXPECT_FLOAT_EQ(HexagonViewDimensions::cellWidthDiv2, c.width / 2);
        EXPECT_NEAR(HexagonViewDimensions::iconWidth, c.iconWidth, 1e-4);
        EXPECT_FLOAT_EQ(HexagonViewDimensions::iconHeight, HexagonViewDimensions::cellHeight);
    }
}

TEST_F(HexagonViewDimensionsTest, CellsStandColumnsAWidthAndATriangleApartAndRowsHalfACellHigh) {
    // A column step is 62 + 34.999 = 96.999, so column 3 starts at 290.997. A row step is 113.9915
    // / 2 = 56.996, so row 5 starts at 284.979.
    EXPECT_NEAR(HexagonViewDimensions::cellX(3), 290.997f, 1e-3);
    EXPECT_NEAR(HexagonViewDimensions::cellY(5), 284.979f, 1e-3);
    EXPECT_EQ(HexagonViewDimensions::cellX(0), 0.0f);
    HexagonViewDimensions::setWidth(31);
    EXPECT_NEAR(HexagonViewDimensions::cellX(3), 145.4985f, 1e-3);
    EXPECT_NEAR(HexagonViewDimensions::cellY(5), 142.489f, 1e-3);
}

TEST_F(HexagonViewDimensionsTest, EffectsScaleWithTheWidthParticlesNeverAboveOne) {
    EXPECT_FLOAT_EQ(HexagonViewDimensions::particleScale(), 1.0f);
    HexagonViewDimensions::setWidth(31);
    EXPECT_FLOAT_EQ(HexagonViewDimensions::particleScale(), 0.5f);
    EXPECT_FLOAT_EQ(HexagonViewDimensions::imageScale(), 0.5f);
    // One and a half times the default width: images grow to 1.5 while particles stop at 1.
    HexagonViewDimensions::setWidth(93);
    EXPECT_FLOAT_EQ(HexagonViewDimensions::particleScale(), 1.0f);
    EXPECT_FLOAT_EQ(HexagonViewDimensions::imageScale(), 1.5f);
}

TEST_F(HexagonViewDimensionsTest, TheCoverMarkKeepsItsShareOfTheCellAtEveryWidth) {
    // Without source regions there is no mark to size.
    HexagonViewDimensions::setWidth(40);
    EXPECT_EQ(HexagonViewDimensions::coverWidth, 0.0f);

    HexagonViewDimensions::setWidth(62);
    HexagonViewDimensions::setCoverSource(132, 114, 51, 74);
    // Scale from source pixels to the cell, almost 1 at width 62: the mark is 51 * 131.998 / 132 =
    // 50.999 wide.
    const float sx = 131.997986f / 132, sy = 113.991539f / 114;
    EXPECT_NEAR(HexagonViewDimensions::coverWidth, 51 * sx, 1e-3);
    EXPECT_NEAR(HexagonViewDimensions::coverHeight, 74 * sy, 1e-3);
    EXPECT_NEAR(HexagonViewDimensions::coverXOffset, 131.997986f * 0.3053f, 1e-3);
    EXPECT_NEAR(HexagonViewDimensions::coverYOffset, 113.991539f * 0.1739f, 1e-3);

    // Fitting a board re-sizes the mark with the cell.
    HexagonViewDimensions::setWidth(31);
    EXPECT_NEAR(HexagonViewDimensions::coverWidth, 51 * sx / 2, 1e-3);
    EXPECT_NEAR(HexagonViewDimensions::coverXOffset, 131.997986f * 0.3053f / 2, 1e-3);

    // A missing region (size 0) switches the mark off instead of dividing by zero.
    HexagonViewDimensions::setCoverSource(0, 0, 51, 74);
    EXPECT_EQ(HexagonViewDimensions::coverWidth, 0.0f);
    EXPECT_FALSE(HexagonViewDimensions::hasCoverSource());
}

}  // namespace
