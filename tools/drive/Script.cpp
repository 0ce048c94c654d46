/*
 * Parses a drive script, one command a line, into a list of checked commands without running them.
 * Each line is split into words, its first word is looked up in the syntax table, and its
 * arguments are checked for count and kind. Parsing stops at the first bad line and returns no
 * commands at all, with the line number in the error. The table is the single source for known
 * names, argument rules and `commandNames`.
 */
#include "Script.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace drive {

namespace {

enum class Arg { TEXT, NUMBER, INTEGER };

// Arguments are matched by position, required ones first. `restIsText` needs at least one required
// argument, because the last required one is what takes the rest of the line.
struct Syntax {
    const char* name;
    std::vector<Arg> required;
    std::vector<Arg> optional;
    bool restIsText;  // the last argument takes the rest of the line
};

const std::vector<Syntax>& syntax() {
    static const std::vector<Syntax> table = {
        {"wait", {Arg::NUMBER}, {}, false},
        {"until-scene", {Arg::TEXT}, {Arg::NUMBER}, false},
        {"expect-scene", {Arg::TEXT}, {}, false},
        {"expect-visible", {Arg::TEXT}, {}, false},
        {"expect-hidden", {Arg::TEXT}, {}, false},
        {"expect-text", {Arg::TEXT, Arg::TEXT}, {}, true},
        {"expect-profile", {Arg::TEXT, Arg::TEXT}, {}, true},
        {"expect-drawn", {}, {}, false},
        {"click", {Arg::TEXT}, {}, false},
        {"hover", {Arg::TEXT}, {}, false},
        {"click-at", {Arg::NUMBER, Arg::NUMBER}, {}, false},
        {"key", {Arg::TEXT}, {}, false},
        {"type", {Arg::TEXT}, {}, true},
        {"close", {}, {}, false},
        {"cell", {Arg::INTEGER, Arg::INTEGER}, {}, false},
        {"play", {}, {Arg::INTEGER}, false},
        {"play-any", {}, {Arg::INTEGER}, false},
        {"shot", {Arg::TEXT}, {}, false},
        {"monkey", {Arg::NUMBER}, {}, false},
        {"open", {Arg::TEXT}, {}, false},
        {"mark", {Arg::TEXT}, {}, true},
        {"click-through", {Arg::TEXT}, {Arg::NUMBER}, false},
        {"until-board", {}, {Arg::NUMBER}, false},
    };
    return table;
}

// The `end` check refuses trailing characters, so "3x" fails. Plain numbers must also be finite
// and not negative, whereas whole numbers may carry a minus sign.
bool isNumber(const std::string& s, bool integer) {
    if (s.empty()) return false;
    char* end = nullptr;
    if (integer) {
        (void)std::strtol(s.c_str(), &end, 10);
    } else {
        const double v = std::strtod(s.c_str(), &end);
        if (!std::isfinite(v) || v < 0) return false;
    }
    return end != nullptr && *end == '\0';
}

// Splits one line into words; false with the reason on an open quote.
bool words(const std::string& line, std::vector<std::string>& out, std::vector<std::size_t>& starts, std::string& why) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // A hash starts a comment only where a word would begin: "a #b" ends after a, but "a#b" is
        // one word.
        if (i >= line.size() || line[i] == '#') break;
        // Records where the word starts in the raw line, including its opening quote, so `parse`
        // can cut the untouched rest of the line from there.
        starts.push_back(i);
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) {
                    const char e = line[i++];
                    // Backslash-n becomes a newline; after any other backslash the next character
                    // is taken as it is, which is how a quote or a backslash gets into quoted
                    // text.
                    word += e == 'n' ? '\n' : e;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                why = "a quote is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        out.push_back(word);
    }
    return true;
}

// Keeps inner spacing that splitting into words would lose. One quoted text, with or without a
// comment after it, comes back unquoted and unescaped. If more words follow the closing quote, the
// raw text is returned with its quotes.
std::string restOfLine(const std::string& line, std::size_t from) {
    std::string rest = line.substr(from);
    // A comment ends the rest too, unless the text is quoted.
    if (!rest.empty() && rest.front() != '"') {
        const std::size_t hash = rest.find(" #");
        if (hash != std::string::npos) rest.erase(hash);
    }
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    if (rest.size() >= 2 && rest.front() == '"') {
        std::vector<std::string> w;
        std::vector<std::size_t> s;
        std::string why;
        if (words(rest, w, s, why) && w.size() == 1) return w.front();
    }
    return rest;
}

}  // namespace

const std::vector<std::string>& Script::commandNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Syntax& s : syntax()) n.push_back(s.name);
        return n;
    }();
    return names;
}

std::string Script::Command::text() const {
    std::string t = name;
    for (const std::string& a : args) t += " " + a;
    return t;
}

std::optional<std::vector<Script::Command>> Script::parse(const std::string& text, std::string* error) {
    std::istringstream in(text);
    return parse(in, error);
}

std::optional<std::vector<Script::Command>> Script::parse(std::istream& in, std::string* error) {
    std::vector<Command> commands;
    std::string line;
    int number = 0;
    const auto fail = [&](const std::string& why) -> std::optional<std::vector<Command>> {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // script.
        ++number;
        // Drops the carriage return of Windows line endings, which would otherwise stick to the
        // last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> w;
        std::vector<std::size_t> starts;
        std::string why;
        // The whole line is split even when its end is free text, so an unquoted text with a word
        // that opens a quote and never closes it is refused here.
        if (!words(line, w, starts, why)) return fail(why);
        if (w.empty()) continue;
        const Syntax* found = nullptr;
        for (const Syntax& s : syntax())
            if (w.front() == s.name) found = &s;
        if (found == nullptr) return fail("unknown command " + w.front());
        Command c;
        c.line = number;
        c.name = w.front();
        const std::size_t required = found->required.size();
        // For `expect-text title Hello  world`, `required` is 2: the first argument is title and
        // the second is cut from `starts[2]`, with both spaces kept. If too few words are given,
        // the other branch runs and the count check below reports it.
        if (found->restIsText && w.size() > required) {
            // The last argument is the rest of the line from its first word on.
            c.args.assign(w.begin() + 1, w.begin() + static_cast<std::ptrdiff_t>(required));
            c.args.push_back(restOfLine(line, starts[required]));
        } else {
            c.args.assign(w.begin() + 1, w.end());
        }
        const std::size_t given = c.args.size();
        // `click-through` has one required and one optional argument, so it accepts one or two.
        if (given < required || given > required + found->optional.size())
            return fail(c.name + " takes " + std::to_string(required) +
                        (found->optional.empty() ? "" : " to " + std::to_string(required + found->optional.size())) +
                        " argument(s)");
        for (std::size_t i = 0; i < given; ++i) {
            // Past the required arguments, the index moves on into the optional list; the count
            // check above keeps it in range.
            const Arg kind = i < required ? found->required[i] : found->optional[i - required];
            if (kind != Arg::TEXT && !isNumber(c.args[i], kind == Arg::INTEGER))
                return fail(c.name + ": " + c.args[i] + " is not " +
                            (kind == Arg::INTEGER ? "a whole number" : "a number of seconds or units"));
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace drive
