#pragma once

// Writes JSON text, in the minimal form the game's files use or as strict JSON. No white space is
// written between tokens in either form.
//
//   JsonWriter::toText(tree)                           minimal form (default)
//   JsonWriter::toText(tree, JsonOutputType::Json)     strict JSON: every name and string quoted
//
//   Streaming:  JsonWriter w;  w.object().name("a").value(1).array("list").value("x").pop().pop();
//               w.text() == "{a:1,list:[x]}"
//   Misuse (a value without a name inside an object, pop with nothing open) is logged and ignored.
//
// Minimal form:
//   - escapes in names and strings alike: '\' -> "\\", CR -> "\r", LF -> "\n", TAB -> "\t";
//     inside quotes '"' -> "\"";
//   - a name is bare unless it is empty, begins with '"', ':', ',', '}', '/' or a space, ends with
//     a space, or contains ':', "//" or "/*";
//   - a string is bare unless it is empty, "true", "false" or "null", begins with '"', ':', ',',
//     '{', '[', ']', '/' or a space, ends with a space, or contains ',', '}', ']', "//" or "/*";
//   - names and strings that begin with an apostrophe the reader would take for a single-quoted
//     string ("'a'") are quoted as well;
//   - numbers are written with their text (JsonValue::numberText), booleans true/false, null.
// Strict JSON additionally escapes other control characters as \u00XX and writes NaN and the
// infinities as strings.

#include <string>
#include <string_view>
#include <vector>

#include "gdx/core/JsonValue.hpp"

namespace gdx {

enum class JsonOutputType { Minimal, Json };

class JsonWriter {
public:
    explicit JsonWriter(JsonOutputType type = JsonOutputType::Minimal) : type_(type) {}

    static std::string toText(const JsonValue& value, JsonOutputType type = JsonOutputType::Minimal);
    static std::string quoteName(std::string_view name, JsonOutputType type = JsonOutputType::Minimal);
    static std::string quoteValue(std::string_view text, JsonOutputType type = JsonOutputType::Minimal);

    JsonWriter& object();
    JsonWriter& object(std::string_view name);
    JsonWriter& array();
    JsonWriter& array(std::string_view name);
    JsonWriter& name(std::string_view name);
    // Writes a whole value (a string, number, boolean, null or a complete tree).
    JsonWriter& value(const JsonValue& value);
    // Closes the innermost open object or array.
    JsonWriter& pop();
    // Closes everything still open.
    JsonWriter& close();

    const std::string& text() const { return out_; }
    JsonOutputType outputType() const { return type_; }

private:
    bool beforeValue();
    JsonOutputType type_;
    std::string out_;
    struct Level {
        bool isObject;
        bool hasMembers;
    };
    std::vector<Level> stack_;
    bool namePending_ = false;
};

}  // namespace gdx
