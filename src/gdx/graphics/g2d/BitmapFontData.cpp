/*
 * Reads the text form of a BMFont file into glyphs, kerning pairs and page names, then derives the
 * font's vertical metrics. Control runs from read, which loads the file, through parse to a
 * FontParser, which splits the text into lines, has tokenize cut each into a tag and pairs, and
 * passes them to the handler for that tag. The handlers fill one shared BitmapFontData, and the
 * first error ends the parse with a line number. The common line must come before pages and
 * glyphs, and computeMetrics runs last because it needs the complete glyph set.
 */
#include "gdx/graphics/g2d/BitmapFontData.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace gdx {

namespace {

// Puts the first code point in the high 32 bits, so order matters: 'A' then 'V' gives
// 0x0000004100000056, and 'V' then 'A' is a different key.
std::uint64_t pairKey(char32_t a, char32_t b) {
    return (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint64_t>(b);
}

// Both views point into the text being parsed, so anything kept longer must be copied into a
// string.
struct Pair {
    std::string_view key;
    std::string_view value;
};

// "tag key=value key="quoted value" ..." into the tag and its pairs.
std::string_view tokenize(std::string_view line, std::vector<Pair>& pairs) {
    pairs.clear();
    size_t i = 0;
    // Control characters count as spaces, which also swallows the '\r' of Windows line ends. The
    // unsigned cast keeps the bytes of UTF-8 text, 0x80 and up, from comparing as negative and
    // being taken for spaces.
    auto skipSpace = [&] {
        while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') ++i;
    };
    skipSpace();
    const size_t tagStart = i;
    while (i < line.size() && static_cast<unsigned char>(line[i]) > ' ') ++i;
    const std::string_view tag = line.substr(tagStart, i - tagStart);
    while (true) {
        skipSpace();
        if (i >= line.size()) break;
        const size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && static_cast<unsigned char>(line[i]) > ' ') ++i;
        const std::string_view key = line.substr(keyStart, i - keyStart);
        std::string_view value;
        // A key without '=' is kept with an empty value. For example, file="a b.png" gives the key
        // file and the value a b.png, without the quotes.
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                const size_t close = line.find('"', i + 1);
                // A quote that is never closed takes the rest of the line as its value.
                const size_t end = close == std::string_view::npos ? line.size() : close;
                value = line.substr(i + 1, end - i - 1);
                i = close == std::string_view::npos ? line.size() : close + 1;
            } else {
                const size_t valueStart = i;
                while (i < line.size() && static_cast<unsigned char>(line[i]) > ' ') ++i;
                value = line.substr(valueStart, i - valueStart);
            }
        }
        pairs.push_back({key, value});
    }
    return tag;
}

// Parses one file. The result is moved out at the end of run, so a parser serves for a single run,
// and the text and folder it views must stay alive until then.
class FontParser {
public:
    FontParser(std::string_view fontDir, std::string* error) : fontDir_(fontDir), error_(error) {}

    std::optional<BitmapFontData> run(std::string_view text) {
        // A UTF-8 byte order mark would otherwise become part of the first tag, and that line
        // would be ignored as unknown.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        int lineNumber = 0;
        size_t start = 0;
        bool sawCommon = false;
        std::vector<Pair> pairs;
        // The test is <= so that a last line without '\n' is handled, and an empty text still
        // counts as one empty line. After the last line start is size + 1, which ends the loop.
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            start = end + 1;
            ++lineNumber;
            line_ = lineNumber;
            const std::string_view tag = tokenize(line, pairs);
            if (tag.empty()) continue;
            if (tag == "info") {
                if (!info(pairs)) return std::nullopt;
            } else if (tag == "common") {
                if (!common(pairs)) return std::nullopt;
                sawCommon = true;
            } else if (tag == "page") {
                // The common line sets the page lists afresh, so a page read earlier could be
                // wiped.
                if (!sawCommon) { fail("page before the common line"); return std::nullopt; }
                if (!page(pairs)) return std::nullopt;
            } else if (tag == "char") {
                // Glyphs need the base and the page size from the common line, for their vertical
                // offset and their bounds check.
                if (!sawCommon) { fail("char before the common line"); return std::nullopt; }
                if (!glyph(pairs)) return std::nullopt;
            } else if (tag == "kerning") {
                if (!kerning(pairs)) return std::nullopt;
            }
            // "chars", "kernings" (counts) and anything else are not needed.
        }
        if (!sawCommon) {
            line_ = lineNumber;
            fail("no common line");
            return std::nullopt;
        }
        // Checked only at the end because page lines may come in any order. With pages=2 and only
        // page 0 described, this reports page 1.
        for (size_t p = 0; p < data_.pageFiles.size(); ++p)
            if (data_.pageFiles[p].empty()) {
                line_ = lineNumber;
                fail("page " + std::to_string(p) + " has no file");
                return std::nullopt;
            }
        data_.computeMetrics();
        return std::move(data_);
    }

