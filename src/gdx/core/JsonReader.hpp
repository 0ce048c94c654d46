#pragma once

// Reads JSON text into a JsonValue tree. Accepts strict JSON and the relaxed form the game's files
// use: bare (unquoted) names and values, optional commas between members and elements (a trailing
// comma is fine), "//" and "/* */" comments, strings in double or single quotes.
//
//   JsonParseResult r = JsonReader::parse(text);         // never throws, never crashes
//   if (!r.ok()) log(r.error.describe());                // "line 3, column 7: expected ':' ..."
//   const JsonValue& root = r.value;
//
// Bare text: a bare name runs to the next ':'; a bare value runs to the next ',', '}', ']', line
// break or comment, with surrounding blanks dropped. Backslash escapes work in bare text as in
// quoted text. A bare value is true, false, null, a number (-?digits[.digits][e[+-]digits], kept
// with its text so it writes back the same) or else a string. Quoted values are always strings.
// Text with nothing but blanks and comments reads as a null value with r.empty set.
// Nesting deeper than maxDepth (default 512) is an error, not a stack overflow.

#include <cstddef>
#include <string>
#include <string_view>

#include "gdx/core/JsonValue.hpp"

namespace gdx {

struct JsonError {
    std::string message;  // empty when there is no error
    int line = 0;         // 1-based
    int column = 0;       // 1-based, counted in bytes
    std::size_t offset = 0;

    std::string describe() const;
};

struct JsonParseResult {
    JsonValue value;
    JsonError error;
    bool empty = false;  // the text held no value at all
    bool ok() const { return error.message.empty(); }
};

class JsonReader {
public:
    static constexpr int kDefaultMaxDepth = 512;
    static JsonParseResult parse(std::string_view text, int maxDepth = kDefaultMaxDepth);
};

}  // namespace gdx
