/*
 * Splits, joins and replaces text by scanning for a separator or search text and copying the
 * pieces between matches into new strings.
 */
#include "gdx/core/StringUtils.hpp"

#include "gdx/core/JavaText.hpp"

namespace gdx {

std::vector<std::string> StringUtils::split(std::string_view text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest is added even when empty, so "" gives one empty piece and "a," gives two
            // pieces.
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<std::string> StringUtils::splitJava(std::string_view text, char separator) {
    std::vector<std::string> out = split(text, separator);
    // Empty text keeps its single empty piece, while "," is stripped down to an empty list.
    if (text.empty()) return out;
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

std::string StringUtils::join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out.append(separator);
        out.append(parts[i]);
    }
    return out;
}

std::string StringUtils::replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty search text would match at start forever without advancing.
    if (from.empty()) return std::string(text);
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start)).append(to);
        // Resumes behind the match, so inserted text is not searched again: "aaa" with "aa" to "a"
        // gives "aa".
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

bool StringUtils::isBlank(std::string_view text) { return isJavaBlank(text); }

}  // namespace gdx
