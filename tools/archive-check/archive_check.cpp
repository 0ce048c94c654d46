// glimmer-archive-check: reads a staged resource archive and reports every name that does not resolve.
//   glimmer-archive-check <archive folder>
// For every scene folder: its properties, every atlas (pages present, regions inside their pages),
// font (pages present), skin (atlas, fonts, and every drawable, colour and font its styles name),
// particle effect (and the images it names), sound and music; every stage's actor list, and every
// drawable, font, effect, skin and style its widgets name. Also every level file under "lv/" must
// read, and no image may be larger than an atlas page. Exits 1 on any problem.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The largest width or height allowed, in pixels. The checks use >, so 2048 passes and 2049 is
// reported.
constexpr int kMaxPage = 2048;
// Counts reports, not broken files: one oversized atlas page is counted by loadAtlas and again by
// the sweep over all PNGs in main.
int problems = 0;

// Reporting does not stop the run; each caller decides whether it can go on. main turns a count
// above zero into exit code 1.
void problem(const std::string& where, const std::string& what) {
    ++problems;
    std::printf("%s: %s\n", where.c_str(), what.c_str());
}

// ---- a lenient reader of the framework's JSON (unquoted names and values, comments, trailing commas)
struct Json {
    // Scalar covers quoted strings, numbers and booleans alike, all kept as text, so true is the
    // text "true". An unquoted null becomes Null, while a quoted "null" stays a Scalar.
    enum Kind { Null, Scalar, Object, Array } kind = Null;
    std::string text;
    // Kept in file order, with repeated keys left in. get() returns the first of them, while loops
    // over members see them all.
    std::vector<std::pair<std::string, Json>> members;
    std::vector<Json> items;
    // Gives nullptr for a missing key and also for a value that is not an object, since that has
    // no members. The pointer refers into this value and is good only as long as the value stays
    // unchanged.
    const Json* get(const std::string& key) const {
        for (auto& [k, v] : members)
            if (k == key) return &v;
        return nullptr;
    }
    // A missing key, a null, a nested value and an empty string all come back as "". Callers that
    // must tell them apart use get().
    std::string str(const std::string& key) const {
        const Json* v = get(key);
        return v && v->kind == Scalar ? v->text : std::string();
    }
};

