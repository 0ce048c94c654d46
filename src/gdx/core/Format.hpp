#pragma once

// A safe printf-style formatter for the game's few message and file-name patterns.
//
//   gdx::format("%d-%d", 2, 7)            -> "2-7"
//   gdx::format("ID: %d, PID: %d", 1, 0)  -> "ID: 1, PID: 0"
//   gdx::format("%03d", 5)                -> "005"      (%0Nd and %Nd for any width N; "-05" for -5)
//   gdx::format("%s has %d%%", "Ann", 3)  -> "Ann has 3%"
//
// %s takes any argument (numbers as Java prints them, floats like Float.toString, bool as
// true/false, a null char pointer as "null"); %d takes integers only. A directive without a
// fitting argument (missing, or %d given text or a float), an unknown directive and surplus
// arguments never crash: the directive is copied as text and the problem is logged (tag "format").

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gdx {

struct FormatArg {
    enum class Kind { Integer, Floating32, Floating64, Boolean, Text };
    Kind kind = Kind::Text;
    std::int64_t integer = 0;
    double floating = 0;
    std::string text;

    template <typename T>
    static FormatArg from(const T& value) {
        using D = std::decay_t<T>;
        FormatArg a;
        if constexpr (std::is_array_v<T>) {
            a.text = std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<D, bool>) {
            a.kind = Kind::Boolean;
            a.integer = value ? 1 : 0;
        } else if constexpr (std::is_same_v<D, char>) {
            a.text = std::string(1, value);
        } else if constexpr (std::is_integral_v<D>) {
            a.kind = Kind::Integer;
            a.integer = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_enum_v<D>) {
            a.kind = Kind::Integer;
            a.integer = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_same_v<D, float>) {
            a.kind = Kind::Floating32;
            a.floating = value;
        } else if constexpr (std::is_floating_point_v<D>) {
            a.kind = Kind::Floating64;
            a.floating = static_cast<double>(value);
        } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            a.text = value ? std::string(value) : std::string("null");
        } else {
            a.text = std::string(std::string_view(value));
        }
        return a;
    }
};

std::string formatArgs(std::string_view pattern, const std::vector<FormatArg>& args);

template <typename... Args>
std::string format(std::string_view pattern, const Args&... args) {
    return formatArgs(pattern, std::vector<FormatArg>{FormatArg::from(args)...});
}

}  // namespace gdx
