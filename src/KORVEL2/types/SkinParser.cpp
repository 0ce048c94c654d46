/*
 * Walks a loaded skin style class by style class, style by style and field by field, and turns
 * each field into the text that skin JSON would hold. Converting a font, colour or tinted drawable
 * also enters it in a side table, so those tables fill up as a by-product of reading the styles.
 * They are shared by all the parse methods, and the first entry under a name stays for the rest of
 * the run. parse must therefore run before the tables are read, and it empties the three side
 * tables each time.
 */
#include "KORVEL2/types/SkinParser.hpp"

#include <charconv>
#include <filesystem>

#include "gdx/core/JavaText.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace KORVEL2::types {

namespace {

constexpr const char* kTag = "SkinParser";

// The style classes the skin tools write, in the order they write them.
constexpr std::array<const char*, SkinParser::STYLE_CLASS_COUNT> kStyleClassNames = {
    "com.badlogic.gdx.scenes.scene2d.ui.Label$LabelStyle",
    "com.badlogic.gdx.scenes.scene2d.ui.Button$ButtonStyle",
    "com.badlogic.gdx.scenes.scene2d.ui.TextButton$TextButtonStyle",
    "com.badlogic.gdx.scenes.scene2d.ui.ScrollPane$ScrollPaneStyle",
    "com.badlogic.gdx.scenes.scene2d.ui.List$ListStyle",
    "com.badlogic.gdx.scenes.scene2d.ui.Tree$TreeStyle",
    "com.badlogic.gdx.scenes.scene2d.ui.Touchpad$TouchpadStyle",
    "com.badlogic.gdx.scenes.scene2d.ui.CheckBox$CheckBoxStyle",
    "com.badlogic.gdx.scenes.scene2d.ui.TextField$TextFieldStyle",
    "com.badlogic.gdx.scenes.scene2d.ui.Slider$SliderStyle",
    "com.badlogic.gdx.scenes.scene2d.ui.ProgressBar$ProgressBarStyle",
    "com.badlogic.gdx.scenes.scene2d.ui.Window$WindowStyle",
    "com.badlogic.gdx.scenes.scene2d.ui.SplitPane$SplitPaneStyle",
};

std::string replaceAll(std::string text, char from, char to) {
    for (char& c : text)
        if (c == from) c = to;
    return text;
}

std::string trimmed(std::string_view text) { return std::string(gdx::javaTrim(text)); }

std::uint32_t truncatedByte(float component) {
    // The product is cut, not rounded, then clamped: 0.5 gives 127.5 and so 127, while 1.2 gives
    // 306 and so 255.
    const std::int32_t v = gdx::javaFloatToInt(component * 255.0f);
    return static_cast<std::uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Eight lower-case hexadecimal digits, leading zeros kept.
std::string hex8(std::uint32_t v) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(8, '0');
    // Fills the digits from the right, taking the lowest four bits each time: 0xff becomes
    // "000000ff".
    for (int i = 7; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = digits[v & 0xf];
    return out;
}

}  // namespace

SkinParser::SkinParser(std::shared_ptr<gdx::Skin> skin_) : skin(std::move(skin_)) {
    // A name without a known style class may leave a null in its slot, which parse skips. Slots
    // keep the order of the name list, and with it the order in which classes are read.
    for (std::size_t i = 0; i < STYLE_CLASS_COUNT; ++i) styleClasses[i] = gdx::SkinStyleClass::byName(kStyleClassNames[i]);
    loadDefaultColors();
}

std::uint32_t SkinParser::truncatedRgba8888(const gdx::Color& c) {
    // Red takes the highest byte and alpha the lowest: (1, 0.5, 0, 1) becomes 0xff7f00ff.
    return (truncatedByte(c.r) << 24) | (truncatedByte(c.g) << 16) | (truncatedByte(c.b) << 8) | truncatedByte(c.a);
}

void SkinParser::loadDefaultColors() {
    using C = gdx::Color;
    // The order counts: getColorName returns the first entry that matches, so of two constants
    // equal at 8 bits the earlier one gives the name.
    const std::pair<const char*, const C*> named[] = {
        {"clear", &C::CLEAR},         {"black", &C::BLACK},         {"white", &C::WHITE},
        {"light_gray", &C::LIGHT_GRAY}, {"gray", &C::GRAY},         {"dark_gray", &C::DARK_GRAY},
        {"slate", &C::SLATE},         {"blue", &C::BLUE},           {"navy", &C::NAVY},
        {"royal", &C::ROYAL},         {"sky", &C::SKY},             {"cyan", &C::CYAN},
        {"teal", &C::TEAL},           {"green", &C::GREEN},         {"chartreuse", &C::CHARTREUSE},
        {"lime", &C::LIME},           {"forest", &C::FOREST},       {"olive", &C::OLIVE},
        {"yellow", &C::YELLOW},       {"gold", &C::GOLD},           {"goldenrod", &C::GOLDENROD},
        {"brown", &C::BROWN},         {"tan", &C::TAN},             {"firebrick", &C::FIREBRICK},
        {"red", &C::RED},             {"coral", &C::CORAL},         {"orange", &C::ORANGE},
        {"salmon", &C::SALMON},       {"pink", &C::PINK},           {"magenta", &C::MAGENTA},
        {"purple", &C::PURPLE},       {"violet", &C::VIOLET},       {"maroon", &C::MAROON},
    };
    for (const auto& [name, color] : named) defaultColorTable.put(name, *color);
}

// Leaves two tables alone: the styles, whose sections are replaced one by one, and the default
// colours, which are loaded only in the constructor.
void SkinParser::clearTables() {
    colorTable.clear();
    fontTable.clear();
    tintedDrawableTable.clear();
}

void SkinParser::parse() {
    clearTables();
    // The side tables are already empty at this point, so a parser without a skin offers no
    // leftovers in them.
    if (!skin) {
        gdx::Log::error(kTag, "no skin to read");
        return;
    }
    for (const gdx::SkinStyleClass* styleClass : styleClasses)
        if (styleClass != nullptr) parseStyleClass(*styleClass);
}

void SkinParser::parseStyleClass(const gdx::SkinStyleClass& styleClass) {
    const auto resources = skin->getAll(styleClass.type);
    // Returning before the put is what keeps a class without styles from getting an empty section.
    if (resources.empty()) return;
    StyleMap map;
    // The style arrives as an untyped pointer. It may be read only through the fields of the same
    // style class whose type selected it in getAll.
    for (const auto& [name, style] : resources) map.put(name, parseStyle(styleClass, style.get()));
    styles.put(styleClass.fullName, std::move(map));
}

SkinParser::FieldMap SkinParser::parseStyle(const gdx::SkinStyleClass& styleClass, const void* style) {
    FieldMap fields;
    // A field that is not set, or whose value has no text form, is left out of the map rather than
    // entered with an empty text.
    for (const gdx::SkinStyleClass::Field& field : styleClass.fields) {
        const gdx::SkinStyleClass::Value value = field.get(style);
        if (!value.present) continue;
        if (auto text = parseFieldValue(field, value)) fields.put(field.name, std::move(*text));
    }
    return fields;
}

// Picks the converter by the field's declared kind, and an empty result tells parseStyle to drop
// the field. The font, drawable and colour branches may add to the side tables; a number is only
// formatted, 1 becoming "1.0".
std::optional<std::string> SkinParser::parseFieldValue(const gdx::SkinStyleClass::Field& field,
                                                       const gdx::SkinStyleClass::Value& value) {
    using Kind = gdx::SkinStyleClass::Kind;
    switch (field.kind) {
        case Kind::font:
            if (value.font) return parseBitmapFontFieldValue(*value.font);
            break;
        case Kind::drawable:
            if (value.drawable) return parseDrawableFieldValue(*value.drawable);
            break;
        case Kind::color:
            if (value.color) return parseColorFieldValue(*value.color);
            break;
        case Kind::number:
            return gdx::javaFloatToString(value.number);
        case Kind::style:
            // Nested styles belong to none of the classes the tools write.
            gdx::Log::error(kTag, "member " + field.name + " holds a nested style; skipped");
            break;
    }
    return std::nullopt;
}

std::string SkinParser::parseBitmapFontFieldValue(const gdx::BitmapFont& font) {
    std::string file;
    if (const std::string* given = skin->getFontFileName(font)) {
        // Only the last part of the path is kept: "ui/default.fnt" gives the file "default.fnt"
        // and, further down, the base name "default".
        file = std::filesystem::path(*given).filename().string();
    } else {
        // A font added in code has no file: name it as the skin does and guess the usual file.
        const auto skinName = skin->findName(typeid(gdx::BitmapFont), &font);
        const std::string name = skinName ? *skinName : std::string("font");
        gdx::Log::error(kTag, "the font " + name + " was not read from a file; written as " + name + ".fnt");
        file = name + ".fnt";
    }
    const std::string base = std::filesystem::path(file).stem().string();
    const std::string name = getBitmapFontName(file, base);
    // Several styles may use one font; only the first of them registers it and the others just get
    // its name.
    if (!fontTable.containsKey(name)) registerBitmapFont(name, file);
    return name;
}

// Searches by file, not by name, so that a file already in the table keeps the name it was entered
// under. The base name is the answer only for a file not seen yet.
std::string SkinParser::getBitmapFontName(const std::string& fileName, const std::string& baseName) const {
    for (const auto& [name, wrapper] : fontTable)
        if (wrapper.fontFileName() == fileName) return name;
    return baseName;
}

void SkinParser::registerBitmapFont(const std::string& name, const std::string& fileName) {
    fontTable.put(name, BitmapFontWrapper(name, fileName));
}

std::string SkinParser::getColorName(const gdx::Color& color) const {
    const std::uint32_t bits = truncatedRgba8888(color);
    // Compares the packed bytes instead of the floats, so tiny differences in a component do not
    // hide a named colour. (1, 1, 1, 1) is "white"; (0.5, 0, 0, 1) packs to 7f0000ff, matches no
    // constant and becomes "color7f0000ff".
    for (const auto& [name, named] : defaultColorTable)
        if (truncatedRgba8888(named) == bits) return name;
    return "color" + hex8(bits);
}

std::string SkinParser::parseColorFieldValue(const gdx::Color& color) {
    const std::string name = getColorName(color);
    // Colours that pack to the same bytes share a name, and the table keeps the exact components
    // of the first one.
    if (!colorTable.containsKey(name)) registerColor(name, color);
    return name;
}

void SkinParser::registerColor(const std::string& name, const gdx::Color& color) { colorTable.put(name, color); }

std::string SkinParser::parseDrawableFieldValue(const gdx::Drawable& drawable) {
    const std::string text = drawable.toString();
    // The bracket is the only mark of a tinted drawable; a plain one is written by its text and
    // enters no table.
    if (text.find('(') != std::string::npos) return parseTintedDrawableFieldValue(drawable);
    return text;
}

// Takes the drawable's text apart. "dim (white, 000000ff)" gives the tint name "dim", the drawable
// "white" and the colour text "000000ff". The caller has already found a "(", which the split
// below depends on.
std::string SkinParser::parseTintedDrawableFieldValue(const gdx::Drawable& drawable) {
    const std::string text = drawable.toString();
    // "tint (drawable, rrggbbaa)"
    const std::string s = replaceAll(text, ')', ' ');
    const std::size_t open = s.find('(');
    const std::string tintName = trimmed(std::string_view(s).substr(0, open));
    std::string rest = s.substr(open + 1);
    const std::size_t close = rest.find('(');
    // A tint of a tint does not get through: "dim (base (white, ff0000ff), 00ff00ff)" is cut to
    // "base ", which has no comma and so takes the fallback below.
    if (close != std::string::npos) rest.resize(close);  // only the part up to a further "("
    const std::size_t comma = rest.find(',');
    if (tintName.empty() || comma == std::string::npos) {
        // Not the form the skin reader names tinted drawables: fall back on the skin's own name.
        auto skinName = skin->findName(typeid(gdx::Drawable), &drawable);
        gdx::Log::error(kTag, "the drawable " + text + " is not named as a tinted drawable; written as " +
                                  (skinName ? *skinName : text));
        return skinName ? *skinName : text;
    }
    const std::string drawableName = trimmed(std::string_view(rest).substr(0, comma));
    std::string colorText = trimmed(std::string_view(rest).substr(comma + 1));
    // Anything after a second comma is ignored: "000000ff, x" leaves "000000ff".
    if (const std::size_t next = colorText.find(','); next != std::string::npos) colorText = trimmed(colorText.substr(0, next));
    // Checked before registering, so a tint met again neither replaces its entry nor registers its
    // colour a second time.
    if (tintedDrawableTable.containsKey(tintName)) return tintName;
    if (!registerTintedDrawable(tintName, drawableName, colorText)) {
        gdx::Log::error(kTag, "the tinted drawable " + text + " has no colour in hexadecimal; written as " + tintName);
    }
    return tintName;
}

bool SkinParser::registerTintedDrawable(const std::string& name, const std::string& drawableName,
                                        const std::string& colorText) {
    std::uint32_t v = 0;
    const char* first = colorText.data();
    const char* last = first + colorText.size();
    const auto [end, ec] = std::from_chars(first, last, v, 16);
    // The whole text has to be consumed: "12gg" stops early, a "0x" prefix stops after the zero,
    // and "1ffffffff" does not fit 32 bits. Fewer than eight digits are accepted and fill from the
    // right, so "ff" is 0x000000ff, opaque black.
    if (colorText.empty() || ec != std::errc() || end != last) return false;
    const gdx::Color color = gdx::Color::fromRgba8888(v);
    // Going through the colour converter registers the colour as well, so the name stored in the
    // wrapper is a key of the colour table. For "000000ff" that is "black".
    const std::string colorName = parseColorFieldValue(color);
    tintedDrawableTable.put(name, TintedDrawableWrapper(name, drawableName, colorName));
    return true;
}

}  // namespace KORVEL2::types