private:
    // Returns false so that a handler can report and give up in one statement. The message is
    // dropped when the caller passed no error string.
    bool fail(const std::string& message) {
        if (error_) *error_ = "line " + std::to_string(line_) + ": " + message;
        return false;
    }

    bool number(const Pair& pair, int& out) {
        const char* first = pair.value.data();
        const char* last = first + pair.value.size();
        int v = 0;
        auto result = std::from_chars(first, last, v);
        // The whole value must be consumed: "-3" passes, while "12px", "+5", an empty value and a
        // number too large for int are refused. out is written only on success.
        if (pair.value.empty() || result.ec != std::errc() || result.ptr != last) {
            return fail("'" + std::string(pair.key) + "' is not a whole number: '" + std::string(pair.value) + "'");
        }
        out = v;
        return true;
    }

    bool info(const std::vector<Pair>& pairs) {
        for (const Pair& p : pairs) {
            if (p.key == "face") {
                data_.face = std::string(p.value);
            } else if (p.key == "size") {
                if (!number(p, data_.size)) return false;
            } else if (p.key == "padding") {
                int pad[4] = {0, 0, 0, 0};
                std::string_view rest = p.value;
                for (int k = 0; k < 4; ++k) {
                    const size_t comma = rest.find(',');
                    // A comma must follow each of the first three values and none may follow the
                    // fourth, so "1,2,3" fails at k = 2 and "1,2,3,4,5" at k = 3.
                    if ((comma == std::string_view::npos) != (k == 3)) {
                        return fail("'padding' expects 4 values");
                    }
                    if (!number({p.key, rest.substr(0, comma)}, pad[k])) return false;
                    if (comma != std::string_view::npos) rest = rest.substr(comma + 1);
                }
                // The file's order is top, right, bottom, left.
                data_.padTop = pad[0];
                data_.padRight = pad[1];
                data_.padBottom = pad[2];
                data_.padLeft = pad[3];
            }
        }
        return true;
    }

    bool common(const std::vector<Pair>& pairs) {
        bool hasLineHeight = false;
        for (const Pair& p : pairs) {
            int v = 0;
            if (p.key == "lineHeight") {
                if (!number(p, v)) return false;
                if (v <= 0) return (fail("'lineHeight' must be positive"));
                data_.lineHeight = static_cast<float>(v);
                hasLineHeight = true;
            } else if (p.key == "base") {
                if (!number(p, v)) return false;
                data_.base = static_cast<float>(v);
            } else if (p.key == "scaleW") {
                if (!number(p, data_.scaleW)) return false;
            } else if (p.key == "scaleH") {
                if (!number(p, data_.scaleH)) return false;
            } else if (p.key == "pages") {
                if (!number(p, v)) return false;
                // The limit keeps a bad count from allocating huge page lists.
                if (v < 0 || v > 1024) return (fail("bad page count"));
                // Empty names mark pages still to be described; run refuses the font if one is
                // left.
                data_.pageFiles.assign(static_cast<size_t>(v), std::string());
                data_.imagePaths.assign(static_cast<size_t>(v), std::string());
            }
        }
        if (!hasLineHeight) return (fail("common line without lineHeight"));
        // Zero is let through, and glyph then skips the bounds check for that direction.
        if (data_.scaleW < 0 || data_.scaleH < 0) return (fail("negative page size"));
        return true;
    }

    bool page(const std::vector<Pair>& pairs) {
        int id = -1;
        std::string_view file;
        for (const Pair& p : pairs) {
            if (p.key == "id") {
                if (!number(p, id)) return false;
            } else if (p.key == "file") {
                file = p.value;
            }
        }
        if (id < 0) return (fail("page without an id"));
        if (static_cast<size_t>(id) >= data_.pageFiles.size()) {
            // Some writers leave the page count out; grow to fit.
            if (id > 1024) return (fail("page id out of range"));
            // Both lists grow together, since they share the page id as index. Ids skipped on the
            // way stay empty and are caught at the end of run if no page line fills them.
            data_.pageFiles.resize(static_cast<size_t>(id) + 1);
            data_.imagePaths.resize(static_cast<size_t>(id) + 1);
        }
        if (file.empty()) return (fail("page without a file"));
        data_.pageFiles[static_cast<size_t>(id)] = std::string(file);
        data_.imagePaths[static_cast<size_t>(id)] =
            fontDir_.empty() ? std::string(file) : std::string(fontDir_) + "/" + std::string(file);
        return true;
    }

    bool glyph(const std::vector<Pair>& pairs) {
        int id = -1, x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, xa = 0, pg = 0;
        bool hasId = false;
        for (const Pair& p : pairs) {
            // Picks the variable the value belongs to. Keys not listed here leave it null and are
            // ignored without checking their value.
            int* target = nullptr;
            if (p.key == "id") { target = &id; hasId = true; }
            else if (p.key == "x") target = &x;
            else if (p.key == "y") target = &y;
            else if (p.key == "width") target = &w;
            else if (p.key == "height") target = &h;
            else if (p.key == "xoffset") target = &xo;
            else if (p.key == "yoffset") target = &yo;
            else if (p.key == "xadvance") target = &xa;
            else if (p.key == "page") target = &pg;
            if (target && !number(p, *target)) return false;
        }
        if (!hasId) return (fail("char without an id"));
        if (id < 0 || id > 0x10FFFF) return true;  // not a code point (some writers list a missing-glyph entry)
        if (w < 0 || h < 0) return (fail("char " + std::to_string(id) + " has a negative size"));
        // Page 0 is accepted even when no page is known yet, which covers files that give no page
        // count and list glyphs first.
        if (pg < 0 || static_cast<size_t>(pg) >= std::max<size_t>(1, data_.pageFiles.size()))
            return (fail("char " + std::to_string(id) + " on a page that does not exist"));
        // The sums are made in long long because x + w could overflow an int with large values
        // from the file.
        if (x < 0 || y < 0 || (data_.scaleW > 0 && static_cast<long long>(x) + w > data_.scaleW) ||
            (data_.scaleH > 0 && static_cast<long long>(y) + h > data_.scaleH))
            return (fail("char " + std::to_string(id) + " lies outside its page"));
        BitmapFontData::Glyph g;
        g.id = static_cast<char32_t>(id);
        g.srcX = x;
        g.srcY = y;
        g.width = w;
        g.height = h;
        g.xoffset = xo;
        // The file measures down from the top of the line to the image's top edge.
        const long long up = static_cast<long long>(data_.base) - yo - h;
        // With base 26, yoffset 6 and height 20 the image's bottom edge is at 0, on the baseline;
        // with yoffset 12 it is at -6, below it. The clamp makes sure the result fits an int.
        g.yoffset = static_cast<int>(std::clamp<long long>(up, -(1 << 24), 1 << 24));
        g.xadvance = xa;
        g.page = pg;
        // A repeated id replaces the earlier glyph.
        data_.glyphs[g.id] = g;
        return true;
    }

    bool kerning(const std::vector<Pair>& pairs) {
        int first = -1, second = -1, amount = 0;
        for (const Pair& p : pairs) {
            if (p.key == "first") {
                if (!number(p, first)) return false;
            } else if (p.key == "second") {
                if (!number(p, second)) return false;
            } else if (p.key == "amount") {
                if (!number(p, amount)) return false;
            }
        }
        // A missing or negative code point drops the pair without failing the file.
        if (first < 0 || second < 0) return true;  // nothing to pair
        data_.setKerning(static_cast<char32_t>(first), static_cast<char32_t>(second), amount);
        return true;
    }

    std::string_view fontDir_;
    std::string* error_;
    int line_ = 0;
    BitmapFontData data_;
};

}  // namespace

