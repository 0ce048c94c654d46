/*
 * Implements a small backtracking matcher for a fixed set of pattern forms. The constructor turns
 * the notation into a list of elements; find() then tries start positions from left to right, and
 * matchFrom() matches the elements one after another. findAll() repeats find() behind each match,
 * and replaceAll() joins the untouched text with what expand() makes of the replacement. The
 * search methods are const and keep their working positions in local vectors, so one pattern can
 * serve many calls.
 */
#include "TextPattern.hpp"

#include <stdexcept>

namespace glimmerfolds::desktop {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isCapital(char c) { return (c >= 'A' && c <= 'Z') || c == '_'; }
// substr() stops at the end of the text, so a text shorter than the prefix simply compares
// unequal.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
}  // namespace

TextPattern::TextPattern(std::string_view p) {
    std::size_t i = 0;
    // Neighbouring literal characters are merged into one element. matchFrom() and find() can then
    // search for the whole string at once instead of for its first character.
    auto literal = [this](char c) {
        if (elements.empty() || elements.back().kind != Kind::Literal) elements.push_back({Kind::Literal, "", false});
        elements.back().literal.push_back(c);
    };
    while (i < p.size()) {
        const std::string_view rest = p.substr(i);
        // The complete forms are tested before the single characters. Otherwise the backslash of
        // \d+ would be taken for an escape and the opening parenthesis of a group would be
        // refused.
        if (startsWith(rest, "(.*?)")) {
            elements.push_back({Kind::LazyAny, "", true});
            i += 5;
        } else if (startsWith(rest, "(\\d+)")) {
            elements.push_back({Kind::Digits, "", true});
            i += 5;
        } else if (startsWith(rest, "\\d+")) {
            elements.push_back({Kind::Digits, "", false});
            i += 3;
        } else if (startsWith(rest, "([A-Z_]+)")) {
            elements.push_back({Kind::Capitals, "", true});
            i += 9;
        } else if (rest[0] == '\\') {
            if (rest.size() < 2 || std::string_view("{}[]()\\.$^*+?|").find(rest[1]) == std::string_view::npos)
                throw std::invalid_argument("unsupported escape in pattern: " + std::string(p));
            literal(rest[1]);
            i += 2;
        } else if (std::string_view("([.*+?|^$").find(rest[0]) != std::string_view::npos) {
            throw std::invalid_argument("unsupported form in pattern: " + std::string(p));
        } else {
            literal(rest[0]);
            ++i;
        }
    }
    for (const auto& e : elements)
        if (e.group) ++groupCount;
}

// Matches the elements from the given one onward at pos and sets matchEnd once they have run out.
// The recursion goes one level deeper per element, so its depth depends on the pattern and not on
// the text. starts and ends have a slot for every element, grouped or not; failed attempts leave
// old positions there, so the slots count only after a true result.
bool TextPattern::matchFrom(std::string_view text, std::size_t element, std::size_t pos,
                            std::vector<std::size_t>& starts, std::vector<std::size_t>& ends,
                            std::size_t& matchEnd) const {
    if (element == elements.size()) {
        matchEnd = pos;
        return true;
    }
    const Element& e = elements[element];
    const std::size_t slot = element;
    switch (e.kind) {
        case Kind::Literal:
            if (!startsWith(text.substr(pos), e.literal)) return false;
            starts[slot] = pos;
            ends[slot] = pos + e.literal.size();
            return matchFrom(text, element + 1, pos + e.literal.size(), starts, ends, matchEnd);
        case Kind::LazyAny: {
            // Shortest first; the run never crosses a line break. When a literal follows, only
            // the places where it occurs can end the run.
            std::size_t lineEnd = text.find_first_of("\r\n", pos);
            if (lineEnd == std::string_view::npos) lineEnd = text.size();
            const bool nextIsLiteral = element + 1 < elements.size() && elements[element + 1].kind == Kind::Literal;
            for (std::size_t end = pos; end <= lineEnd; ++end) {
                if (nextIsLiteral) {
                    // Jumps to the next place where the literal occurs. If the rest fails there,
                    // the loop's ++end moves on to the following occurrence. With none left on
                    // this line, no longer run can match either.
                    end = text.find(elements[element + 1].literal, end);
                    if (end == std::string_view::npos || end > lineEnd) return false;
                }
                starts[slot] = pos;
                ends[slot] = end;
                if (matchFrom(text, element + 1, end, starts, ends, matchEnd)) return true;
            }
            return false;
        }
        case Kind::Digits:
        case Kind::Capitals: {
            auto in = e.kind == Kind::Digits ? isDigit : isCapital;
            std::size_t end = pos;
            while (end < text.size() && in(text[end])) ++end;
            // Longest first, giving back characters while the rest fails.
            for (; end > pos; --end) {
                starts[slot] = pos;
                ends[slot] = end;
                if (matchFrom(text, element + 1, end, starts, ends, matchEnd)) return true;
            }
            // With no fitting character the loop above is never entered, which makes + mean at
            // least one.
            return false;
        }
    }
    return false;
}

