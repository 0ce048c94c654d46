/*
 * Converts between numbers and text by Java's rules and maps letter case, without shared state.
 * For output, shortestDecimal gets the digits from std::to_chars, splitScientific takes them apart
 * and javaText places the point; compactText tries an integer first. For input, parseJavaFloating
 * checks the grammar by hand before std::from_chars computes the value, and parseJavaInteger does
 * its own arithmetic. The typed public functions are thin wrappers over these templates. The case
 * functions decode UTF-8 and share two code point maps, which equalsIgnoreCase applies without
 * building new strings.
 */
#include "gdx/core/JavaText.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "gdx/core/Log.hpp"
#include "gdx/core/Utf8.hpp"

namespace gdx {
namespace {

// Decimal digits and the exponent of the first digit: value = 0.d1d2d3... * 10^(exponent + 1).
struct Decimal {
    // Holds no point and, once filled by splitScientific, no trailing zeros beyond the first
    // digit: "125" with exponent 2 is 125, with exponent -1 it is 0.125.
    std::string digits;
    int exponent = 0;
};

template <typename F>
bool splitScientific(const char* first, const char* last, Decimal& out) {
    // Text like "1.2345678e-05" (no sign, the value is positive).
    out.digits.clear();
    const char* p = first;
    while (p < last && *p != 'e') {
        if (*p != '.') out.digits.push_back(*p);
        ++p;
    }
    if (p == last) return false;
    ++p;
    int exp = 0;
    // std::from_chars does not accept a leading '+', which std::to_chars writes in exponents such
    // as "e+07", so it is stepped over.
    auto r = std::from_chars(*p == '+' ? p + 1 : p, last, exp);
    if (r.ec != std::errc()) return false;
    out.exponent = exp;
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    return true;
}

template <typename F>
Decimal shortestDecimal(F value) {
    char buf[64];
    Decimal shortest;
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    splitScientific<F>(buf, r.ptr, shortest);
    if (shortest.digits.size() == 1) {
        // With a single digit, a two-digit text that also reads back and lies closer to the value
        // is preferred ("1.4E-45", not "1.0E-45").
        auto r2 = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 1);
        F back{};
        auto parsed = std::from_chars(buf, r2.ptr, back, std::chars_format::scientific);
        Decimal two;
        // The candidate must read back as the same value. The size check drops texts like "2.0",
        // whose zero splitScientific strips, leaving nothing gained over the shortest form.
        if (parsed.ec == std::errc() && back == value && splitScientific<F>(buf, r2.ptr, two) &&
            two.digits.size() == 2) {
            return two;
        }
    }
    return shortest;
}

template <typename F>
std::string javaText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";
    std::string out;
    if (value < 0) {
        out.push_back('-');
        value = -value;
    }
    const Decimal d = shortestDecimal(value);
    const int e = d.exponent;
    // Values from 0.001 up to, but not including, 10^7 are written plainly; the others get an
    // exponent.
    if (e >= -3 && e < 7) {
        if (e >= 0) {
            // Places beyond the known digits are filled with zeros: 100 has digits "1" and
            // exponent 2, which gives "100" here and ".0" below.
            for (int i = 0; i <= e; ++i) out.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
            out.push_back('.');
            if (static_cast<int>(d.digits.size()) > e + 1) {
                out.append(d.digits, static_cast<std::size_t>(e + 1), std::string::npos);
            } else {
                out.push_back('0');
            }
        } else {
            out.append("0.");
            // 0.00125 has digits "125" and exponent -3, so two zeros go between the point and the
            // digits.
            out.append(static_cast<std::size_t>(-e - 1), '0');
            out.append(d.digits);
        }
    } else {
        out.push_back(d.digits[0]);
        out.push_back('.');
        if (d.digits.size() > 1) {
            out.append(d.digits, 1, std::string::npos);
        } else {
            out.push_back('0');
        }
        out.push_back('E');
        out.append(std::to_string(e));
    }
    return out;
}

