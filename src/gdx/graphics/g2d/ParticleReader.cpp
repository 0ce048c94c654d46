/*
 * Splits the text of a particle effect into lines and hands them out in order through a cursor,
 * index_, which peek leaves in place and next and skipBlankLines move forward. The section and key
 * helpers take a line apart, and the converters turn its value text into a number or flag. Text a
 * converter can't accept ends in fail, which throws ParticleLoadError, so no default value is ever
 * substituted.
 */
#include "gdx/graphics/g2d/ParticleReader.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "gdx/graphics/g2d/ParticleLoadError.hpp"

namespace gdx {
namespace {

// Bytes up to 32 count as blank, which covers tabs and the '\r' left by Windows line ends. The
// unsigned cast keeps UTF-8 bytes above 127 from comparing as negative and being cut off.
std::string_view trimRight(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
    return s;
}

std::string_view trim(std::string_view s) {
    s = trimRight(s);
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
    return s;
}

}  // namespace

ParticleReader::ParticleReader(std::string_view text, std::string sourceName) : sourceName_(std::move(sourceName)) {
    // A byte-order mark at the start is not part of the first line.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        text.remove_prefix(3);
    }
    // Blank lines are stored too, so positions in lines_ match the text: "a\n\nb\n" gives "a", ""
    // and "b", with no extra entry for the final newline.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines_.emplace_back(trimRight(text.substr(start, end - start)));
        start = end + 1;
    }
}

std::optional<std::string_view> ParticleReader::peek() const {
    if (atEnd()) return std::nullopt;
    return std::string_view(lines_[index_]);
}

std::optional<std::string_view> ParticleReader::next() {
    if (atEnd()) return std::nullopt;
    return std::string_view(lines_[index_++]);
}

void ParticleReader::skipBlankLines() {
    while (!atEnd() && trim(lines_[index_]).empty()) ++index_;
}

std::optional<std::string_view> ParticleReader::sectionName(std::string_view line) {
    line = trim(line);
    // The minimum of 4 stops the two markers from sharing a space, as they would in "- -". "-
    // Delay -" has 9 characters, so the 5 after the first marker are the name.
    if (line.size() < 4 || line.substr(0, 2) != "- " || line.substr(line.size() - 2) != " -") return std::nullopt;
    return trim(line.substr(2, line.size() - 4));
}

std::optional<std::pair<std::string_view, std::string_view>> ParticleReader::keyValue(std::string_view line) {
    line = trim(line);
    // Only the first colon splits, so a value may hold more of them: "a: b:c" gives "a" and "b:c".
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    std::string_view key = trim(line.substr(0, colon));
    if (key.empty() || key.find(' ') != std::string_view::npos) return std::nullopt;
    return std::make_pair(key, trim(line.substr(colon + 1)));
}

void ParticleReader::fail(int line, const std::string& what) const {
    std::string message = "Error loading effect: " + sourceName_;
    if (line > 0) message += ": line " + std::to_string(line);
    message += ": " + what;
    throw ParticleLoadError(message, line);
}

float ParticleReader::toFloat(std::string_view key, std::string_view value) const {
    float result = 0;
    const char* first = value.data();
    const char* last = value.data() + value.size();
    // from_chars accepts a leading minus but no plus.
    if (!value.empty() && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, result);
    // from_chars also parses "inf" and "nan", hence the isfinite test; comparing ptr with last
    // refuses trailing text such as "1.5x".
    if (value.empty() || ec != std::errc() || ptr != last || !std::isfinite(result)) {
        fail("'" + std::string(key) + "' expects a number, found '" + std::string(value) + "'");
    }
    return result;
}

int ParticleReader::toInt(std::string_view key, std::string_view value) const {
    int result = 0;
    const char* first = value.data();
    const char* last = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(first, last, result);
    // "3.0" is refused because parsing stops at the dot, and a number too big for int sets ec.
    if (value.empty() || ec != std::errc() || ptr != last) {
        fail("'" + std::string(key) + "' expects a whole number, found '" + std::string(value) + "'");
    }
    return result;
}

bool ParticleReader::toBool(std::string_view key, std::string_view value) const {
    if (value == "true") return true;
    if (value == "false") return false;
    fail("'" + std::string(key) + "' expects true or false, found '" + std::string(value) + "'");
}

}  // namespace gdx
