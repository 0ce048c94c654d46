/*
 * Turns relaxed JSON text into a JsonValue tree with a recursive descent parser that moves one
 * shared position through the text. Each parse call starts at that position, leaves it after what
 * it consumed, and returns false on failure, so the failure passes straight up to the entry point.
 * The first error message and its offset are kept in the parser; the line and column are worked
 * out only when the failed result is built. Quoted text always becomes a string, while bare text
 * is collected first and then tested for true, false, null and number before it falls back to a
 * string.
 */
#include "gdx/core/JsonReader.hpp"

#include <charconv>
#include <limits>
#include <optional>
#include <system_error>

#include "gdx/core/Utf8.hpp"

namespace gdx {
namespace {

// Holds the state of a single parse. The position starts at 0 and is never rewound to the start,
// so an instance serves one run() only. It views the caller's text without copying it, so that
// text must stay alive until run() returns.
class Parser {
public:
    Parser(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

    JsonParseResult run() {
        JsonParseResult result;
        // A UTF-8 byte order mark is not part of the document.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        // Blanks and comments are skipped before the end test, so a document of comments alone
        // counts as empty rather than as an error.
        if (!skipBlank()) return fail(result);
        if (pos_ >= text_.size()) {
            result.empty = true;
            return result;
        }
        // The root value gets depth 0 and containers add one on entry, so a root object or array
        // is at depth 1.
        if (!parseValue(result.value, 0)) return fail(result);
        if (!skipBlank()) return fail(result);
        if (pos_ < text_.size()) {
            error("unexpected text after the end of the document");
            return fail(result);
        }
        return result;
    }

private:
    JsonParseResult& fail(JsonParseResult& result) {
        result.value = JsonValue();
        result.empty = false;
        result.error.message = message_.empty() ? "malformed JSON" : message_;
        result.error.offset = errorPos_;
        int line = 1, column = 1;
        for (std::size_t i = 0; i < errorPos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        result.error.line = line;
        result.error.column = column;
        return result;
    }

    // Keeps only the first message, so a later, more general one cannot hide the original cause.
    // It returns false to let callers report and fail in one statement. Without an explicit offset
    // the current position is used.
    bool error(std::string message, std::optional<std::size_t> at = std::nullopt) {
        if (message_.empty()) {
            message_ = std::move(message);
            errorPos_ = at.value_or(pos_);
        }
        return false;
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    // Gives '\0' past the end, so lookahead needs no bounds check of its own. A NUL byte in the
    // text looks the same; atEnd() tells the two apart.
    char peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    bool atComment() const { return peek() == '/' && (peek(1) == '/' || peek(1) == '*'); }

    // Skips blanks and comments; false on an unterminated block comment.
    bool skipBlank() {
        while (!atEnd()) {
            const char c = peek();
            if (isBlank(c)) {
                ++pos_;
            } else if (c == '/' && peek(1) == '/') {
                while (!atEnd() && peek() != '\n') ++pos_;
            } else if (c == '/' && peek(1) == '*') {
                const std::size_t start = pos_;
                const std::size_t end = text_.find("*/", pos_ + 2);
                if (end == std::string_view::npos) return error("unterminated comment", start);
                pos_ = end + 2;
            } else {
                break;
            }
        }
        return true;
    }

    // Picks the parser from the first character alone; callers have already skipped blanks and
    // checked for the end of the text. The depth passed in is that of the enclosing container.
    bool parseValue(JsonValue& out, int depth) {
        const char c = peek();
        if (c == '{') return parseObject(out, depth + 1);
        if (c == '[') return parseArray(out, depth + 1);
        if (c == '"' || (c == '\'' && singleQuoted())) {
            std::string s;
            if (!parseQuoted(s)) return false;
            out = JsonValue(std::move(s));
            return true;
        }
        // These characters cannot start a value, so "[,1]" is reported as an unexpected ',' at its
        // exact place.
        if (c == '}' || c == ']' || c == ',' || c == ':') return error(std::string("unexpected '") + c + "'");
        return parseBareValue(out);
    }

    // Must run before a container reads its children, since nesting is real recursion and this
    // limit bounds the stack use. With a limit of 2, "[[1]]" passes and "[[[1]]]" fails at the
    // third bracket.
    bool enter(int depth) {
        if (depth > maxDepth_) return error("nesting deeper than " + std::to_string(maxDepth_) + " levels");
        return true;
    }

    // Each round reads one member or the closing brace. A trailing comma needs no special case: in
    // "{a:1,}" the separator step takes the comma and the next round sees '}'.
    bool parseObject(JsonValue& out, int depth) {
        if (!enter(depth)) return false;
        out = JsonValue::object();
        ++pos_;  // '{'
        while (true) {
            if (!skipBlank()) return false;
            if (atEnd()) return error("unterminated object");
            if (peek() == '}') {
                ++pos_;
                return true;
            }
            std::string name;
            if (peek() == '"' || (peek() == '\'' && singleQuoted())) {
                if (!parseQuoted(name)) return false;
                if (!skipBlank()) return false;
            } else if (!parseBareName(name)) {
                return false;
            }
            if (peek() != ':') return error("expected ':' after the name \"" + name + "\"");
            ++pos_;
            if (!skipBlank()) return false;
            if (atEnd()) return error("missing value for \"" + name + "\"");
            JsonValue child;
            if (!parseValue(child, depth)) return false;
            // Repeated names are appended without a check, so both members stay in the tree in
            // source order.
            out.add(std::move(name), std::move(child));
            if (!skipSeparator('}')) return false;
        }
    }

    bool parseArray(JsonValue& out, int depth) {
        if (!enter(depth)) return false;
        out = JsonValue::array();
        ++pos_;  // '['
        while (true) {
            if (!skipBlank()) return false;
            if (atEnd()) return error("unterminated array");
            if (peek() == ']') {
                ++pos_;
                return true;
            }
            JsonValue child;
            if (!parseValue(child, depth)) return false;
            out.add(std::move(child));
            if (!skipSeparator(']')) return false;
        }
    }

    // After a member or element: blanks, then one optional comma. The closing bracket itself is
    // left for the caller's loop.
    bool skipSeparator(char close) {
        if (!skipBlank()) return false;
        if (atEnd()) return error(close == '}' ? "unterminated object" : "unterminated array");
        if (peek() == ',') ++pos_;
        return true;
    }

    // Text that begins with an apostrophe is a single-quoted string only when its closing quote is
    // followed by the end of the token; otherwise it is bare text ("'Tis so").
    bool singleQuoted() const {
        std::size_t i = pos_ + 1;
        while (i < text_.size() && text_[i] != '\'') i += text_[i] == '\\' ? 2 : 1;
        if (i >= text_.size()) return false;
        ++i;
        while (i < text_.size() && (text_[i] == ' ' || text_[i] == '\t')) ++i;
        if (i >= text_.size()) return true;
        const char c = text_[i];
        if (c == ',' || c == '}' || c == ']' || c == ':' || c == '\n' || c == '\r') return true;
        return c == '/' && i + 1 < text_.size() && (text_[i + 1] == '/' || text_[i + 1] == '*');
    }

    // Only the quote that opened the string closes it, so the other kind may appear inside
    // unescaped. Raw line breaks are accepted too. An unterminated string is reported at its
    // opening quote, not at the end of the text.
    bool parseQuoted(std::string& out) {
        const char quote = peek();
        const std::size_t start = pos_;
        ++pos_;
        while (true) {
            if (atEnd()) return error("unterminated string", start);
            const char c = peek();
            if (c == quote) {
                ++pos_;
                return true;
            }
            if (c == '\\') {
                if (!parseEscape(out)) return false;
            } else {
                out.push_back(c);
                ++pos_;
            }
        }
    }

    // Appends one decoded character to the output and moves past the escape. Errors point at the
    // backslash, although the position has already moved on.
    bool parseEscape(std::string& out) {
        const std::size_t start = pos_;
        ++pos_;  // backslash
        if (atEnd()) return error("unterminated escape", start);
        const char e = peek();
        ++pos_;
        switch (e) {
            case '"': out.push_back('"'); return true;
            case '\'': out.push_back('\''); return true;
            case '\\': out.push_back('\\'); return true;
            case '/': out.push_back('/'); return true;
            case 'b': out.push_back('\b'); return true;
            case 'f': out.push_back('\f'); return true;
            case 'n': out.push_back('\n'); return true;
            case 'r': out.push_back('\r'); return true;
            case 't': out.push_back('\t'); return true;
            case 'u': {
                auto unit = hex4();
                if (!unit) return error("bad \\u escape", start);
                char32_t cp = *unit;
                if (cp >= 0xD800 && cp <= 0xDBFF && peek() == '\\' && peek(1) == 'u') {
                    const std::size_t save = pos_;
                    pos_ += 2;
                    auto low = hex4();
                    if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
                    } else {
                        pos_ = save;
                    }
                }
                appendUtf8(out, cp);  // a lone surrogate becomes U+FFFD
                return true;
            }
            default: return error(std::string("unknown escape \\") + e, start);
        }
    }

    // Reads exactly four hex digits in either case. The position moves only on success, so a
    // failed read consumes nothing.
    std::optional<char32_t> hex4() {
        if (pos_ + 4 > text_.size()) return std::nullopt;
        char32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[pos_ + i];
            int d;
            if (h >= '0' && h <= '9') d = h - '0';
            else if (h >= 'a' && h <= 'f') d = h - 'a' + 10;
            else if (h >= 'A' && h <= 'F') d = h - 'A' + 10;
            else return std::nullopt;
            v = v * 16 + static_cast<char32_t>(d);
        }
        pos_ += 4;
        return v;
    }

    // Collects bare text up to a stop character (not consumed), processing escapes. Trailing
    // blanks are dropped.
    template <typename Stop>
    bool parseBare(std::string& out, Stop stop) {
        std::size_t keep = 0;  // length without trailing blanks
        while (!atEnd()) {
            const char c = peek();
            if (stop(c) || atComment()) break;
            if (c == '\\') {
                if (!parseEscape(out)) return false;
                // Counting the output as kept right after an escape protects blanks written as
                // escapes: a trailing \t survives, while a plain trailing tab is cut.
                keep = out.size();
                continue;
            }
            out.push_back(c);
            ++pos_;
            if (!isBlank(c)) keep = out.size();
        }
        out.resize(keep);
        return true;
    }

    // Braces and commas do not end a bare name, so "{a}" reads the name "a}" and then fails for
    // want of ':'. An empty bare name is an error, though a quoted empty name is accepted.
    bool parseBareName(std::string& name) {
        const std::size_t start = pos_;
        if (!parseBare(name, [](char c) { return c == ':' || c == '\n' || c == '\r'; })) return false;
        if (name.empty()) return error("expected a name", start);
        return true;
    }

    bool parseBareValue(JsonValue& out) {
        const std::size_t start = pos_;
        std::string text;
        bool escaped = false;
        {
            const std::size_t before = pos_;
            if (!parseBare(text, [](char c) { return c == ',' || c == '}' || c == ']' || c == '\n' || c == '\r'; })) {
                return false;
            }
            escaped = text_.substr(before, pos_ - before).find('\\') != std::string_view::npos;
        }
        if (text.empty()) return error("expected a value", start);
        if (!escaped) {
            if (text == "true") {
                out = JsonValue(true);
                return true;
            }
            if (text == "false") {
                out = JsonValue(false);
                return true;
            }
            if (text == "null") {
                out = JsonValue();
                return true;
            }
            if (numberFrom(text, out)) return true;
        }
        out = JsonValue(std::move(text));
        return true;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Checks the number's shape by hand, then converts it. Returning false means "not a number",
    // and the caller keeps the text as a string.
    static bool numberFrom(const std::string& text, JsonValue& out) {
        std::size_t i = 0;
        if (i < text.size() && text[i] == '-') ++i;
        std::size_t digits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
        bool integral = true;
        if (i < text.size() && text[i] == '.') {
            integral = false;
            ++i;
            while (i < text.size() && isDigit(text[i])) ++i, ++digits;
        }
        // Digits on either side of the point are enough, so ".5" and "5." are numbers, but "-" and
        // "." are not.
        if (digits == 0) return false;
        if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
            integral = false;
            ++i;
            if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
            std::size_t expDigits = 0;
            while (i < text.size() && isDigit(text[i])) ++i, ++expDigits;
            if (expDigits == 0) return false;
        }
        if (i != text.size()) return false;
        const char* begin = text.data();
        const char* end = begin + text.size();
        // An integer beyond 64 bits falls through to the double conversion: 9223372036854775808
        // becomes a Double that still carries its original digits.
        if (integral) {
            std::int64_t l = 0;
            auto r = std::from_chars(begin, end, l);
            if (r.ec == std::errc() && r.ptr == end) {
                out = JsonValue::number(l, text);
                return true;
            }
        }
        double d = 0;
        auto r = std::from_chars(begin, end, d);
        // from_chars leaves its output unchanged when out of range, so the value must be set here.
        // "1e999" gives infinity and "-1e-999" gives -0.0.
        if (r.ec == std::errc::result_out_of_range) {
            // Keep the text; the value saturates like the JVM's parser.
            const bool negative = text[0] == '-';
            const std::size_t e = text.find_first_of("eE");
            const bool tiny = e != std::string::npos && text.find('-', e) != std::string::npos;
            d = tiny ? (negative ? -0.0 : 0.0)
                     : (negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());
        } else if (r.ec != std::errc() || r.ptr != end) {
            return false;
        }
        out = JsonValue::number(d, text);
        return true;
    }

    std::string_view text_;
    int maxDepth_;
    std::size_t pos_ = 0;
    std::string message_;
    std::size_t errorPos_ = 0;
};

}  // namespace

// Gives an empty string when there is no error.
std::string JsonError::describe() const {
    if (message.empty()) return {};
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

JsonParseResult JsonReader::parse(std::string_view text, int maxDepth) { return Parser(text, maxDepth).run(); }

}  // namespace gdx
