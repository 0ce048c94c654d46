#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gdx {

// Line reader over the text of a particle effect file, with the line numbers and checks the
// emitter reader needs. Every fault throws ParticleLoadError naming the source and the line.
class ParticleReader {
public:
    ParticleReader(std::string_view text, std::string sourceName);

    bool atEnd() const { return index_ >= lines_.size(); }
    // The next line (trailing white space and a carriage return removed), without consuming it.
    std::optional<std::string_view> peek() const;
    std::optional<std::string_view> next();
    // 1-based number of the line peek() would return (one past the last line at the end).
    int lineNumber() const { return static_cast<int>(index_) + 1; }
    // 1-based number of the line next() returned last.
    int lastLineNumber() const { return static_cast<int>(index_); }
    void skipBlankLines();

    // A section header line "- Name -": the name, or nullopt when the line is not a header.
    static std::optional<std::string_view> sectionName(std::string_view line);
    // A "key: value" line split in two (value trimmed); nullopt when there is no ": ".
    static std::optional<std::pair<std::string_view, std::string_view>> keyValue(std::string_view line);

    [[noreturn]] void fail(int line, const std::string& what) const;
    [[noreturn]] void fail(const std::string& what) const { fail(lastLineNumber(), what); }
    const std::string& sourceName() const { return sourceName_; }

    // Value parsing for the line just read; a malformed value fails with the key named.
    float toFloat(std::string_view key, std::string_view value) const;
    int toInt(std::string_view key, std::string_view value) const;
    bool toBool(std::string_view key, std::string_view value) const;

private:
    std::vector<std::string> lines_;
    std::size_t index_ = 0;
    std::string sourceName_;
};

}  // namespace gdx