// Recursive descent over one shared position, i_. Each helper starts at i_ and leaves it just
// after what it read; on bad input it throws a std::string, which parse() turns into a message.
// For "{atlases:[options," the key and the first item are read, the comma is consumed, and value()
// then throws, giving "unexpected end at offset 18".
class JsonReader {
public:
    explicit JsonReader(const std::string& s) : s_(s) {}
    // Meant for one call per reader, as the position is not set back to the start. Empty text is
    // an error, not a null value.
    bool parse(Json& out, std::string& error) {
        try {
            skip();
            out = value(false);
            skip();
            // One value per text: "{} x" fails here at offset 3. By then out has already been
            // filled, so callers must go by the result.
            if (i_ < s_.size()) throw std::string("unexpected text after the value");
            return true;
        } catch (const std::string& e) {
            error = e + " at offset " + std::to_string(i_);
            return false;
        }
    }

private:
    void skip() {
        // Loops because a comment may be followed by more space or another comment. At the end of
        // the text compare() gets an empty piece, matches neither mark, and the function returns.
        for (;;) {
            while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
            if (s_.compare(i_, 2, "//") == 0) {
                while (i_ < s_.size() && s_[i_] != '\n') ++i_;
            } else if (s_.compare(i_, 2, "/*") == 0) {
                auto e = s_.find("*/", i_ + 2);
                // A block comment that is not closed swallows the rest of the text, and whoever
                // called then meets the end.
                i_ = e == std::string::npos ? s_.size() : e + 2;
            } else {
                return;
            }
        }
    }
    // Expects i_ on the opening quote. Of the escapes, n, t and r are translated; after other
    // backslashes the next character is taken as it is, which covers \" and \\.
    std::string quoted() {
        std::string out;
        ++i_;
        while (i_ < s_.size() && s_[i_] != '"') {
            // A backslash that is the last character is kept as ordinary text, so nothing past the
            // end is read and the unterminated string is reported below.
            if (s_[i_] == '\\' && i_ + 1 < s_.size()) {
                char c = s_[++i_];
                out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
            } else {
                out += s_[i_];
            }
            ++i_;
        }
        if (i_ >= s_.size()) throw std::string("unterminated string");
        ++i_;
        return out;
    }
    // Spaces inside an unquoted text belong to it and trailing ones are cut, so "Hello world  }"
    // gives "Hello world". An empty result is an error, which is how "{a:}" is refused.
    std::string bare(bool isKey) {
        std::size_t start = i_;
        while (i_ < s_.size()) {
            char c = s_[i_];
            if (c == '\n' || c == '\r' || c == '}' || c == ']' || c == ',' || (isKey && c == ':')) break;
            if (!isKey && c == ':') break;
            ++i_;
        }
        std::string t = s_.substr(start, i_ - start);
        while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.pop_back();
        if (t.empty()) throw std::string("expected a value");
        return t;
    }
    Json value(bool) {
        Json v;
        if (i_ >= s_.size()) throw std::string("unexpected end");
        char c = s_[i_];
        if (c == '{') {
            v.kind = Json::Object;
            ++i_;
            for (;;) {
                skip();
                if (i_ < s_.size() && s_[i_] == '}') {
                    ++i_;
                    break;
                }
                // At the end of the text s_[i_] is the string's closing null character. bare()
                // then finds nothing and throws, so an object left open ends in an error and not
                // in an endless loop.
                std::string key = s_[i_] == '"' ? quoted() : bare(true);
                skip();
                if (i_ >= s_.size() || s_[i_] != ':') throw std::string("expected ':' after " + key);
                ++i_;
                skip();
                v.members.emplace_back(key, value(false));
                skip();
                // The comma is optional, so members may be parted by line breaks alone and a
                // trailing comma does no harm. Only one is taken: a second comma in a row reaches
                // bare() as an empty text and fails.
                if (i_ < s_.size() && s_[i_] == ',') ++i_;
            }
        } else if (c == '[') {
            v.kind = Json::Array;
            ++i_;
            for (;;) {
                skip();
                if (i_ < s_.size() && s_[i_] == ']') {
                    ++i_;
                    break;
                }
                v.items.push_back(value(false));
                skip();
                if (i_ < s_.size() && s_[i_] == ',') ++i_;
            }
        } else {
            v.kind = Json::Scalar;
            v.text = c == '"' ? quoted() : bare(false);
            if (c != '"' && v.text == "null") v.kind = Json::Null;
        }
        return v;
    }
    // A reference, not a copy: the text handed to the constructor must outlive the reader.
    const std::string& s_;
    std::size_t i_ = 0;
};

