#pragma once

// UTF-8 helpers.
//   decodeUtf8(text, pos, out)  reads one code point at text[pos] and advances pos; a malformed or
//                               truncated sequence yields false, with the single byte in out and
//                               pos advanced by one, so a loop always makes progress.
//   appendUtf8(out, cp)         appends cp encoded (surrogates and values above 0x10FFFF become
//                               U+FFFD).
//   utf8ToCodePoints(text)      the whole text decoded (malformed bytes kept as their byte value).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gdx {

bool decodeUtf8(std::string_view text, std::size_t& pos, char32_t& out);
void appendUtf8(std::string& out, char32_t cp);
std::vector<char32_t> utf8ToCodePoints(std::string_view text);

}  // namespace gdx
