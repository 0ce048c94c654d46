/*
 * Converts between UTF-8 bytes and code points. Decoding picks the sequence length from the lead
 * byte, gathers six bits from each continuation byte, then checks the result; pos moves past the
 * whole sequence only on success. The whole-text conversion repeats that step until pos reaches
 * the end.
 */
#include "gdx/core/Utf8.hpp"

namespace gdx {

// The caller must keep pos below text.size(), since the lead byte is read unchecked.
bool decodeUtf8(std::string_view text, std::size_t& pos, char32_t& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        out = lead;
        ++pos;
        return true;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        // Stray continuation bytes (0x80 to 0xBF) and leads from 0xF8 up end here.
        out = lead;
        ++pos;
        return false;
    }
    // pos + extra indexes the last byte needed: a three-byte lead at 0 in a two-byte text gives 2
    // >= 2, truncated.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        out = lead;
        ++pos;
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            out = lead;
            ++pos;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 yields 0, below 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        out = lead;
        ++pos;
        return false;
    }
    out = cp;
    pos += static_cast<std::size_t>(extra) + 1;
    return true;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::vector<char32_t> utf8ToCodePoints(std::string_view text) {
    std::vector<char32_t> out;
    // Each code point consumes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        // The result can be ignored because cp is set on failure too.
        decodeUtf8(text, pos, cp);
        out.push_back(cp);
    }
    return out;
}

}  // namespace gdx