// Fails only when the file cannot be opened. An empty file gives true and an empty text, which the
// JSON reader then rejects.
bool readText(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Reports its own failures, so callers just stop. Success says nothing about the kind of value; a
// caller that needs an object has to check for it.
bool readJson(const fs::path& p, Json& out, const std::string& where) {
    std::string text, error;
    if (!readText(p, text)) {
        problem(where, "missing file " + p.string());
        return false;
    }
    if (!JsonReader(text).parse(out, error)) {
        problem(where, p.string() + " does not read: " + error);
        return false;
    }
    return true;
}

// Width and height from a PNG's header; false when the file is not a PNG.
bool pngSize(const fs::path& p, int& w, int& h) {
    std::ifstream in(p, std::ios::binary);
    unsigned char b[24];
    // The 24 bytes are the 8-byte signature, the first chunk's length and type, then width and
    // height, each four bytes with the highest first. The bytes 0, 0, 8, 0 give 2048. On failure w
    // and h are left untouched, and the picture data itself is not examined.
    if (!in.read(reinterpret_cast<char*>(b), 24)) return false;
    if (std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
    w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
    h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
    return true;
}

// ---- atlases, fonts, skins, effects (each read once, then cached)
struct Atlas {
    // Stays false until the whole atlas has been read without a problem. The region names are kept
    // even then, so drawables can still be looked up in a faulty atlas.
    bool ok = false;
    std::set<std::string> regions;
};

std::map<std::string, std::unique_ptr<Atlas>> atlasCache;

const Atlas& loadAtlas(const fs::path& file) {
    // The entry is made before the file is opened, so a missing atlas is cached as well and
    // reported once, however many scenes name it.
    auto& slot = atlasCache[file.string()];
    if (slot) return *slot;
    slot = std::make_unique<Atlas>();
    std::ifstream in(file);
    std::string where = file.string();
    if (!in) {
        problem(where, "missing atlas");
        return *slot;
    }
    std::string line;
    // True at the start and after each blank line: the next line with text is then a page's image
    // name. Starting as true means the file needs no blank line in front of its first page.
    bool expectPage = true;
    int pageW = 0, pageH = 0;
    std::string region;
    int rx = 0, ry = 0;
    bool ok = true;
    auto ints = [](const std::string& v, int& a, int& b) {
        return std::sscanf(v.c_str(), " %d , %d", &a, &b) == 2;
    };
    while (std::getline(in, line)) {
        // Files with Windows line ends would otherwise leave a carriage return on region names,
        // and their blank lines would not count as empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            expectPage = true;
            continue;
        }
        if (expectPage) {
            expectPage = false;
            // A new page: its header lines belong to no region.
            region.clear();
            fs::path page = file.parent_path() / line;
            int w = 0, h = 0;
            if (!pngSize(page, w, h)) {
                problem(where, "page " + line + " is missing or not a PNG");
                ok = false;
            } else if (w > kMaxPage || h > kMaxPage) {
                problem(where, "page " + line + " is larger than " + std::to_string(kMaxPage));
                ok = false;
            }
            pageW = w;
            pageH = h;
            continue;
        }
        auto colon = line.find(':');
        // A line with neither a leading space nor a colon starts a region; lines after it with a
        // colon are its properties. Before a page's first region, such lines describe the page.
        if (line[0] != ' ' && colon == std::string::npos) {
            region = line;
            slot->regions.insert(region);
            continue;
        }
        if (colon == std::string::npos) continue;
        // Cuts the indent: "  size: 128, 64" gives the key "size" and the value " 128, 64", which
        // ints() reads as 128 and 64.
        std::string key = line.substr(line.find_first_not_of(' '), colon - line.find_first_not_of(' '));
        std::string value = line.substr(colon + 1);
        int a, b;
        if (region.empty()) {
            // pageW is 0 when the page image could not be read. That has been reported already, so
            // the sizes are not compared.
            if (key == "size" && ints(value, a, b) && (a != pageW || b != pageH) && pageW > 0) {
                problem(where, "page size in the atlas differs from its image");
                ok = false;
            }
            continue;
        }
        if (key == "xy" && ints(value, a, b)) {
            rx = a;
            ry = b;
        } else if (key == "size" && ints(value, a, b)) {
            // Uses the position from the region's xy line, which stands above its size line. On a
            // page 1024 wide, x 1000 with width 40 reaches 1040 and is reported; ending exactly at
            // 1024 is fine.
            if (rx < 0 || ry < 0 || rx + a > pageW || ry + b > pageH) {
                problem(where, "region " + region + " lies outside its page");
                ok = false;
            }
        }
    }
    slot->ok = ok;
    return *slot;
}

std::map<std::string, bool> fontCache;
// The characters each font can show, under the same path key as fontCache. checkFont() fills it,
// so it must run before a lookup; a font that could not be opened has no entry.
std::map<std::string, std::set<unsigned>> fontChars;

std::vector<unsigned> codePoints(const std::string& s) {
    std::vector<unsigned> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp = c;
        // Decodes UTF-8: the first byte tells how many bytes follow, and the mask keeps its
        // payload bits. For the bytes C3 A9, n is 1, C3 & 1F gives 3, and 3 * 64 + 41 is 233, the
        // code of e with an acute accent. A sequence cut off by the end of the string stops there.
        int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (n) cp = c & (0x3F >> n);
        ++i;
        for (int k = 0; k < n && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 63);
        out.push_back(cp);
    }
    return out;
}

