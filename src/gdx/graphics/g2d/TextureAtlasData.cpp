/*
 * Parses the text of an atlas file into pages and regions. The text is cut into trimmed, numbered
 * lines; Parser::run() then walks them with one index that readPage() and readRegion() move
 * forward, each stopping on the first line that is not its own. A blank line ends a page, and the
 * next non-blank line names a new one. Lines and fields are views into the text, which must
 * outlive the parse, while the result holds its own strings. The first fault stops everything:
 * helpers return false, and the caller gets nullopt instead of partial data.
 */
#include "gdx/graphics/g2d/TextureAtlasData.hpp"

#include <charconv>
#include <fstream>
#include <sstream>

namespace gdx {

namespace {

// Strips every byte up to and including the space, so the carriage return of a Windows line ending
// goes too. Callers test the cast to unsigned char here to keep UTF-8 bytes, which may be negative
// as plain char, out of that range.
std::string_view trim(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

struct Line {
    int number;
    std::string_view text;  // trimmed
};

std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    size_t start = 0;
    // The test is <= so that the text after the last newline counts as a line even when empty:
    // "a\n" gives "a" and "", and an empty text gives one blank line. Blank lines are kept, since
    // they separate pages and keep the numbers in step with the file.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back({number++, trim(text.substr(start, end - start))});
        start = end + 1;
    }
    return lines;
}

struct Field {
    std::string_view key;
    std::vector<std::string_view> values;
};

// "key: a, b, c" (a line without a colon is not a field).
std::optional<Field> splitField(std::string_view line) {
    // Only the first colon splits, so later ones stay in the values.
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    Field field{trim(line.substr(0, colon)), {}};
    std::string_view rest = line.substr(colon + 1);
    while (true) {
        const size_t comma = rest.find(',');
        // A value is pushed before the loop can end, so values holds at least one entry, if only
        // an empty one. The callers' use of values.front() relies on this.
        field.values.push_back(trim(rest.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    return field;
}

class Parser {
public:
    Parser(std::string_view imagesDir, std::string* error) : imagesDir_(imagesDir), error_(error) {}

    std::optional<TextureAtlasData> run(std::string_view text) {
        const std::vector<Line> lines = splitLines(text);
        size_t i = 0;
        bool inPage = false;
        while (i < lines.size()) {
            const Line& line = lines[i];
            // The read methods leave a blank line unconsumed, so it is handled here. Text with no
            // other lines gives an empty result, not an error.
            if (line.text.empty()) {
                inPage = false;
                ++i;
                continue;
            }
            if (!inPage) {
                // Both read methods step past their name line before anything else, so each pass
                // makes progress.
                if (!readPage(lines, i)) return std::nullopt;
                inPage = true;
            } else {
                if (!readRegion(lines, i)) return std::nullopt;
            }
        }
        // Moves the result out, so a Parser serves for one run only.
        return std::move(data_);
    }

private:
    // The return value is false in every case, which lets callers report and leave in one
    // statement.
    bool fail(int line, const std::string& message) {
        if (error_) *error_ = "line " + std::to_string(line) + ": " + message;
        return false;
    }

    bool toInt(int line, std::string_view key, std::string_view text, int& out) {
        int value = 0;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        // from_chars does not accept a leading plus sign, so it is stepped over: "+5" reads as 5.
        if (!text.empty() && text.front() == '+') ++first;
        auto result = std::from_chars(first, last, value);
        // The whole text must be used up, so "12px" is refused, as are an empty value and a number
        // too large for int. out is written only on success.
        if (text.empty() || result.ec != std::errc() || result.ptr != last)
            return fail(line, "'" + std::string(key) + "' expects whole numbers, found '" + std::string(text) + "'");
        out = value;
        return true;
    }

    bool ints(int line, const Field& field, size_t count, std::vector<int>& out) {
        // A count of 0 means that a list of any length will do.
        if (count != 0 && field.values.size() != count)
            return fail(line, "'" + std::string(field.key) + "' expects " + std::to_string(count) + " values, found " +
                                  std::to_string(field.values.size()));
        out.clear();
        for (std::string_view v : field.values) {
            int n = 0;
            if (!toInt(line, field.key, v, n)) return false;
            out.push_back(n);
        }
        return true;
    }

    bool filter(int line, std::string_view name, Texture::Filter& out) {
        struct Entry {
            std::string_view name;
            Texture::Filter filter;
        };
        static constexpr Entry table[] = {
            {"Nearest", Texture::Filter::Nearest},
            {"Linear", Texture::Filter::Linear},
            {"MipMap", Texture::Filter::MipMap},
            {"MipMapNearestNearest", Texture::Filter::MipMapNearestNearest},
            {"MipMapLinearNearest", Texture::Filter::MipMapLinearNearest},
            {"MipMapNearestLinear", Texture::Filter::MipMapNearestLinear},
            {"MipMapLinearLinear", Texture::Filter::MipMapLinearLinear},
        };
        // Names must match exactly, including case.
        for (const Entry& e : table)
            if (e.name == name) {
                out = e.filter;
                return true;
            }
        return fail(line, "unknown filter '" + std::string(name) + "'");
    }

    // Catches region fields that stand before any region name, which readPage() would otherwise
    // skip as unknown page keys. The list has to match the keys readRegion() handles. "size" is
    // valid in both places, and readPage() tests for it earlier.
    static bool isRegionKey(std::string_view key) {
        static constexpr std::string_view keys[] = {"xy", "size", "bounds", "offset", "orig", "offsets",
                                                    "rotate", "index", "split", "pad"};
        for (std::string_view k : keys)
            if (k == key) return true;
        return false;
    }

    bool readPage(const std::vector<Line>& lines, size_t& i) {
        TextureAtlasData::Page page;
        // The line is taken whole, without a field split, so a colon in the file name does no
        // harm.
        page.fileName = std::string(lines[i].text);
        page.path = imagesDir_.empty() ? page.fileName : std::string(imagesDir_) + "/" + page.fileName;
        ++i;
        for (; i < lines.size(); ++i) {
            const Line& line = lines[i];
            if (line.text.empty()) break;
            auto field = splitField(line.text);
            // i stays on this line, so run() passes it to readRegion() as the name.
            if (!field) break;  // a region name
            std::vector<int> numbers;
            if (field->key == "size") {
                if (!ints(line.number, *field, 2, numbers)) return false;
                if (numbers[0] < 0 || numbers[1] < 0) return fail(line.number, "negative page size");
                page.width = numbers[0];
                page.height = numbers[1];
            } else if (field->key == "format") {
                page.format = std::string(field->values.front());
            } else if (field->key == "filter") {
                if (field->values.size() != 2) return fail(line.number, "'filter' expects 2 values");
                if (!filter(line.number, field->values[0], page.minFilter)) return false;
                if (!filter(line.number, field->values[1], page.magFilter)) return false;
            } else if (field->key == "repeat") {
                const std::string_view v = field->values.front();
                if (v != "x" && v != "y" && v != "xy" && v != "none")
                    return fail(line.number, "unknown repeat '" + std::string(v) + "'");
                // "none" contains neither letter and leaves both wraps as they are; "xy" sets both
                // to Repeat.
                if (v.find('x') != std::string_view::npos) page.uWrap = Texture::Wrap::Repeat;
                if (v.find('y') != std::string_view::npos) page.vWrap = Texture::Wrap::Repeat;
            } else if (field->key == "pma") {
                const std::string_view v = field->values.front();
                if (v != "true" && v != "false") return fail(line.number, "'pma' expects true or false");
                page.pma = v == "true";
            } else if (isRegionKey(field->key)) {
                return fail(line.number, "region field '" + std::string(field->key) + "' before any region name");
            }
            // Other page keys are not used by us and are skipped.
        }
        data_.pages.push_back(std::move(page));
        return true;
    }

    bool readRegion(const std::vector<Line>& lines, size_t& i) {
        // Kept because i has moved on by the time the checks after the loop report their faults.
        const int nameLine = lines[i].number;
        TextureAtlasData::Region region;
        // run() calls this only after a page has been read, so the list is not empty and the index
        // is at least 0.
        region.page = static_cast<int>(data_.pages.size()) - 1;
        region.name = std::string(lines[i].text);
        ++i;
        for (; i < lines.size(); ++i) {
            const Line& line = lines[i];
            if (line.text.empty()) break;
            auto field = splitField(line.text);
            if (!field) break;  // the next region
            std::vector<int> n;
            const std::string_view key = field->key;
            if (key == "xy") {
                if (!ints(line.number, *field, 2, n)) return false;
                region.left = n[0];
                region.top = n[1];
            } else if (key == "size") {
                if (!ints(line.number, *field, 2, n)) return false;
                region.width = n[0];
                region.height = n[1];
            } else if (key == "bounds") {
                if (!ints(line.number, *field, 4, n)) return false;
                region.left = n[0];
                region.top = n[1];
                region.width = n[2];
                region.height = n[3];
            } else if (key == "offset") {
                if (!ints(line.number, *field, 2, n)) return false;
                region.offsetX = static_cast<float>(n[0]);
                region.offsetY = static_cast<float>(n[1]);
            } else if (key == "orig") {
                if (!ints(line.number, *field, 2, n)) return false;
                region.originalWidth = n[0];
                region.originalHeight = n[1];
            } else if (key == "offsets") {
                if (!ints(line.number, *field, 4, n)) return false;
                region.offsetX = static_cast<float>(n[0]);
                region.offsetY = static_cast<float>(n[1]);
                region.originalWidth = n[2];
                region.originalHeight = n[3];
            } else if (key == "rotate") {
                const std::string_view v = field->values.front();
                if (field->values.size() != 1) return fail(line.number, "'rotate' expects 1 value");
                if (v == "true") {
                    region.degrees = 90;
                } else if (v == "false") {
                    region.degrees = 0;
                } else if (!toInt(line.number, key, v, region.degrees)) {
                    return false;
                }
                // Other angles are kept in degrees but do not count as rotated: "rotate: 270"
                // gives degrees 270 and rotate false.
                region.rotate = region.degrees == 90;
            } else if (key == "index") {
                if (!ints(line.number, *field, 1, n)) return false;
                region.index = n[0];
            } else if (key == "split") {
                if (!ints(line.number, *field, 4, region.splits)) return false;
            } else if (key == "pad") {
                if (!ints(line.number, *field, 4, region.pads)) return false;
            } else {
                // Unlike on a page, an unknown key is kept and must hold whole numbers: "foo: 3,
                // 7" is stored as foo with {3, 7}, while "foo: bar" fails the parse.
                if (!ints(line.number, *field, 0, n)) return false;
                region.values.emplace_back(std::string(key), std::move(n));
            }
        }
        // The checks wait until all fields are in, because they may come in any order and rotate
        // decides which side counts as the width on the page.
        if (region.width < 0 || region.height < 0) return fail(nameLine, "region '" + region.name + "' has a negative size");
        if (region.left < 0 || region.top < 0)
            return fail(nameLine, "region '" + region.name + "' starts outside its page");
        const auto& page = data_.pages.back();
        const int onPageW = region.rotate ? region.height : region.width;
        const int onPageH = region.rotate ? region.width : region.height;
        // A page without a size cannot be checked against. Touching the edge is allowed: on a page
        // 128 wide, left 100 with width 28 passes and width 29 fails.
        if (page.width > 0 && page.height > 0 &&
            (static_cast<long>(region.left) + onPageW > page.width || static_cast<long>(region.top) + onPageH > page.height))
            return fail(nameLine, "region '" + region.name + "' lies outside its page");
        for (int s : region.splits)
            if (s < 0) return fail(nameLine, "region '" + region.name + "' has a negative split");
        // Without an original size nothing was stripped, so the packed size stands in for it. This
        // applies only when both sides are 0.
        if (region.originalWidth == 0 && region.originalHeight == 0) {
            region.originalWidth = region.width;
            region.originalHeight = region.height;
        }
        data_.regions.push_back(std::move(region));
        return true;
    }

    // A view, so the caller's folder string must live as long as the parser.
    std::string_view imagesDir_;
    std::string* error_;
    TextureAtlasData data_;
};

}  // namespace

bool TextureAtlasData::Page::useMipMaps() const {
    // Only the minifying filter matters, since mipmaps are used when a texture is drawn smaller
    // than its size.
    return minFilter != Texture::Filter::Nearest && minFilter != Texture::Filter::Linear;
}

// With a repeated key the first entry wins. The pointer leads into values and holds only while
// that list is unchanged.
const std::vector<int>* TextureAtlasData::Region::findValue(std::string_view key) const {
    for (const auto& [name, numbers] : values)
        if (name == key) return &numbers;
    return nullptr;
}

std::optional<TextureAtlasData> TextureAtlasData::parse(std::string_view text, std::string_view imagesDir,
                                                        std::string* error) {
    // A leading byte order mark is not part of the first page name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return Parser(imagesDir, error).run(text);
}

std::optional<TextureAtlasData> TextureAtlasData::read(const std::string& atlasPath, std::string* error) {
    // Binary mode leaves line endings as they are; trim() removes the carriage returns later.
    std::ifstream in(atlasPath, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + atlasPath;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // "ui/a.atlas" gives the folder "ui"; a bare "a.atlas" gives an empty one, and page paths are
    // then just the file names.
    const size_t slash = atlasPath.find_last_of('/');
    const std::string dir = slash == std::string::npos ? std::string() : atlasPath.substr(0, slash);
    std::string message;
    auto data = parse(text.str(), dir, &message);
    if (!data && error) *error = atlasPath + ": " + message;
    return data;
}

}  // namespace gdx
