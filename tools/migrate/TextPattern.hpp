#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerfolds::desktop {

// A small text pattern in the usual regular-expression notation, enough for the level-file
// rewrites and safe on long one-line files (it never recurses per character):
//   \X          the character X literally ("\{", "\[", "\]")
//   ]  }        themselves
//   (.*?)       the shortest run of characters other than line breaks (a group)
//   \d+ (\d+)   one or more digits (the second form a group)
//   ([A-Z_]+)   one or more capitals or underscores (a group)
//   anything else stands for itself.
// A replacement may name groups as $1 .. $9.
class TextPattern {
public:
    // Throws std::invalid_argument for a form outside the list above.
    explicit TextPattern(std::string_view pattern);

    struct Match {
        std::size_t begin = 0, end = 0;
        std::vector<std::string> groups;  // groups[0] is the whole match
    };

    // The first match starting at or after from.
    std::optional<Match> find(std::string_view text, std::size_t from = 0) const;
    // Every non-overlapping match, from left to right.
    std::vector<Match> findAll(std::string_view text) const;
    // Replaces every non-overlapping match, from left to right.
    std::string replaceAll(std::string_view text, std::string_view replacement) const;
    // The replacement with $n filled in from a match.
    static std::string expand(std::string_view replacement, const Match& match);

private:
    enum class Kind { Literal, LazyAny, Digits, Capitals };
    struct Element {
        Kind kind;
        std::string literal;
        bool group = false;
    };

    bool matchFrom(std::string_view text, std::size_t element, std::size_t pos, std::vector<std::size_t>& starts,
                   std::vector<std::size_t>& ends, std::size_t& matchEnd) const;

    std::vector<Element> elements;
    int groupCount = 0;
};

}  // namespace glimmerfolds::desktop