// The result is cached, so a font is examined and reported once. A missing file is reported under
// where, the first place that asked for it; other problems go under the font's own path.
bool checkFont(const fs::path& file, const std::string& where) {
    auto it = fontCache.find(file.string());
    if (it != fontCache.end()) return it->second;
    bool ok = true;
    std::ifstream in(file);
    if (!in) {
        problem(where, "missing font " + file.string());
        return fontCache[file.string()] = false;
    }
    std::string line;
    int chars = 0, pages = 0;
    while (std::getline(in, line)) {
        if (line.rfind("page ", 0) == 0) {
            ++pages;
            auto q = line.find("file=\"");
            // The 6 is the length of file=" and the name runs to the next quote. In page id=0
            // file="a.png" the mark is at 10 and the closing quote at 21, so 21 - 10 - 6 = 5
            // characters are taken.
            std::string name = q == std::string::npos ? "" : line.substr(q + 6, line.find('"', q + 6) - q - 6);
            int w, h;
            // w and h are set only when pngSize succeeds, and the size test below is reached only
            // in that case.
            if (name.empty() || !pngSize(file.parent_path() / name, w, h)) {
                problem(file.string(), "font page " + name + " is missing or not a PNG");
                ok = false;
            } else if (w > kMaxPage || h > kMaxPage) {
                problem(file.string(), "font page " + name + " is larger than an atlas page");
                ok = false;
            }
        } else if (line.rfind("char ", 0) == 0) {
            // The space in "char " keeps the "chars count=" line out of this branch.
            ++chars;
            auto id = line.find(" id=");
            if (id == std::string::npos) id = line.find("char id=") + 4;
            else id += 4;
            fontChars[file.string()].insert(static_cast<unsigned>(std::strtoul(line.c_str() + id, nullptr, 10)));
        }
    }
    if (pages == 0 || chars == 0) {
        problem(file.string(), "font has no pages or no characters");
        ok = false;
    }
    return fontCache[file.string()] = ok;
}

struct Skin {
    bool ok = false;
    // Points into atlasCache, which owns the atlas. It is set before the skin's JSON is read, so
    // it can be used even when that file is broken.
    const Atlas* atlas = nullptr;
    std::map<std::string, std::set<std::string>> styles;  // section key -> style names
};

// Keyed by skin name without the archive folder, which holds because a run checks a single
// archive.
std::map<std::string, std::unique_ptr<Skin>> skinCache;

const std::string kStylePrefix = "com.badlogic.gdx.scenes.scene2d.ui.";