template <typename F>
std::string compactText(F value) {
    if (std::isfinite(value)) {
        // The saturating cast is defined for huge values too: 1e20 becomes the largest long, which
        // does not compare equal, so it falls through to "1.0E20". For -0.0 the comparison with 0
        // holds and the text is "0".
        const std::int64_t asLong = javaDoubleToLong(static_cast<double>(value));
        if (static_cast<double>(value) == static_cast<double>(asLong)) return std::to_string(asLong);
    }
    return javaText(value);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

template <typename F>
std::optional<F> parseJavaFloating(std::string_view text) {
    text = javaTrim(text);
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const F sign = negative ? F(-1) : F(1);
    // The names are matched before the suffix is removed, so "NaNf" and "Infinityd" are rejected
    // for having no digits.
    if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
    if (text == "Infinity") return sign * std::numeric_limits<F>::infinity();
    if (!text.empty()) {
        const char last = text.back();
        if (last == 'f' || last == 'F' || last == 'd' || last == 'D') text.remove_suffix(1);
    }
    // Digits [. Digits] [e [sign] Digits], at least one digit in the mantissa.
    std::size_t i = 0;
    // The zero counts cover only zeros before the first nonzero digit. They serve to locate that
    // digit if the conversion goes out of range.
    int intDigits = 0, leadingIntZeros = 0, fracDigits = 0, fracLeadingZeros = 0;
    bool nonZeroSeen = false;
    while (i < text.size() && isDigit(text[i])) {
        if (!nonZeroSeen && text[i] == '0') ++leadingIntZeros;
        if (text[i] != '0') nonZeroSeen = true;
        ++intDigits;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            if (!nonZeroSeen && text[i] == '0') ++fracLeadingZeros;
            if (text[i] != '0') nonZeroSeen = true;
            ++fracDigits;
            ++i;
        }
    }
    if (intDigits + fracDigits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ++i;
        }
        const std::size_t expStart = i;
        while (i < text.size() && isDigit(text[i])) {
            // Growth stops at six digits, enough to be far out of range for float and double, so a
            // long run of exponent digits cannot overflow.
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        // An exponent mark needs at least one digit: "1e" and "1e+" are not numbers.
        if (i == expStart) return std::nullopt;
        if (expNegative) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;
    // A zero mantissa gives zero whatever the exponent, and "-0" keeps its sign. Past this point a
    // significant digit exists, which the magnitude test below relies on.
    if (!nonZeroSeen) return sign * F(0);
    F value{};
    const char* begin = text.data();
    // Parsing straight into F avoids rounding twice, which going through double could do for a
    // float.
    auto r = std::from_chars(begin, begin + text.size(), value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Position of the first significant digit decides between overflow and underflow.
        const long long magnitude =
            exponent + (intDigits - leadingIntZeros > 0 ? intDigits - leadingIntZeros : -fracLeadingZeros);
        // As doubles, "1e400" has magnitude 400 + 1 and becomes infinity, while "0.001e-400" has
        // -400 - 2 and becomes zero.
        return magnitude > 0 ? sign * std::numeric_limits<F>::infinity() : sign * F(0);
    }
    if (r.ec != std::errc() || r.ptr != begin + text.size()) return std::nullopt;
    return sign * value;
}

// Unlike the floating-point parser this one does not trim, so " 42" yields no value.
template <typename I>
std::optional<I> parseJavaInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool negative = false;
    std::size_t i = 0;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return std::nullopt;
    // Accumulate negatively so that the minimum value fits.
    I value = 0;
    const I limit = std::numeric_limits<I>::min();
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        const int digit = text[i] - '0';
        // Both tests run before the step they guard, because signed overflow is undefined. In 32
        // bits "2147483649" passes this one with -214748364, then fails the next: -2147483640 is
        // below limit + 9.
        if (value < limit / 10) return std::nullopt;
        value = static_cast<I>(value * 10);
        if (value < limit + digit) return std::nullopt;
        value = static_cast<I>(value - digit);
    }
    if (!negative) {
        // The minimum has no positive counterpart: "-2147483648" is accepted, "2147483648" is not.
        if (value == limit) return std::nullopt;
        value = static_cast<I>(-value);
    }
    return value;
}

template <typename I, typename F>
I javaCast(F value) {
    if (std::isnan(value)) return 0;
    // The bounds as F: max() rounds up to 2^31 / 2^63, which is exactly out of range.
    const F upper = static_cast<F>(std::numeric_limits<I>::max());
    const F lower = static_cast<F>(std::numeric_limits<I>::min());
    // Both bounds must be tested before the cast, since converting an out-of-range floating value
    // is undefined in C++. NaN would pass both comparisons, hence the earlier check.
    if (value >= upper) return std::numeric_limits<I>::max();
    if (value <= lower) return std::numeric_limits<I>::min();
    return static_cast<I>(value);
}

