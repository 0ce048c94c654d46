/*
 * Tests the text and number helpers that reproduce Java's behaviour in C++: printing and parsing
 * numbers, casts, remainders, trimming and letter case, and also the UTF-8 conversion. Most tests
 * run a table of inputs with expected results. One test instead feeds random floats through
 * printing and parsing, using the two helpers at the top to build values from bits and to count
 * digits.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "gdx/core/JavaText.hpp"
#include "gdx/core/RandomXS128.hpp"

using namespace gdx;

namespace {
// memcpy reinterprets the bits without breaking the aliasing rules that a pointer cast would.
float bitsToFloat(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Counts digits between the first and last nonzero one, ignoring sign and point: "0.00123" gives
// 3, "100.0" gives 1 and a zero gives 0. The exponent has to be cut off beforehand, or its digits
// would be counted too.
std::size_t significantDigits(const std::string& mantissa) {
    std::string d;
    for (char c : mantissa) {
        if (c >= '0' && c <= '9') d.push_back(c);
    }
    const std::size_t first = d.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    const std::size_t last = d.find_last_not_of('0');
    return last - first + 1;
}
}  // namespace

TEST(JavaText, FloatToStringMatchesTheJvm) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain notation covers magnitudes from 0.001 up to, but not including, 10 million; outside
    // that range the text uses an exponent. Hence 9999999.0 stays plain and 1.0E7 does not. At
    // least one digit follows the point in either form.
    const Case cases[] = {
        {0.1f, "0.1"},
        {100.0f, "100.0"},
        {1.0E7f, "1.0E7"},
        {1.2345678E-5f, "1.2345678E-5"},
        {-0.0f, "-0.0"},
        {0.0f, "0.0"},
        {1.0f, "1.0"},
        {0.5f, "0.5"},
        {1.0E10f, "1.0E10"},
        {1.0E-5f, "1.0E-5"},
        {0.001f, "0.001"},
        {1.0E-4f, "1.0E-4"},
        {0.00123f, "0.00123"},
        {9999999.0f, "9999999.0"},
        {12345678.0f, "1.2345678E7"},
        {123456.79f, "123456.79"},
        {-356.5f, "-356.5"},
        {96.14288f, "96.14288"},
        {0.07f, "0.07"},
        {3.5762787E-7f, "3.5762787E-7"},
        {1920.0f, "1920.0"},
        {std::numeric_limits<float>::denorm_min(), "1.4E-45"},
        {std::numeric_limits<float>::max(), "3.4028235E38"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(javaFloatToString(c.value), c.text) << c.text;
}

TEST(JavaText, DoubleToStringMatchesTheJvm) {
    struct Case {
        double value;
        const char* text;
    };
    // The last row widens a float first. The double keeps the float's rounding error, so it prints
    // as 0.10000000149011612; a float has to go through javaFloatToString to come out as 0.1.
    const Case cases[] = {
        {0.1, "0.1"},          {100.0, "100.0"},        {1.0E7, "1.0E7"},
        {-0.0, "-0.0"},        {0.001, "0.001"},        {1.0E-4, "1.0E-4"},
        {2.5, "2.5"},          {1.0 / 3, "0.3333333333333333"},
        {std::numeric_limits<double>::denorm_min(), "4.9E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E308"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
    };
    for (const Case& c : cases) EXPECT_EQ(javaDoubleToString(c.value), c.text) << c.text;
}

TEST(JavaText, FloatTextReadsBackExactlyAndIsShortest) {
    // The fixed seed gives the same floats in each run, so a failure can be repeated.
    RandomXS128 random(99);
    for (int i = 0; i < 20000; ++i) {
        // Random bits reach all exponents, subnormals and both signs, which random values from a
        // range would hardly do. NaN and the infinities are skipped because they have no digits to
        // count.
        const float f = bitsToFloat(static_cast<std::uint32_t>(random.nextInt()));
        if (!std::isfinite(f)) continue;
        const std::string text = javaFloatToString(f);
        auto back = parseJavaFloat(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Compares bits, since == would accept 0.0 for -0.0.
        ASSERT_EQ(std::memcmp(&*back, &f, sizeof f), 0) << text;
        // No more significant digits than the shortest text that reads back (two at most when one
        // would do).
        char buf[64];
        // Without a precision argument to_chars writes the shortest text that reads back to the
        // same float, which makes it the yardstick here.
        auto r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
        const std::size_t shortest = significantDigits(std::string(buf, r.ptr).substr(0, std::string(buf, r.ptr).find('e')));
        const std::size_t ours = significantDigits(text.substr(0, text.find('E')));
        // The smallest subnormal shows why two digits are allowed: 1e-45 would do, but Java's form
        // is 1.4E-45.
        EXPECT_LE(ours, std::max<std::size_t>(shortest, 2)) << text;
    }
}

TEST(JavaText, CompactFloatDropsTheFractionOfWholeValues) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole values lose their ".0" and negative zero its sign. 1.0E10 is written out in full,
    // whereas 1.0E20 is left in exponent form.
    const Case cases[] = {
        {1920.0f, "1920"},       {-3.0f, "-3"},         {-0.0f, "0"},
        {0.5f, "0.5"},           {356.5f, "356.5"},     {3.5762787E-7f, "3.5762787E-7"},
        {1.0E10f, "10000000000"}, {1.0E20f, "1.0E20"},  {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(compactFloatToString(c.value), c.text) << c.text;
    EXPECT_EQ(compactDoubleToString(2.0), "2");
    EXPECT_EQ(compactDoubleToString(2.25), "2.25");
}

TEST(JavaText, ParseFloatFollowsJavaRules) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Accepted are surrounding blanks, a type suffix such as f or D, and a missing digit on one
    // side of the point. Rejected are text with no digits, a half-finished exponent, the C
    // spelling "inf" and a hexadecimal integer.
    const Case cases[] = {
        {"1.5", 1.5f},       {"1.5f", 1.5f},     {"2D", 2.0f},       {" 2 ", 2.0f},
        {"1e3", 1000.0f},    {"1E+3", 1000.0f},  {".5", 0.5f},       {"5.", 5.0f},
        {"+1", 1.0f},        {"-2.5", -2.5f},    {"0.1", 0.1f},      {"3.5762787E-7", 3.5762787E-7f},
        {"899.0", 899.0f},   {"abc", std::nullopt}, {"", std::nullopt}, {"1e", std::nullopt},
        {"1.2.3", std::nullopt}, {"inf", std::nullopt}, {"0x10", std::nullopt}, {".", std::nullopt},
        {"1 2", std::nullopt}, {"--1", std::nullopt}, {"f", std::nullopt},
    };
    for (const Case& c : cases) {
        auto v = parseJavaFloat(c.text);
        EXPECT_EQ(v, c.value) << c.text;
    }
    EXPECT_TRUE(std::isnan(*parseJavaFloat("NaN")));
    EXPECT_EQ(*parseJavaFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    // Well-formed numbers out of range are not errors: too large becomes a signed infinity and too
    // small becomes zero.
    EXPECT_EQ(*parseJavaFloat("1e999"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(*parseJavaFloat("-1e999"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(*parseJavaFloat("1e-999"), 0.0f);
    EXPECT_EQ(*parseJavaFloat("0.0000000000000000000000000000000000000000000000001"), 0.0f);
    // Needs signbit, because -0.0f compares equal to 0.0f.
    EXPECT_TRUE(std::signbit(*parseJavaFloat("-0")));
    // Rounded straight to float, not through double.
    EXPECT_EQ(*parseJavaFloat("1.00000017881393432617187499"), 1.0000001f);
    EXPECT_EQ(*parseJavaDouble("0.1"), 0.1);
}

TEST(JavaText, ParseIntFollowsJavaRules) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Stricter than the float parser, as blanks are refused. The two limits parse, and one step
    // beyond either gives nullopt instead of a wrapped value.
    const Case cases[] = {
        {"42", 42},   {"-42", -42}, {"+7", 7},     {"007", 7},    {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()}, {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt}, {" 1", std::nullopt},
        {"1.0", std::nullopt}, {"1a", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseJavaInt(c.text), c.value) << c.text;
    // The minimum has no positive counterpart in 64 bits, so a parser that reads the digits as a
    // positive number and negates them afterwards would overflow here.
    EXPECT_EQ(parseJavaLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(parseJavaLong("9223372036854775808"), std::nullopt);
}

TEST(JavaText, CastsSaturateAndMapNaNToZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        std::int32_t asInt;
        std::int64_t asLong;
    };
    // 2147483520 is the largest float below 2^31; the next one is 2^31 itself, which no longer
    // fits an int and saturates but still fits a long. Likewise 9.3e18 lies just above the long
    // maximum of about 9.22e18. A plain C++ cast is undefined for such values.
    const Case cases[] = {
        {nan, 0, 0},
        {2.9f, 2, 2},
        {-2.9f, -2, -2},
        {1e20f, INT32_MAX, INT64_MAX},
        {-1e20f, INT32_MIN, INT64_MIN},
        {inf, INT32_MAX, INT64_MAX},
        {-inf, INT32_MIN, INT64_MIN},
        {2147483520.0f, 2147483520, 2147483520LL},
        {2147483648.0f, INT32_MAX, 2147483648LL},
        {-2147483648.0f, INT32_MIN, -2147483648LL},
        {9.3e18f, INT32_MAX, INT64_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(javaFloatToInt(c.value), c.asInt) << c.value;
        EXPECT_EQ(javaFloatToLong(c.value), c.asLong) << c.value;
    }
    EXPECT_EQ(javaDoubleToInt(-1e300), INT32_MIN);
    EXPECT_EQ(javaDoubleToLong(std::nan("")), 0);
    EXPECT_EQ(javaDoubleToLong(1e300), INT64_MAX);
}

TEST(JavaText, ModuloKeepsJavaSignsAndSurvivesZero) {
    EXPECT_EQ(javaMod(7, 3), 1);
    EXPECT_EQ(javaMod(-7, 3), -1);
    EXPECT_EQ(javaMod(7, -3), 1);
    // The quotient of the minimum and -1 doesn't fit the type, which makes the plain C++ %
    // undefined even though the remainder is 0.
    EXPECT_EQ(javaMod(INT32_MIN, -1), 0);
    EXPECT_EQ(javaMod(std::int64_t{INT64_MIN}, std::int64_t{-1}), 0);
    // A zero divisor yields 0 here, where Java would throw.
    EXPECT_EQ(javaMod(5, 0), 0);
    // The floor variant takes the sign of the divisor: -7 is 3 * -3 + 2, and 7 is -3 * -3 - 2.
    EXPECT_EQ(javaFloorMod(-7, 3), 2);
    EXPECT_EQ(javaFloorMod(7, -3), -2);
    EXPECT_EQ(javaFloorMod(6, 3), 0);
    EXPECT_EQ(javaFloorMod(1, 0), 0);
}

TEST(JavaText, TrimStripsControlsAndSpacesOnly) {
    EXPECT_EQ(javaTrim("  a b \t\r\n"), "a b");
    EXPECT_EQ(javaTrim("\x01x\x1f"), "x");
    // The bytes C2 and A0 are above the space character when read as unsigned. A comparison on
    // signed char would see them as negative and strip them.
    EXPECT_EQ(javaTrim("\xc2\xa0x\xc2\xa0"), "\xc2\xa0x\xc2\xa0") << "no-break space is not trimmed";
    EXPECT_EQ(javaTrim(" \t "), "");
    EXPECT_TRUE(isJavaBlank("\n\t "));
    EXPECT_FALSE(isJavaBlank(" . "));
}

TEST(JavaText, CaseFoldingIgnoresLocaleAndCoversCommonScripts) {
    struct Case {
        const char* upper;
        const char* lower;
    };
    const Case pairs[] = {
        {"TITLE", "title"},
        {"ÀÉÎÕÜÇÑØÞ", "àéîõüçñøþ"},
        {"ĀĆĐŁŃŒŠŽŸ", "āćđłńœšžÿ"},
        {"ΑΒΓΔΩΆΈ", "αβγδωάέ"},
        {"ЖУКЁЇ", "жукёї"},
        {"ẞ", "ß"},
        {"Ａ", "ａ"},
    };
    for (const Case& c : pairs) {
        EXPECT_EQ(toLowerCase(c.upper), c.lower) << c.upper;
        // ẞ lowers to ß, but ß is not raised again, as the check with "×÷ß1-_" below confirms, so
        // this pair is tested in one direction.
        if (std::string(c.upper) != "ẞ") {
            EXPECT_EQ(toUpperCase(c.lower), c.upper) << c.lower;
        }
    }
    EXPECT_EQ(toLowerCase("İ"), "i");
    EXPECT_EQ(toUpperCase("ı"), "I");
    EXPECT_EQ(toUpperCase("×÷ß1-_"), "×÷ß1-_");
    // The literals are split because a hex escape takes in all hex digits that follow; "\xffA"
    // would be read as one oversized escape.
    EXPECT_EQ(toLowerCase("\xff" "A\xc3"), "\xff" "a\xc3") << "invalid bytes pass through";

    EXPECT_TRUE(equalsIgnoreCase("Ann", "ANN"));
    EXPECT_TRUE(equalsIgnoreCase("Zoë", "ZOË"));
    // These match through upper case, where ı becomes I.
    EXPECT_TRUE(equalsIgnoreCase("ı", "I"));
    EXPECT_TRUE(equalsIgnoreCase("", ""));
    EXPECT_FALSE(equalsIgnoreCase("a", "ab"));
    EXPECT_FALSE(equalsIgnoreCase("Ann", "Anne"));
    EXPECT_FALSE(equalsIgnoreCase("e", "é"));
}

#include "gdx/core/Utf8.hpp"

TEST(JavaText, LetterOrDigitFollowsTheUnicodeCategoriesOfEveryScript) {
    struct Case {
        char32_t c;
        bool accepted;
    };
    // Letters of all kinds and decimal digits of any script pass. Other numeric characters don't:
    // ² and Ⅷ are numbers by category but not decimal digits. The last row includes both ends of
    // the code point range.
    const Case cases[] = {
        {U'a', true},      {U'Z', true},      {U'7', true},      {U'\u00E9', true},  // é
        {U'\u00DF', true}, {U'\u01C5', true}, {U'\u02B0', true}, {U'\u03BB', true},  // ß, Dž, modifier ʰ, λ
        {U'\u0416', true}, {U'\u05D0', true}, {U'\u4E2D', true}, {U'\u0663', true},  // Ж, א, 中, Arabic 3
        {U'\uFF21', true}, {U'\U0001D400', true},                                     // full-width A, math bold A
        {U' ', false},     {U'\u00A0', false}, {U'_', false},     {U'-', false},      // blanks, punctuation
        {U'[', false},     {U'%', false},     {U'/', false},     {U'.', false},
        {U'\u00B2', false}, {U'\u2167', false}, {U'\u0301', false}, {U'\U0001F600', false},  // ², Ⅷ, accent, emoji
        {U'\u00D7', false}, {0x10FFFF, false}, {0, false},
    };
    // Printed as hex, since a char32_t would not show as a readable code.
    for (const Case& c : cases)
        EXPECT_EQ(gdx::isJavaLetterOrDigit(c.c), c.accepted) << std::hex << static_cast<std::uint32_t>(c.c);
}

TEST(Utf8, DecodesValidTextAndStepsOverBrokenBytes) {
    struct Case {
        std::string text;
        std::vector<char32_t> codePoints;
    };
    // Each byte of an invalid sequence becomes a code point of the same value, so nothing is
    // dropped and decoding can't get stuck: the truncated E2 82 gives U+00E2 and U+0082. Encoding
    // those again gives different bytes, so broken text doesn't survive a round trip.
    const std::vector<Case> cases = {
        {"a€😀", {U'a', 0x20AC, 0x1F600}},
        {"\xC0\x80", {0xC0, 0x80}},                  // overlong
        {"\xED\xA0\x80", {0xED, 0xA0, 0x80}},        // surrogate
        {"\xF4\x90\x80\x80", {0xF4, 0x90, 0x80, 0x80}},  // above U+10FFFF
        {"\xE2\x82", {0xE2, 0x82}},                  // truncated
        {"x\xFF", {U'x', 0xFF}},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToCodePoints(c.text), c.codePoints);
    std::string out;
    for (char32_t cp : {char32_t{0x41}, char32_t{0xE9}, char32_t{0x20AC}, char32_t{0x1F600}, char32_t{0xD800},
                        char32_t{0x110000}}) {
        appendUtf8(out, cp);
    }
    // The surrogate D800 and the value beyond 10FFFF can't be encoded, so each turns into the
    // replacement character U+FFFD, bytes EF BF BD.
    EXPECT_EQ(out, "Aé€😀\xEF\xBF\xBD\xEF\xBF\xBD");
}