// The order matters: fonts and colours are gathered first, then the tinted drawables that use the
// colours, then the styles that may name any of these.
const Skin& loadSkin(const fs::path& archive, const std::string& name) {
    auto& slot = skinCache[name];
    if (slot) return *slot;
    slot = std::make_unique<Skin>();
    fs::path dir = archive / "skins" / name;
    std::string where = "skin " + name;
    slot->atlas = &loadAtlas(dir / (name + ".atlas"));
    Json j;
    // Leaves the cached skin with ok false and no styles, so later widgets that name one of its
    // styles are reported as well.
    if (!readJson(dir / (name + ".json"), j, where)) return *slot;
    std::set<std::string> fonts, colors, tinted;
    bool ok = slot->atlas->ok;
    if (const Json* f = j.get("com.badlogic.gdx.graphics.g2d.BitmapFont")) {
        for (auto& [fname, def] : f->members) {
            fonts.insert(fname);
            // With &= the font is checked even when ok is already false, so one fault does not
            // hide the next.
            ok &= checkFont(dir / def.str("file"), where + " font " + fname);
        }
    }
    if (const Json* c = j.get("com.badlogic.gdx.graphics.Color"))
        for (auto& [cname, def] : c->members) colors.insert(cname);
    if (const Json* t = j.get("com.badlogic.gdx.scenes.scene2d.ui.Skin$TintedDrawable")) {
        for (auto& [tname, def] : t->members) {
            // Recorded even if its region or colour turns out to be unknown, so styles that use it
            // do not repeat the complaint.
            tinted.insert(tname);
            if (!slot->atlas->regions.count(def.str("name"))) {
                problem(where, "tinted drawable " + tname + " tints unknown region " + def.str("name"));
                ok = false;
            }
            if (!colors.count(def.str("color"))) {
                problem(where, "tinted drawable " + tname + " names unknown colour " + def.str("color"));
                ok = false;
            }
        }
    }
    static const std::set<std::string> fontFields = {"font", "titleFont", "messageFont"};
    // These fields hold plain numbers, so there is no name to look up.
    static const std::set<std::string> numberFields = {"pressedOffsetX", "pressedOffsetY", "unpressedOffsetX", "unpressedOffsetY",
                                                       "checkedOffsetX", "checkedOffsetY"};
    for (auto& [section, entries] : j.members) {
        // Passes over sections that hold no styles. The tinted drawables carry the same prefix,
        // which is why "Style" is asked for too.
        if (section.rfind(kStylePrefix, 0) != 0 || section.find("Style") == std::string::npos) continue;
        for (auto& [style, fields] : entries.members) {
            slot->styles[section].insert(style);
            for (auto& [field, value] : fields.members) {
                // A nested value, such as a colour written out in place, names nothing and is
                // skipped.
                if (value.kind != Json::Scalar || numberFields.count(field)) continue;
                const std::string& v = value.text;
                bool found;
                // The field's name decides where its value is looked up. "font" goes to the fonts,
                // "fontColor" is not in that set but contains "Color" and goes to the colours, and
                // the rest are taken as drawables: a region or a tinted one.
                if (fontFields.count(field)) found = fonts.count(v) > 0;
                else if (field.find("Color") != std::string::npos) found = colors.count(v) > 0;
                else found = slot->atlas->regions.count(v) > 0 || tinted.count(v) > 0;
                if (!found) {
                    problem(where, section.substr(kStylePrefix.size()) + " " + style + "." + field + " names unknown " + v);
                    ok = false;
                }
            }
        }
    }
    slot->ok = ok;
    return *slot;
}

std::map<std::string, bool> effectCache;

// Reads just the image lists of the effect: the lines after an image heading, up to a blank line
// or one starting with a dash. Like checkFont(), it caches the result by path, failures included.
bool checkEffect(const fs::path& file, const std::string& where) {
    auto it = effectCache.find(file.string());
    if (it != effectCache.end()) return it->second;
    std::ifstream in(file);
    if (!in) {
        problem(where, "missing particle effect " + file.string());
        return effectCache[file.string()] = false;
    }
    bool ok = true, images = false;
    int emitters = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "- Image Paths -" || line == "- Image Path -") {
            images = true;
            ++emitters;
            continue;
        }
        if (images) {
            if (line.empty() || line[0] == '-') {
                images = false;
                continue;
            }
            // Folders in the listed path are dropped: "work/art/spark.png" is looked for as
            // "spark.png" beside the effect file.
            std::string base = fs::path(line).filename().string();
            if (!fs::exists(file.parent_path() / base)) {
                problem(file.string(), "effect image " + base + " is missing");
                ok = false;
            }
        }
    }
    // Counts the image headings seen, not the images below them.
    if (emitters == 0) {
        problem(file.string(), "effect names no images");
        ok = false;
    }
    return effectCache[file.string()] = ok;
}

