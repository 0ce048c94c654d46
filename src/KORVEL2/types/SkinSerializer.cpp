/*
 * Prints the parser's tables as skin JSON and swaps the text into the file. serialize runs the
 * three steps in their required order: parse fills the tables, generate turns them into text, and
 * the file is replaced last. generate itself never parses, so called alone it prints whatever the
 * latest parse left, or empty sections if there was none. The section printers only read the
 * tables and build strings.
 */
#include "KORVEL2/types/SkinSerializer.hpp"

#include "gdx/core/JavaText.hpp"
#include "gdx/core/Log.hpp"

namespace KORVEL2::types {

namespace {

constexpr const char* kFontSection = "com.badlogic.gdx.graphics.g2d.BitmapFont";
constexpr const char* kColorSection = "com.badlogic.gdx.graphics.Color";
constexpr const char* kTintedSection = "com.badlogic.gdx.scenes.scene2d.ui.Skin$TintedDrawable";

}  // namespace

// The parser is built from the skin member, not from the moved-out parameter, so skin has to stay
// declared before parser in the class.
SkinSerializer::SkinSerializer(gdx::FileHandle jsonFile_, std::shared_ptr<gdx::Skin> skin_)
    : jsonFile(std::move(jsonFile_)), skin(std::move(skin_)), parser(std::make_unique<SkinParser>(skin)) {}

bool SkinSerializer::serialize() {
    // Everything is read and printed before the file is touched, and the file is swapped in
    // whole, so a failure never leaves a truncated skin behind.
    parser->parse();
    const std::string text = generate();
    if (!jsonFile.atomicReplace(text)) {
        gdx::Log::error("SkinSerializer", "Cannot write the skin file " + jsonFile.path());
        return false;
    }
    return true;
}

std::string SkinSerializer::generate() const {
    std::string text = generateMain();
    // Offset 2 is just behind the "{\n" of the empty object. Both inserts use it, so the second
    // pushes the styles down and the fonts, colours and tints end up first. Styles refer to those
    // entries by name, and libGDX reads the sections in file order.
    text.insert(2, generateStyles());
    text.insert(2, generateSpecialStyles());
    return text;
}

std::string SkinSerializer::generateMain() { return "{\n}\n"; }

std::string SkinSerializer::generateSpecialStyles() const {
    // Tinted drawables name colours, so their section follows the colour section.
    return generateBitmapFontStyles() + generateColorStyles() + generateTintedDrawableStyles();
}

// Names stand without quotes and each entry ends in a comma, even the last. libGDX's lenient JSON
// reader takes this; a strict parser would not.
std::string SkinSerializer::generateBitmapFontStyles() const {
    std::string out = std::string(kFontSection) + " : {\n";
    for (const auto& [name, font] : parser->getBitmapFonts())
        out += "\t" + name + " : { file: " + font.fontFileName() + " },\n";
    return out + "},\n";
}

// Components are printed from the stored floats, not from the 8-bit values that the name was made
// of.
std::string SkinSerializer::generateColorStyles() const {
    std::string out = std::string(kColorSection) + " : {\n";
    for (const auto& [name, c] : parser->getColors())
        out += "\t" + name + " : { r: " + gdx::javaFloatToString(c.r) + ", g: " + gdx::javaFloatToString(c.g) +
               ", b: " + gdx::javaFloatToString(c.b) + ", a: " + gdx::javaFloatToString(c.a) + " },\n";
    return out + "},\n";
}

std::string SkinSerializer::generateTintedDrawableStyles() const {
    std::string out = std::string(kTintedSection) + " : {\n";
    for (const auto& [name, tinted] : parser->getTintedDrawables())
        out += "\t" + name + " : { name: " + tinted.drawableName() + ", color: " + tinted.colorName() + " },\n";
    return out + "},\n";
}

std::string SkinSerializer::generateStyles() const {
    std::string out;
    for (const auto& [key, map] : parser->getStyles()) out += key + " : {\n" + generateStyleEntries(map) + "},\n";
    return out;
}

std::string SkinSerializer::generateStyleEntries(const SkinParser::StyleMap& map) {
    std::string out;
    for (const auto& [name, fields] : map) out += "\t" + name + " : {" + generateStyleEntryFields(fields) + "},\n";
    return out;
}

// Every field leaves ", " behind it, and a style without fields yields nothing, which its caller
// prints as "{}".
std::string SkinSerializer::generateStyleEntryFields(const SkinParser::FieldMap& map) {
    std::string out;
    for (const auto& [name, value] : map) out += name + ": " + value + ", ";
    return out;
}

}  // namespace KORVEL2::types
