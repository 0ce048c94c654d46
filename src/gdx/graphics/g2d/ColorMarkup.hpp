#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "gdx/core/Color.hpp"

namespace gdx {

// One colour tag of text mark-up, read at an opening bracket:
//   "[#RRGGBB]", "[#RRGGBBAA]", "[RED]" (a named colour)  push a colour;
//   "[]"                                                  returns to the previous colour;
//   "[["                                                  is a literal "[".
// Anything else that starts with "[" (an unknown name, bad hexadecimal digits, no closing bracket)
// is not mark-up: the bracket is ordinary text.
struct ColorMarkup {
    enum class Kind { Push, Pop, LiteralBracket, NotMarkup };

    Kind kind = Kind::NotMarkup;
    Color color;        // for Push
    size_t length = 0;  // bytes the tag takes (1 for NotMarkup: the bracket alone)

    // Reads the tag that starts at text[at] (which should be '[').
    static ColorMarkup read(std::string_view text, size_t at);

    // The text as it reads with its colour tags removed ("[[" becomes "[").
    static std::string strip(std::string_view text);
};

}  // namespace gdx