std::string styleSectionOf(const std::string& widgetClass) {
    // Keeps the part after the last dot. Without a dot, rfind gives npos, and adding 1 wraps to 0,
    // so the whole name is used. The empty result at the end tells checkScene() that there is no
    // style to check.
    std::string c = widgetClass.substr(widgetClass.rfind('.') + 1);
    if (c == "QEVLabel") return "Label$LabelStyle";
    if (c == "QEVTextButton") return "TextButton$TextButtonStyle";
    if (c == "QEVImageButton") return "Button$ButtonStyle";
    if (c == "QEVCheckBox") return "CheckBox$CheckBoxStyle";
    if (c == "QEVTextField" || c == "QEVTextArea") return "TextField$TextFieldStyle";
    if (c == "QEVStringList") return "List$ListStyle";
    if (c == "QEVSliderHorizontal" || c == "QEVSliderVertical") return "Slider$SliderStyle";
    if (c == "QEVWindow" || c == "QEVDialog") return "Window$WindowStyle";
    if (c == "QEVScrollPane") return "ScrollPane$ScrollPaneStyle";
    return "";
}

// A missing key gives an empty list, so a scene may leave out any kind of asset it does not use.
std::vector<std::string> names(const Json& props, const std::string& key) {
    std::vector<std::string> out;
    if (const Json* a = props.get(key))
        for (const Json& item : a->items)
            if (item.kind == Json::Scalar) out.push_back(item.text);
    return out;
}

