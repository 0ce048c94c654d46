#pragma once

// Small text helpers.
//   split(text, ',')            every piece, empty ones included: "a,,b," -> {"a", "", "b", ""}
//   splitJava(text, ',')        like Java's String.split with a one-character pattern: trailing
//                               empty pieces dropped ("a,,b," -> {"a", "", "b"}; "" -> {""})
//   join(parts, ", ")
//   startsWith, endsWith, contains
//   replaceAll(text, from, to)  plain text (not a pattern); an empty `from` changes nothing
//   isBlank(text)               see javaTrim in JavaText.hpp

#include <string>
#include <string_view>
#include <vector>

namespace gdx {

class StringUtils {
public:
    static std::vector<std::string> split(std::string_view text, char separator);
    static std::vector<std::string> splitJava(std::string_view text, char separator);
    static std::string join(const std::vector<std::string>& parts, std::string_view separator);
    static bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
    static bool endsWith(std::string_view text, std::string_view suffix) {
        return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
    }
    static bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
    static std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
    static bool isBlank(std::string_view text);
};

}  // namespace gdx
