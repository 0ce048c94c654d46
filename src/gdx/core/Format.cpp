/*
 * Expands a pattern in one pass from left to right, consuming the arguments in order. formatArgs
 * reads each directive and picks its argument, then padded lays out integers for %d, while asText
 * turns an argument of whatever kind into text for %s. Problems are logged and the scan goes on,
 * so the caller gets a string even for a bad pattern.
 */
#include "gdx/core/Format.hpp"

#include "gdx/core/JavaText.hpp"
#include "gdx/core/Log.hpp"

namespace gdx {
namespace {

constexpr const char* kTag = "format";

std::string asText(const FormatArg& a) {
    switch (a.kind) {
        case FormatArg::Kind::Integer: return std::to_string(a.integer);
        // The float was widened for storage; narrowing restores it exactly, so 0.1f prints as
        // "0.1" and not with the longer digits of its double.
        case FormatArg::Kind::Floating32: return javaFloatToString(static_cast<float>(a.floating));
        case FormatArg::Kind::Floating64: return javaDoubleToString(a.floating);
        case FormatArg::Kind::Boolean: return a.integer ? "true" : "false";
        case FormatArg::Kind::Text: return a.text;
    }
    return {};
}

// The width is a minimum and includes the sign. Zeros go between sign and digits, spaces before
// the sign: -5 at width 3 gives "-05" or " -5".
std::string padded(std::int64_t value, int width, bool zeros) {
    std::string digits;
    const bool negative = value < 0;
    // Work on the unsigned magnitude so the minimum value has a magnitude too.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The body runs at least once, so that 0 yields the digit "0".
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    const int length = static_cast<int>(digits.size()) + (negative ? 1 : 0);
    std::string out;
    if (zeros) {
        if (negative) out.push_back('-');
        if (width > length) out.append(static_cast<std::size_t>(width - length), '0');
        out.append(digits);
    } else {
        if (width > length) out.append(static_cast<std::size_t>(width - length), ' ');
        if (negative) out.push_back('-');
        out.append(digits);
    }
    return out;
}

}  // namespace

std::string formatArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c != '%') {
            out.push_back(c);
            ++i;
            continue;
        }
        const std::size_t start = i;
        ++i;
        if (i < pattern.size() && pattern[i] == '%') {
            out.push_back('%');
            ++i;
            continue;
        }
        bool zeros = false;
        if (i < pattern.size() && pattern[i] == '0') {
            zeros = true;
            ++i;
        }
        int width = 0;
        while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
            // Once width reaches 1000 further digits are skipped but not added, so it stays at or
            // below 9999 and cannot overflow.
            if (width < 1000) width = width * 10 + (pattern[i] - '0');
            ++i;
        }
        const char conv = i < pattern.size() ? pattern[i] : '\0';
        if (conv != 'd' && conv != 's') {
            // Unknown or unfinished directive: copy the '%' and go on from the next character.
            Log::error(kTag, "unsupported directive in \"" + std::string(pattern) + "\"");
            out.push_back('%');
            // No argument is consumed here: "%x %d" with 7 gives "%x 7".
            i = start + 1;
            continue;
        }
        ++i;
        const std::string_view directive = pattern.substr(start, i - start);
        if (next >= args.size()) {
            Log::error(kTag, "missing argument for " + std::string(directive) + " in \"" + std::string(pattern) + "\"");
            out.append(directive);
            continue;
        }
        // The argument is used up even if its kind does not fit, so later directives keep their
        // places. After the increment, next is the 1-based position that the log message shows.
        const FormatArg& arg = args[next++];
        if (conv == 'd') {
            if (arg.kind != FormatArg::Kind::Integer) {
                Log::error(kTag, "argument " + std::to_string(next) + " is not an integer for " + std::string(directive) +
                                     " in \"" + std::string(pattern) + "\"");
                out.append(directive);
                continue;
            }
            out.append(padded(arg.integer, width, zeros));
        } else {
            std::string text = asText(arg);
            // The width counts bytes, so a UTF-8 letter of two bytes fills two places.
            if (!zeros && width > static_cast<int>(text.size())) {
                out.append(static_cast<std::size_t>(width) - text.size(), ' ');
            } else if (zeros) {
                Log::error(kTag, "zero padding does not apply to %s in \"" + std::string(pattern) + "\"");
            }
            out.append(text);
        }
    }
    if (next < args.size()) {
        Log::error(kTag, std::to_string(args.size() - next) + " unused argument(s) for \"" + std::string(pattern) + "\"");
    }
    return out;
}

}  // namespace gdx