// First loads what the scene's properties declare, then holds the widgets of each stage against
// those sets. An asset that exists in the archive but is not declared by the scene is therefore
// still reported.
void checkScene(const fs::path& archive, const fs::path& dir) {
    std::string scene = dir.filename().string();
    std::string where = "scene " + scene;
    Json props;
    if (!readJson(dir / "properties", props, where)) return;
    if (props.kind != Json::Object) {
        problem(where, "properties is not an object");
        return;
    }
    std::map<std::string, const Atlas*> atlases;
    for (const std::string& a : names(props, "atlases")) atlases[a] = &loadAtlas(archive / "textures" / a / (a + ".atlas"));
    std::set<std::string> fonts, effects;
    for (const std::string& f : names(props, "fonts")) {
        // Added whether or not the font file is good, so that widgets naming it are not reported a
        // second time.
        fonts.insert(f);
        checkFont(archive / "fonts" / (f + ".fnt"), where);
    }
    std::set<std::string> skins;
    for (const std::string& s : names(props, "skins")) {
        skins.insert(s);
        loadSkin(archive, s);
    }
    for (const std::string& p : names(props, "particles")) {
        effects.insert(p);
        checkEffect(archive / "particles" / (p + ".fx"), where);
    }
    for (const std::string& s : names(props, "sounds"))
        if (!fs::exists(archive / "sound" / (s + ".ogg"))) problem(where, "missing sound " + s);
    for (const std::string& m : names(props, "musics"))
        if (!fs::exists(archive / "music" / (m + ".ogg"))) problem(where, "missing music " + m);

    static const std::set<std::string> drawableKeys = {"Background", "Glyph", "Active", "Inactive", "ActiveCheck", "InactiveCheck",
                                                       "Selection", "Cursor", "Knob", "Corner", "ScrollBar", "ScrollKnob", "Invalid", "Frames"};
    const Json* stages = props.get("stages");
    if (!stages || stages->items.empty()) problem(where, "no stages");
    // Walks the stages by pointer so that a missing list needs no branch of its own: without
    // stages the condition is false at once, and an empty list starts at its own end.
    for (const Json* st = stages ? stages->items.data() : nullptr; stages && st != stages->items.data() + stages->items.size(); ++st) {
        std::string stage = st->str("name");
        fs::path file = dir / (stage + ".actors");
        std::ifstream in(file);
        if (!in) {
            problem(where, "missing actor list " + stage + ".actors");
            continue;
        }
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            // Counted before any line is skipped, so the reported number matches the line in the
            // file.
            ++lineNo;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line.rfind("ID:", 0) == 0) continue;
            std::string at = scene + "/" + stage + ".actors:" + std::to_string(lineNo);
            Json w;
            std::string error;
            // Each widget is a complete object on one line, so a bad line is reported alone and
            // the next is still read.
            if (!JsonReader(line).parse(w, error) || w.kind != Json::Object) {
                problem(at, "widget line does not read: " + error);
                continue;
            }
            std::string cls = w.str("class");
            for (auto& [key, value] : w.members) {
                if (value.kind != Json::Scalar || value.text.empty()) continue;
                const std::string& v = value.text;
                // Particle and animation widgets carry "Active" as their running flag, not a drawable.
                const bool activeFlag = key == "Active" && (cls.size() >= 12 && (cls.rfind("QEVParticles") == cls.size() - 12 ||
                                                                                 cls.rfind("QEVAnimation") == cls.size() - 12));
                // Both class names are 12 characters long, so the test above asks whether the
                // class ends in one of them. Its size guard keeps cls.size() - 12 from wrapping
                // around for shorter names.
                if (activeFlag) {
                    if (v != "true" && v != "false") problem(at, "Active '" + v + "' is not true or false");
                    continue;
                }
                if (drawableKeys.count(key)) {
                    // Split at the first slash: "mainmenu/background" is region "background" of
                    // atlas "mainmenu". Further slashes stay in the region's name.
                    auto slash = v.find('/');
                    if (slash == std::string::npos) {
                        problem(at, key + " '" + v + "' is not atlas/region");
                        continue;
                    }
                    std::string atlas = v.substr(0, slash), region = v.substr(slash + 1);
                    const Atlas* a = nullptr;
                    // Asks count() first, because [] would add an empty entry for an unknown
                    // atlas. The uiskin atlas is accepted without the scene declaring it.
                    if (atlases.count(atlas)) a = atlases[atlas];
                    else if (atlas == "uiskin") a = loadSkin(archive, "uiskin").atlas;
                    if (!a) problem(at, key + " names atlas '" + atlas + "' that the scene does not load");
                    else if (!a->regions.count(region)) problem(at, key + " names unknown region '" + v + "'");
                } else if (key == "Font" || key == "TitleFont") {
                    if (!fonts.count(v)) problem(at, key + " names font '" + v + "' that the scene does not load");
                } else if (key == "Particles") {
                    if (!effects.count(v)) problem(at, "names particle effect '" + v + "' that the scene does not load");
                }
            }
            // Every character of the widget's texts must be in the font that shows it.
            for (const char* textKey : {"Text", "Title", "Item"}) {
                std::string text = w.str(textKey);
                if (text.empty()) continue;
                std::string font = w.str(std::string(textKey) == "Title" ? "TitleFont" : "Font");
                // A text whose font is not among the scene's own is checked against the default
                // skin's font.
                fs::path fontFile = fonts.count(font) ? archive / "fonts" / (font + ".fnt") : archive / "skins/uiskin/default.fnt";
                // Called for its side effect of filling fontChars. A font that still has no entry
                // is skipped below, as checkFont() has already reported it.
                checkFont(fontFile, at);
                if (!fontChars.count(fontFile.string())) continue;
                const std::set<unsigned>& have = fontChars[fontFile.string()];
                for (unsigned cp : codePoints(text)) {
                    // Line breaks draw nothing, so a font need not contain them.
                    if (cp != '\n' && cp != '\r' && !have.count(cp)) {
                        problem(at, std::string(textKey) + " has character U+" + std::to_string(cp) + " that font " +
                                        fontFile.stem().string() + " lacks");
                        // One missing character is enough for a report; the rest of this text is
                        // not searched.
                        break;
                    }
                }
            }
            std::string skinName = w.str("Skin"), styleName = w.str("Style");
            if (!skinName.empty()) {
                const Skin& sk = loadSkin(archive, skinName);
                std::string section = kStylePrefix + styleSectionOf(cls);
                // Tests that the section exists before calling at(), which throws for a missing
                // key. Widget classes without a style section are left out.
                if (!styleSectionOf(cls).empty() && (!sk.styles.count(section) || !sk.styles.at(section).count(styleName)))
                    problem(at, "skin " + skinName + " has no " + styleSectionOf(cls) + " '" + styleName + "'");
            }
        }
    }
}

}  // namespace

