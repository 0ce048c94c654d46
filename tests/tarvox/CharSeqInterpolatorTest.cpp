/*
 * Tests text that is revealed over time. The interpolator turns time, rate and curve into a number
 * of visible characters, and the appender cycles through short endings by their durations. The
 * typewriter drives both from one clock and joins the revealed text with a cursor. The expected
 * values follow from rate times time, rounded down and held within the text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "gdx/math/Interpolation.hpp"
#include "tarvox/external/Appender.hpp"
#include "tarvox/external/CharSequenceInterpolator.hpp"
#include "tarvox/external/Typewriter.hpp"

using tarvox::external::Appender;
using tarvox::external::CharSequenceInterpolator;
using tarvox::external::Typewriter;

TEST(CharSeqInterpolator, VisiblePrefixFollowsTheRateAndStopsAtTheEnd) {
    const std::string text(200, 'x');
    // 40 per second for 0.024 s is 0.96 and shows nothing, while 0.025 s shows 1. 4.99 s gives
    // 199.6, cut to 199; 60 s is held at the 200 characters there are, and a negative time shows
    // none.
    struct Case {
        float cps, time;
        std::size_t visible;
    } cases[] = {
        {40, 0, 0},       {40, 0.024f, 0},  {40, 0.025f, 1}, {40, 2.5f, 100},
        {40, 4.99f, 199}, {40, 5, 200},     {40, 60, 200},   {40, -1, 0},
        {0, 10, 0},  // no rate: nothing shows, rather than a division gone wrong
        {10, 1, 10},
    };
    for (const auto& c : cases) {
        CharSequenceInterpolator i(c.cps);
        i.setTime(c.time);
        EXPECT_EQ(i.interpolate(text).size(), c.visible) << "cps " << c.cps << " time " << c.time;
    }
    EXPECT_EQ(CharSequenceInterpolator::interpolate("", 40, 3, gdx::Interpolation::linear), "");
}

TEST(CharSeqInterpolator, CurveShapesTheRevealAndNeverLeavesTheText) {
    // At 40 per second the text takes 2.5 s, so 1.25 s is halfway; squared by the curve, 0.5
    // becomes 0.25, or 25 characters.
    const std::string text(100, 'x');
    // Half of the duration under an ease-in curve shows a quarter of the text.
    EXPECT_EQ(CharSequenceInterpolator::interpolate(text, 40, 1.25f, gdx::Interpolation::pow2In).size(), 25u);
    // A curve that overshoots is held within the text; one that undershoots shows nothing.
    for (float t = 0; t < 2.6f; t += 0.05f) {
        const auto n = CharSequenceInterpolator::interpolate(text, 40, t, gdx::Interpolation::swing).size();
        EXPECT_LE(n, text.size());
    }
    // NaN must be caught before the conversion to an integer, which is undefined for it in C++.
    EXPECT_EQ(CharSequenceInterpolator::visibleCount(10, 40, std::numeric_limits<float>::quiet_NaN(),
                                                     gdx::Interpolation::linear),
              0);
}

TEST(CharSeqInterpolator, CountsCodePointsAndNeverSplitsOne) {
    // Each accented letter takes two bytes, so the text has 6 bytes but 4 code points.
    const std::string text = "\xC3\xA9t\xC3\xA9!";  // "été!"
    EXPECT_EQ(CharSequenceInterpolator::length(text), 4);
    CharSequenceInterpolator i(1);
    i.setTime(1);
    EXPECT_EQ(i.interpolate(text), "\xC3\xA9");
    // Three characters are five bytes; cutting at byte 3 would have dropped the second accented
    // letter.
    i.setTime(3);
    EXPECT_EQ(i.interpolate(text), "\xC3\xA9t\xC3\xA9");
    // The span form types only the chosen characters.
    EXPECT_EQ(CharSequenceInterpolator::interpolate("abcdef", 2, 5, 1, 2, gdx::Interpolation::linear), "cd");
    // After the text come start, end, rate and time. The end of 99 is cut to the text's 6, leaving
    // "ef"; above, 2 s at 1 per second shows two characters of the span "cde".
    EXPECT_EQ(CharSequenceInterpolator::interpolate("abcdef", 4, 99, 1, 9, gdx::Interpolation::linear), "ef");
}

// The helpers agree with one another: 200 characters in 5 s is 40 per second, 200 at 40 take 5 s,
// and 2.5 s is half of that.
TEST(CharSeqInterpolator, RateHelpers) {
    EXPECT_FLOAT_EQ(CharSequenceInterpolator::charsPerSecondFor(200, 5), 40);
    EXPECT_FLOAT_EQ(CharSequenceInterpolator::duration(200, 40), 5);
    EXPECT_FLOAT_EQ(CharSequenceInterpolator::linear(200, 40, 2.5f), 0.5f);
}

TEST(CharSeqAppender, CyclesThroughItsAppendices) {
    Appender a(std::vector<std::string>{"A", "B"}, 1.0f);
    // 1.5 s uses up the first ending's 1 s and leaves 0.5 s in the second.
    EXPECT_EQ(a.update(1.5f), 1);
    EXPECT_FLOAT_EQ(a.getTime(), 0.5f);
    EXPECT_EQ(a.append("x"), "xB");
    EXPECT_EQ(a.update(0.5f), 1);  // exactly the duration: not yet past it
    // 1.25 s is past the duration, so the cycle wraps back to the first ending.
    EXPECT_EQ(a.update(0.25f), 0);
    // A long jump wraps the remaining time into the next appendix's duration.
    Appender b(std::vector<std::string>{"A", "B"}, 1.0f);
    // Three full durations go to A, B and A, which leaves 0.75 s in B.
    EXPECT_EQ(b.update(3.75f), 1);
    EXPECT_NEAR(b.getTime(), 0.75f, 1e-6f);
    // Zero durations neither divide by zero nor stick.
    Appender z(std::vector<std::string>{"A", "B"}, 0.0f);
    EXPECT_EQ(z.update(1), 1);
    EXPECT_FALSE(std::isnan(z.getTime()));
    // With zero durations each update moves on by one, even when no time has passed.
    EXPECT_EQ(z.update(0), 0);
}

TEST(CharSeqAppender, AppendixAtATime) {
    Appender a(std::vector<std::string>{"A", "B"}, 1.0f);
    // Unlike update, appendixAt does not cycle: at 5 s it stays on the last ending. A duration
    // includes its end, so 1 s still gives A.
    struct Case {
        float time;
        const char* appendix;
    } cases[] = {{0, "A"}, {1, "A"}, {1.5f, "B"}, {2, "B"}, {5, "B"}};
    for (const auto& c : cases) EXPECT_EQ(a.appendixAt(c.time), c.appendix) << c.time;
    EXPECT_EQ(a.append("x", 1.5f), "xB");
    // Without usable durations the first ending is taken, and without endings the result is empty.
    EXPECT_EQ(Appender::appendixAt(5, {"A", "B"}, {0, 0}), "A");
    EXPECT_EQ(Appender::appendixAt(5, {"A", "B"}, {}), "A");
    EXPECT_EQ(Appender::appendixAt(5, {}, {}), "");
}

TEST(CharSeqAppender, MismatchedListsAreRefusedWithTheirLengths) {
    Appender a("A", 1.0f);
    try {
        a.set({"A"}, std::vector<float>{1, 2});
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "appendices[] and durations[] must have the same length: 1, 2");
    }
    // The lengths are compared before anything is stored, so a refused call leaves the old lists
    // whole.
    EXPECT_EQ(a.getDurations().size(), 1u);  // unchanged
    EXPECT_THROW(Appender({"A", "B"}, std::vector<float>{1}), std::invalid_argument);
}

TEST(CharSeqTypewriter, DefaultsAndClock) {
    Typewriter t;
    EXPECT_FLOAT_EQ(t.getCharsPerSecond(), 40);
    EXPECT_FALSE(t.isCursorWhileTyping());
    EXPECT_TRUE(t.isCursorAfterTyping());
    EXPECT_EQ(t.getAppender().getAppendices(), (std::vector<std::string>{"|", ""}));
    // 0.125 s at 40 per second is 5 characters, and no cursor follows because it is off while
    // typing.
    EXPECT_EQ(t.updateAndType("hello world", 0.125f), "hello");
    EXPECT_FLOAT_EQ(t.getTime(), 0.125f);
    // The cursor's clock runs during typing too, although the cursor is not shown yet.
    EXPECT_FLOAT_EQ(t.getAppender().getTime(), 0.125f);

    // The flags are cursor while typing, then cursor after typing, the reverse of the defaults.
    Typewriter cursor("_", true, false);
    EXPECT_EQ(cursor.getAppender().getAppendices().front(), "_");
    EXPECT_TRUE(cursor.isCursorWhileTyping());
    EXPECT_FALSE(cursor.isCursorAfterTyping());
}