const BitmapFontData::Glyph* BitmapFontData::getGlyph(char32_t codePoint) const {
    auto it = glyphs.find(codePoint);
    return it == glyphs.end() ? nullptr : &it->second;
}

BitmapFontData::Glyph* BitmapFontData::getGlyph(char32_t codePoint) {
    auto it = glyphs.find(codePoint);
    return it == glyphs.end() ? nullptr : &it->second;
}

int BitmapFontData::getKerning(char32_t first, char32_t second) const {
    // Spares fonts without kerning the lookup for every pair of letters.
    if (kernings_.empty()) return 0;
    auto it = kernings_.find(pairKey(first, second));
    return it == kernings_.end() ? 0 : it->second;
}

void BitmapFontData::setKerning(char32_t first, char32_t second, int amount) {
    kernings_[pairKey(first, second)] = amount;
}

// Derives the metrics from the glyph images in font units, before scaling. The order matters: the
// capital height is settled first, since the ascent is measured from it and the x-height falls
// back to it.
void BitmapFontData::computeMetrics() {
    if (!getGlyph(U' ')) {
        // A font without a space still separates words: as wide as 'l', else a quarter line.
        Glyph space;
        space.id = U' ';
        const Glyph* l = getGlyph(U'l');
        // A line height of 30 gives 7, and the minimum of 1 keeps the space from vanishing in tiny
        // fonts.
        space.xadvance = l ? l->xadvance : std::max(1, static_cast<int>(lineHeight / 4));
        glyphs[U' '] = space;
    }
    const float padY = static_cast<float>(padTop + padBottom);
    capHeight = 0;
    // The first letter in this order that has an image decides. An image height of 24 with 2 units
    // of padding above and below gives a capital height of 20.
    for (char32_t c : std::u32string_view(U"MNBDCEFKAGHIJLOPRSTUVWXZ")) {
        const Glyph* g = getGlyph(c);
        if (g && g->height > 0) {
            capHeight = static_cast<float>(g->height) - padY;
            break;
        }
    }
    // Starting from 0 means top is never below the baseline and bottom never above it, so the
    // descent is zero or negative.
    float top = 0, bottom = 0, tallest = 0;
    for (const auto& [id, g] : glyphs) {
        if (g.width <= 0 || g.height <= 0) continue;
        top = std::max(top, static_cast<float>(g.yoffset + g.height - padTop));
        bottom = std::min(bottom, static_cast<float>(g.yoffset + padBottom));
        tallest = std::max(tallest, static_cast<float>(g.height) - padY);
    }
    // Covers fonts without any of those capitals, such as one with digits only, and padding that
    // eats up the whole letter.
    if (capHeight <= 0) capHeight = tallest;
    // The ascent is only what rises above the capitals: a top of 25 with a capital height of 20
    // gives 5.
    ascent = std::max(0.0f, top - capHeight);
    descent = bottom;
    xHeight = capHeight;
    // Same search as for the capitals, over small letters without ascenders or descenders.
    for (char32_t c : std::u32string_view(U"xeaonsruvwz")) {
        const Glyph* g = getGlyph(c);
        if (g && g->height > 0) {
            xHeight = static_cast<float>(g->height) - padY;
            break;
        }
    }
}

std::optional<BitmapFontData> BitmapFontData::parse(std::string_view text, std::string_view fontDir,
                                                    std::string* error) {
    return FontParser(fontDir, error).run(text);
}

std::optional<BitmapFontData> BitmapFontData::read(const std::string& fntPath, std::string* error) {
    // Binary mode hands over the bytes unchanged; tokenize deals with '\r' itself.
    std::ifstream in(fntPath, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + fntPath;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const size_t slash = fntPath.find_last_of('/');
    // "fonts/a.fnt" gives "fonts", and a bare file name gives an empty folder, in which case page
    // names are used as they are.
    const std::string dir = slash == std::string::npos ? std::string() : fntPath.substr(0, slash);
    std::string message;
    // The text is a temporary that dies after this call, which works because the parsed data holds
    // its own copies of the strings.
    auto data = parse(text.str(), dir, &message);
    if (!data && error) *error = fntPath + ": " + message;
    return data;
}

}  // namespace gdx
