/*
 * Turns a JsonValue tree, or a run of streaming calls, into compact JSON text. Both routes end in
 * writeTree for values, and both pass names and strings through quoteName and quoteValue, which
 * choose between bare and quoted form. toText can read its own output back and write it again with
 * more quotes. Streaming calls append to out_ and track open containers in stack_, while
 * namePending_ links a name to the value that must follow it. Each streaming value goes through
 * beforeValue first, which settles commas and refuses misplaced values.
 */
#include "gdx/core/JsonWriter.hpp"

#include "gdx/core/JsonReader.hpp"

#include <cmath>

#include "gdx/core/Log.hpp"

namespace gdx {
namespace {

constexpr const char* kTag = "JsonWriter";

std::string escape(std::string_view text, JsonOutputType type) {
    std::string out;
    out.reserve(text.size() + 2);
    for (char c : text) {
        switch (c) {
            case '\\': out.append("\\\\"); break;
            case '\r': out.append("\\r"); break;
            case '\n': out.append("\\n"); break;
            case '\t': out.append("\\t"); break;
            default:
                if (type == JsonOutputType::Json && static_cast<unsigned char>(c) < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out.append("\\u00");
                    out.push_back(hex[(c >> 4) & 0xF]);
                    out.push_back(hex[c & 0xF]);
                } else {
                    out.push_back(c);
                }
        }
    }
    return out;
}

// Expects text that has been through escape(). Backslashes are already doubled by then, so the one
// put before '"' here can't be confused with one from the text.
std::string quoted(const std::string& escaped) {
    std::string out;
    out.reserve(escaped.size() + 2);
    out.push_back('"');
    for (char c : escaped) {
        if (c == '"') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// True when bare text beginning with an apostrophe would be read back as a single-quoted string:
// its first unescaped closing apostrophe is followed (blanks aside) by the end of the text or by
// what ends a token there (",", "}", "]", ":", a line break or a comment), as the reader decides.
bool readsAsSingleQuoted(std::string_view escaped) {
    if (escaped.empty() || escaped[0] != '\'') return false;
    // A backslash and the character after it are passed as one step, so an escaped apostrophe
    // doesn't close the string. That step can land beyond the end, hence the >= test below. With
    // 'a' the scan stops at index 2, nothing follows, and the result is true; with 'a'b the b
    // follows, and the result is false.
    std::size_t i = 1;
    while (i < escaped.size() && escaped[i] != '\'') i += escaped[i] == '\\' ? 2 : 1;
    if (i >= escaped.size()) return false;
    for (++i; i < escaped.size() && (escaped[i] == ' ' || escaped[i] == '\t'); ++i) {
    }
    if (i >= escaped.size()) return true;
    const char c = escaped[i];
    if (c == ',' || c == '}' || c == ']' || c == ':' || c == '\n' || c == '\r') return true;
    return c == '/' && i + 1 < escaped.size() && (escaped[i + 1] == '/' || escaped[i + 1] == '*');
}

// A bare name or value that begins with an apostrophe can be read as the start of a single-quoted
// string running on into the text after it; quoteApostrophes quotes every such one.
std::string bareSafe(std::string text, std::string_view raw, JsonOutputType type, bool quoteApostrophes, bool& apostrophe) {
    if (!text.empty() && text[0] == '\'') {
        apostrophe = true;
        // Starts again from raw, since text is already escaped and escaping it twice would double
        // its backslashes.
        if (quoteApostrophes) return quoted(escape(raw, type));
    }
    return text;
}

// Appends v to out depth first and never clears out. The name of v itself is not written; a parent
// object writes the names of its children. The apostrophe flag is only ever raised here, so after
// the whole walk it tells whether any bare token began with an apostrophe.
void writeTree(std::string& out, const JsonValue& v, JsonOutputType type, bool quoteApostrophes, bool& apostrophe) {
    switch (v.type()) {
        case JsonValue::Type::Object: {
            out.push_back('{');
            bool first = true;
            for (const JsonValue& c : v.children()) {
                if (!first) out.push_back(',');
                first = false;
                out.append(bareSafe(JsonWriter::quoteName(c.name(), type), c.name(), type, quoteApostrophes, apostrophe));
                out.push_back(':');
                writeTree(out, c, type, quoteApostrophes, apostrophe);
            }
            out.push_back('}');
            break;
        }
        case JsonValue::Type::Array: {
            out.push_back('[');
            bool first = true;
            for (const JsonValue& c : v.children()) {
                if (!first) out.push_back(',');
                first = false;
                writeTree(out, c, type, quoteApostrophes, apostrophe);
            }
            out.push_back(']');
            break;
        }
        case JsonValue::Type::String:
            out.append(bareSafe(JsonWriter::quoteValue(v.stringValue(), type), v.stringValue(), type, quoteApostrophes,
                                apostrophe));
            break;
        case JsonValue::Type::Double:
        case JsonValue::Type::Long:
            // Strict JSON has no literal for NaN or the infinities, so their text goes out as a
            // string. Minimal form writes the same text bare.
            if (type == JsonOutputType::Json && v.isDouble() && !std::isfinite(v.doubleValue())) {
                out.append(quoted(v.numberText()));
            } else {
                out.append(v.numberText());
            }
            break;
        case JsonValue::Type::Boolean: out.append(v.booleanValue() ? "true" : "false"); break;
        case JsonValue::Type::Null: out.append("null"); break;
    }
}

// The same tree, leaves compared by their text (a bare "8" reads back as the number 8, by design).
bool sameText(const JsonValue& a, const JsonValue& b) {
    if (a.name() != b.name() || a.type() != b.type()) {
        // Differing types are accepted only between two non-null leaves with the same name, which
        // lets the string "8" match the number 8. Null must match null, and a container never
        // matches a leaf.
        if (a.name() != b.name() || !a.isValue() || !b.isValue() || a.isNull() || b.isNull()) return false;
    }
    if (!a.isValue()) {
        if (a.size() != b.size()) return false;
        // Children are compared by position, so order counts as well as names and content.
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!sameText(a.children()[i], b.children()[i])) return false;
        }
        return true;
    }
    return a.isNull() || a.asString() == b.asString();
}

}  // namespace

std::string JsonWriter::quoteName(std::string_view name, JsonOutputType type) {
    std::string e = escape(name, type);
    // The empty test has to come first, because back() and front() need at least one character.
    // Most tests look at the raw name, but the apostrophe test takes the escaped form, as that is
    // what the reader will meet. A name such as a:b is quoted, since its colon would otherwise end
    // the name early.
    if (type == JsonOutputType::Minimal && !name.empty() && !contains(name, "//") && !contains(name, "/*") &&
        !contains(name, ":") && name.back() != ' ' && !readsAsSingleQuoted(e)) {
        const char first = name.front();
        if (first != '"' && first != ':' && first != ',' && first != '}' && first != '/' && first != ' ') return e;
    }
    return quoted(e);
}

std::string JsonWriter::quoteValue(std::string_view text, JsonOutputType type) {
    std::string e = escape(text, type);
    // The words true, false and null are quoted so that they stay strings when read back. Digits
    // get no such care: "8" goes out bare. Unlike in a name, a colon inside the text is allowed,
    // so a:b stays bare while a,b is quoted.
    if (type == JsonOutputType::Minimal && !text.empty() && text != "true" && text != "false" && text != "null" &&
        !contains(text, "//") && !contains(text, "/*") && text.back() != ' ' &&
        text.find_first_of(",}]") == std::string_view::npos && !readsAsSingleQuoted(e) &&
        !text.starts_with("\xEF\xBB\xBF")) {  // a leading byte-order mark would be dropped on reading
        const char first = text.front();
        if (first != '"' && first != ':' && first != ',' && first != '{' && first != '[' && first != ']' &&
            first != '/' && first != ' ') {
            return e;
        }
    }
    return quoted(e);
}

// The first pass leaves names and strings that begin with an apostrophe bare where quoteName and
// quoteValue allow it. The cost of parsing the result is paid only if such a token was written,
// which can't happen in strict JSON because everything there starts with '"'.
std::string JsonWriter::toText(const JsonValue& value, JsonOutputType type) {
    std::string out;
    bool apostrophe = false;
    writeTree(out, value, type, false, apostrophe);
    if (apostrophe) {
        // Check that the text reads back as written; when an apostrophe joins two tokens, quote them.
        const JsonParseResult back = JsonReader::parse(out);
        if (!back.ok() || !sameText(back.value, value)) {
            // writeTree appends, so the first attempt must be removed before the second pass.
            out.clear();
            writeTree(out, value, type, true, apostrophe);
        }
    }
    return out;
}

// Gate for every streaming value: returns false, with nothing written, when a value may not stand
// here. On true the caller must write the value at once, since the comma or the pending name has
// already been used up.
bool JsonWriter::beforeValue() {
    if (stack_.empty()) {
        if (!out_.empty()) {
            Log::error(kTag, "a second top-level value is ignored");
            return false;
        }
        return true;
    }
    Level& top = stack_.back();
    if (top.isObject) {
        if (!namePending_) {
            Log::error(kTag, "a value inside an object needs a name; ignored");
            return false;
        }
        // No comma is needed here, because name() wrote it ahead of the name.
        namePending_ = false;
        return true;
    }
    // Array elements have no name() call before them, so their comma is written here, for all but
    // the first.
    if (top.hasMembers) out_.push_back(',');
    top.hasMembers = true;
    return true;
}

JsonWriter& JsonWriter::name(std::string_view name) {
    if (stack_.empty() || !stack_.back().isObject) {
        Log::error(kTag, "a name outside an object is ignored");
        return *this;
    }
    // Fills in the missing value so the text stays well formed: name("a") followed by name("b")
    // gives a:null,b: in minimal form.
    if (namePending_) {
        Log::error(kTag, "a name without a value gets null");
        out_.append("null");
        namePending_ = false;
    }
    Level& top = stack_.back();
    if (top.hasMembers) out_.push_back(',');
    top.hasMembers = true;
    out_.append(quoteName(name, type_));
    out_.push_back(':');
    namePending_ = true;
    return *this;
}

JsonWriter& JsonWriter::object() {
    if (!beforeValue()) return *this;
    out_.push_back('{');
    // Pushed after beforeValue has updated the parent level, so the comma state of the parent is
    // already right when pop() returns to it.
    stack_.push_back({true, false});
    return *this;
}

JsonWriter& JsonWriter::object(std::string_view n) { return name(n).object(); }

JsonWriter& JsonWriter::array() {
    if (!beforeValue()) return *this;
    out_.push_back('[');
    stack_.push_back({false, false});
    return *this;
}

JsonWriter& JsonWriter::array(std::string_view n) { return name(n).array(); }

// Writes a complete tree in one step without touching stack_, so no pop() is needed for containers
// inside v. Any name v carries is ignored; inside an object the name comes from name().
JsonWriter& JsonWriter::value(const JsonValue& v) {
    if (!beforeValue()) return *this;
    bool apostrophe = false;
    writeTree(out_, v, type_, false, apostrophe);
    return *this;
}

JsonWriter& JsonWriter::pop() {
    if (stack_.empty()) {
        Log::error(kTag, "pop with nothing open is ignored");
        return *this;
    }
    // A name still waiting for its value gets null, so closing right after name("a") gives
    // {a:null} in minimal form.
    if (namePending_) {
        out_.append("null");
        namePending_ = false;
    }
    out_.push_back(stack_.back().isObject ? '}' : ']');
    stack_.pop_back();
    return *this;
}

// Ends because pop() removes one level whenever the stack isn't empty.
JsonWriter& JsonWriter::close() {
    while (!stack_.empty()) pop();
    return *this;
}

}  // namespace gdx