template <typename S>
std::string mapCase(std::string_view text, S map) {
    std::string out;
    // Only an estimate, as a mapping can change the byte length: U+0130 takes two bytes and its
    // lower case 'i' one.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        char32_t cp = 0;
        // The loop relies on pos moving forward on failure too; the bytes passed over are then
        // copied as they are.
        if (decodeUtf8(text, pos, cp)) {
            appendUtf8(out, map(cp));
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

}  // namespace

std::string javaFloatToString(float value) { return javaText(value); }
std::string javaDoubleToString(double value) { return javaText(value); }
std::string compactFloatToString(float value) { return compactText(value); }
std::string compactDoubleToString(double value) { return compactText(value); }

std::optional<std::int32_t> parseJavaInt(std::string_view text) { return parseJavaInteger<std::int32_t>(text); }
std::optional<std::int64_t> parseJavaLong(std::string_view text) { return parseJavaInteger<std::int64_t>(text); }
std::optional<float> parseJavaFloat(std::string_view text) { return parseJavaFloating<float>(text); }
std::optional<double> parseJavaDouble(std::string_view text) { return parseJavaFloating<double>(text); }

std::int32_t javaFloatToInt(float value) { return javaCast<std::int32_t>(value); }
std::int32_t javaDoubleToInt(double value) { return javaCast<std::int32_t>(value); }
std::int64_t javaFloatToLong(float value) { return javaCast<std::int64_t>(value); }
std::int64_t javaDoubleToLong(double value) { return javaCast<std::int64_t>(value); }

std::int32_t javaMod(std::int32_t a, std::int32_t b) {
    if (b == 0) {
        Log::error("JavaText", "remainder by zero, using 0");
        return 0;
    }
    // The minimum value % -1 overflows in C++ and can trap, although the remainder by -1 is 0 for
    // every a.
    if (b == -1) return 0;
    return a % b;
}

std::int64_t javaMod(std::int64_t a, std::int64_t b) {
    if (b == 0) {
        Log::error("JavaText", "remainder by zero, using 0");
        return 0;
    }
    if (b == -1) return 0;
    return a % b;
}

std::int32_t javaFloorMod(std::int32_t a, std::int32_t b) {
    const std::int32_t m = javaMod(a, b);
    // A nonzero remainder has the sign of a; adding b moves it to the sign of b. -7 and 3 give -1,
    // then 2. The two have opposite signs here, so the sum cannot overflow.
    if (m != 0 && ((m < 0) != (b < 0))) return m + b;
    return m;
}

// The bytes are compared as unsigned: where char is signed, UTF-8 bytes from 0x80 up would be
// negative and get trimmed as blanks.
std::string_view javaTrim(std::string_view text) {
    std::size_t start = 0, end = text.size();
    while (start < end && static_cast<unsigned char>(text[start]) <= 0x20) ++start;
    while (end > start && static_cast<unsigned char>(text[end - 1]) <= 0x20) --end;
    return text.substr(start, end - start);
}

bool isJavaBlank(std::string_view text) { return javaTrim(text).empty(); }

// Works by range: a fixed distance where capitals and small letters form separate blocks, the
// lowest bit where they alternate. One code point goes in and one comes out, so mappings to
// several letters cannot be expressed.
char32_t toLowerCodePoint(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    // 0xD7 is the multiplication sign, sitting in the middle of the letters.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130) return 'i';
        if (c == 0x178) return 0xFF;
        // In these two runs the capitals are odd (0x139 goes to 0x13A); in the rest of the block
        // they are even (0x100 goes to 0x101).
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
        // This must come before the parity rule, which would turn 0x138 into the unrelated 0x139.
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        return (c & 1) ? c : c + 1;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x4FF) ||
        (c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF)) {
        return (c & 1) ? c : c + 1;
    }
    if (c == 0x1E9E) return 0xDF;
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 32;
    return c;
}

char32_t toUpperCodePoint(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    // The micro sign shares its capital with Greek mu, so lowering the result gives 0x3BC and not
    // 0xB5 again.
    if (c == 0xB5) return 0x39C;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131) return 'I';
        if (c == 0x17F) return 'S';
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x178) return c;
        return (c & 1) ? c - 1 : c;
    }
    // Final sigma 0x3C2 shares the capital 0x3A3 with the ordinary sigma; subtracting 32 would
    // land on the unassigned 0x3A2.
    if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? 0x3A3 : c - 32;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 63;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x4FF) ||
        (c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF)) {
        return (c & 1) ? c - 1 : c;
    }
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 32;
    return c;
}

std::string toLowerCase(std::string_view text) { return mapCase(text, toLowerCodePoint); }
std::string toUpperCase(std::string_view text) { return mapCase(text, toUpperCodePoint); }

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t ca = 0, cb = 0;
        const bool okA = decodeUtf8(a, i, ca);
        const bool okB = decodeUtf8(b, j, cb);
        if (okA != okB) return false;
        if (ca == cb) continue;
        if (!okA) return false;
        const char32_t ua = toUpperCodePoint(ca), ub = toUpperCodePoint(cb);
        if (ua == ub) continue;
        // Upper case alone does not match every pair: U+0130 stays as it is and 'i' becomes 'I',
        // but both lower to 'i'.
        if (toLowerCodePoint(ua) == toLowerCodePoint(ub)) continue;
        return false;
    }
    // Both texts must be used up. Their byte lengths cannot be compared beforehand, as equal
    // letters may differ in encoded size.
    return i == a.size() && j == b.size();
}

}  // namespace gdx
