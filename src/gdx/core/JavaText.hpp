#pragma once

// Number and text conversions that behave like the JVM, because the game's files and texts were
// defined there. Everything here is pure and never throws.
//
//   Number -> text
//     javaFloatToString(float)     "1.0", "0.5", "100.0", "1.0E7", "1.2345678E-5", "-0.0", "NaN",
//                                  "Infinity": the shortest text that reads back as the same float,
//                                  with at least one fraction digit (skin files use this form).
//     javaDoubleToString(double)   the same rules for doubles.
//     compactFloatToString(float)  widget-line form: a whole value as an integer ("1920", "-3",
//                                  "0" for -0.0), anything else as javaFloatToString ("356.5",
//                                  "3.5762787E-7", "NaN").
//     compactDoubleToString(double)
//   Text -> number (std::nullopt when the text is not a number by Java's rules)
//     parseJavaInt("42"), parseJavaLong(...)      optional sign, decimal digits, range checked
//     parseJavaFloat(" 1.5f "), parseJavaDouble   trimmed, optional sign, digits with optional
//                                  point and exponent, optional f/F/d/D suffix, "NaN",
//                                  "Infinity"; rounded straight to the target type
//   Casts (like Java's (int) casts: NaN -> 0, out of range saturates)
//     javaFloatToInt, javaDoubleToInt, javaFloatToLong, javaDoubleToLong
//     javaMod(a, b)        a % b with Java's sign rule; 0 when b == 0 (logged), no overflow trap
//     javaFloorMod(a, b)   Math.floorMod; 0 when b == 0 (logged)
//   Text
//     javaTrim(s)          strips leading and trailing bytes <= 0x20 (String.trim)
//     isJavaBlank(s)       javaTrim(s).empty()
//     toLowerCase(s), toUpperCase(s)   locale independent; ASCII plus Latin-1, Latin Extended-A,
//                          Latin Extended Additional, Greek, Cyrillic and full-width letters
//                          (UTF-8 in and out; invalid bytes pass through unchanged)
//     equalsIgnoreCase(a, b)           per code point, like String.equalsIgnoreCase
//     isJavaLetterOrDigit(c)           Character.isLetterOrDigit: a letter of any script (Unicode
//                          categories Lu, Ll, Lt, Lm, Lo) or a decimal digit (Nd)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gdx {

std::string javaFloatToString(float value);
std::string javaDoubleToString(double value);
std::string compactFloatToString(float value);
std::string compactDoubleToString(double value);

std::optional<std::int32_t> parseJavaInt(std::string_view text);
std::optional<std::int64_t> parseJavaLong(std::string_view text);
std::optional<float> parseJavaFloat(std::string_view text);
std::optional<double> parseJavaDouble(std::string_view text);

std::int32_t javaFloatToInt(float value);
std::int32_t javaDoubleToInt(double value);
std::int64_t javaFloatToLong(float value);
std::int64_t javaDoubleToLong(double value);
std::int32_t javaMod(std::int32_t a, std::int32_t b);
std::int64_t javaMod(std::int64_t a, std::int64_t b);
std::int32_t javaFloorMod(std::int32_t a, std::int32_t b);

std::string_view javaTrim(std::string_view text);
bool isJavaBlank(std::string_view text);
std::string toLowerCase(std::string_view text);
std::string toUpperCase(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

// Single code point case mapping used by the functions above (code points without a mapping are
// returned unchanged).
char32_t toLowerCodePoint(char32_t c);
char32_t toUpperCodePoint(char32_t c);

// In LetterOrDigit.cpp (a table of the Unicode character database).
bool isJavaLetterOrDigit(char32_t c);

}  // namespace gdx