// Exits with 0 when nothing was reported, 1 for any problem or an argument that is not a folder,
// and 2 for a wrong number of arguments.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <archive folder>\n", argv[0]);
        return 2;
    }
    fs::path archive = argv[1];
    if (!fs::is_directory(archive)) {
        std::printf("%s: not a folder\n", archive.string().c_str());
        return 1;
    }
    for (const char* folder : {"scenes", "textures", "fonts", "skins", "particles", "sound", "music"})
        if (!fs::is_directory(archive / folder)) problem(archive.string(), std::string("missing folder ") + folder);
    // The toolkit's default skin is used by every scene.
    loadSkin(archive, "uiskin");
    // Comes straight from skinCache, so nothing is read or reported twice.
    const Skin& ui = loadSkin(archive, "uiskin");
    if (ui.atlas && !ui.atlas->regions.count("white")) problem("skin uiskin", "has no region 'white'");
    std::string uiText;
    // Read a second time because Skin does not keep the names of fonts and tinted drawables. A
    // missing or unreadable file stays silent here, since loadSkin() has reported it.
    if (readText(archive / "skins/uiskin/uiskin.json", uiText)) {
        Json j;
        std::string e;
        if (JsonReader(uiText).parse(j, e)) {
            const Json* f = j.get("com.badlogic.gdx.graphics.g2d.BitmapFont");
            if (!f || !f->get("default-font")) problem("skin uiskin", "has no font 'default-font'");
            const Json* t = j.get("com.badlogic.gdx.scenes.scene2d.ui.Skin$TintedDrawable");
            if (!t || !t->get("dialogDim")) problem("skin uiskin", "has no drawable 'dialogDim'");
        }
    }
    for (const char* icon : {"icons/icono128x128.png", "icons/icono32x32.png", "icons/icono16x16.png"}) {
        int w, h;
        // Only the header is looked at; the size read is not compared with the one in the icon's
        // name.
        if (!pngSize(archive / icon, w, h)) problem(archive.string(), std::string("missing icon ") + icon);
    }

    // With an error code, opening a missing folder gives an empty walk and no exception. A missing
    // "scenes" folder was reported above, and the run goes on to its summary.
    std::error_code ec;
    std::vector<fs::path> scenes;
    for (auto& e : fs::directory_iterator(archive / "scenes", ec))
        if (e.is_directory()) scenes.push_back(e.path());
    // The order of a folder walk is not specified; sorting lists the scenes' problems in the same
    // order on each run.
    std::sort(scenes.begin(), scenes.end());
    for (auto& s : scenes) checkScene(archive, s);

    // Unlike the folders listed above, "lv" may be absent without a report.
    if (fs::is_directory(archive / "lv")) {
        for (auto& e : fs::recursive_directory_iterator(archive / "lv", ec)) {
            if (!e.is_regular_file()) continue;
            Json j;
            if (readJson(e.path(), j, "level") && j.kind != Json::Object) problem(e.path().string(), "level file is not an object");
        }
    }
    // Covers the whole archive, so pictures that no atlas or font refers to are checked as well.
    for (auto& e : fs::recursive_directory_iterator(archive, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".png") continue;
        int w, h;
        if (!pngSize(e.path(), w, h)) problem(e.path().string(), "is not a PNG");
        else if (w > kMaxPage || h > kMaxPage) problem(e.path().string(), "is larger than an atlas page (" + std::to_string(w) + "x" + std::to_string(h) + ")");
    }
    std::printf("%zu scene folders checked, %d problem%s\n", scenes.size(), problems, problems == 1 ? "" : "s");
    return problems ? 1 : 0;
}