std::optional<TextPattern::Match> TextPattern::find(std::string_view text, std::size_t from) const {
    std::vector<std::size_t> starts(elements.size()), ends(elements.size());
    const bool leadingLiteral = !elements.empty() && elements.front().kind == Kind::Literal;
    // The end of the text is itself a start position, so a pattern that can match nothing also
    // matches there.
    for (std::size_t begin = from; begin <= text.size(); ++begin) {
        if (leadingLiteral) {
            begin = text.find(elements.front().literal, begin);
            if (begin == std::string_view::npos) return std::nullopt;
        }
        std::size_t end = 0;
        if (matchFrom(text, 0, begin, starts, ends, end)) {
            Match m;
            m.begin = begin;
            m.end = end;
            // Groups are copied into strings, so a Match stays valid after the searched text is
            // gone.
            m.groups.emplace_back(text.substr(begin, end - begin));
            for (std::size_t i = 0; i < elements.size(); ++i)
                if (elements[i].group) m.groups.emplace_back(text.substr(starts[i], ends[i] - starts[i]));
            return m;
        }
    }
    return std::nullopt;
}

std::vector<TextPattern::Match> TextPattern::findAll(std::string_view text) const {
    std::vector<Match> out;
    std::size_t from = 0;
    while (from <= text.size()) {
        auto m = find(text, from);
        if (!m) break;
        // After an empty match the search moves on by one character; without that step it would
        // find the same match forever.
        from = m->end > m->begin ? m->end : m->end + 1;
        out.push_back(std::move(*m));
    }
    return out;
}

std::string TextPattern::expand(std::string_view replacement, const Match& match) {
    std::string out;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        if (c == '$' && i + 1 < replacement.size() && isDigit(replacement[i + 1])) {
            // A group number is a single digit, so $12 means group 1 followed by the character 2.
            // $0 gives the whole match, and a number the match does not have throws.
            const auto group = static_cast<std::size_t>(replacement[i + 1] - '0');
            if (group >= match.groups.size()) throw std::invalid_argument("no group $" + std::to_string(group));
            out += match.groups[group];
            ++i;
        } else if (c == '\\' && i + 1 < replacement.size()) {
            // A backslash makes the next character plain, so \$1 yields $1 and not a group.
            out += replacement[++i];
        } else {
            out += c;
        }
    }
    return out;
}

std::string TextPattern::replaceAll(std::string_view text, std::string_view replacement) const {
    std::string out;
    std::size_t copied = 0;
    // The matches are found in the original text before anything is replaced, so inserted text is
    // not searched again. For <a><b> and [$1] they span 0 to 3 and 3 to 6, giving [a][b].
    for (const Match& m : findAll(text)) {
        out.append(text.substr(copied, m.begin - copied));
        out += expand(replacement, m);
        copied = m.end;
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace glimmerfolds::desktop
