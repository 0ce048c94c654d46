// Reading skin JSON into a skin (the file format is described in Skin.hpp).

#include <filesystem>

#include "gdx/core/JsonValue.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/ui/SkinStyleClass.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

namespace {

constexpr const char* kFontSection = "com.badlogic.gdx.graphics.g2d.BitmapFont";
constexpr const char* kColorSection = "com.badlogic.gdx.graphics.Color";
constexpr const char* kTintedSection = "com.badlogic.gdx.scenes.scene2d.ui.Skin$TintedDrawable";

std::string inQuotes(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

// Accepts a colour name or an inline object. Names resolve only to colours already in the skin, so
// an entry of the colour section may reuse an earlier one by name.
std::optional<Color> Skin::readColor(const JsonValue& value, std::string& error) const {
    if (value.isString()) {
        if (auto c = find<Color>(value.stringValue())) return *c;
        error = "no Color named " + inQuotes(value.stringValue());
        return std::nullopt;
    }
    if (!value.isObject()) {
        error = "a colour is a name or an object with r, g, b, a or hex";
        return std::nullopt;
    }
    // A hex member takes precedence, and any r, g, b or a beside it is ignored. A bad hex returns
    // the empty optional with error set.
    if (const JsonValue* hex = value.get("hex")) {
        auto c = Color::parseHex(hex->asString());
        if (!c) error = "bad colour hex " + inQuotes(hex->asString());
        return c;
    }
    // Missing r, g and b count as 0 and a missing a as 1, so { r: 1 } is opaque red and an empty
    // object is opaque black.
    return Color(value.getFloat("r", 0), value.getFloat("g", 0), value.getFloat("b", 0), value.getFloat("a", 1));
}

// Builds the font completely before adding it, so a failed read leaves no entry in the skin.
bool Skin::readFont(const JsonValue& entry, const std::string& folder, std::string& error) {
    const std::string file = entry.getString("file");
    if (file.empty()) {
        error = "no font file given";
        return false;
    }
    // An absolute file path replaces the folder, as the path operator / defines.
    const std::filesystem::path path = std::filesystem::path(folder) / file;
    std::string why;
    auto data = BitmapFontData::read(path.string(), &why);
    if (!data) {
        error = "cannot read font file " + path.string() + (why.empty() ? "" : ": " + why);
        return false;
    }
    std::shared_ptr<BitmapFont> font;
    // The region is looked up by file name without folder and extension: "fonts/title.fnt" looks
    // for "title". When it is found the page loader is not used, so the atlas must have been added
    // before the JSON is read.
    const std::string regionName = std::filesystem::path(file).stem().string();
    if (auto region = find<TextureRegion>(regionName)) {
        font = std::make_shared<BitmapFont>(std::move(*data), *region);
    } else {
        font = BitmapFont::load(std::move(*data), fontPages_);
        if (!font) {
            error = "cannot load the pages of font file " + path.string();
            return false;
        }
    }
    // The size wanted is a cap height: 24 for a font with a cap height of 12 gives scale 2. The
    // default of -1 means no scaling, and the second test avoids a division by zero.
    const float scaledSize = entry.getFloat("scaledSize", -1);
    if (scaledSize > 0 && font->getCapHeight() > 0) font->setScale(scaledSize / font->getCapHeight());
    font->setMarkupEnabled(entry.getBoolean("markupEnabled", false));
    font->setUseIntegerPositions(entry.getBoolean("useIntegerPositions", true));
    // Stores the name as written in the JSON, without the folder, for getFontFileName.
    fontFiles_[font.get()] = file;
    add<BitmapFont>(entry.name(), font);
    return true;
}

bool Skin::readTinted(const JsonValue& entry, std::string& error) {
    const std::string name = entry.getString("name");
    // The base may be any name findDrawable can resolve, including a plain atlas region; the
    // drawable built for it stays in the skin under its own name.
    auto drawable = findDrawable(name);
    if (!drawable) {
        error = "no drawable named " + inQuotes(name);
        return false;
    }
    const JsonValue* colorValue = entry.get("color");
    if (colorValue == nullptr) {
        error = "no colour given";
        return false;
    }
    auto color = readColor(*colorValue, error);
    if (!color) return false;
    std::shared_ptr<Drawable> tinted;
    // newDrawable throws for kinds it cannot tint. The readers report through error and a false
    // result, so the exception is stopped here.
    try {
        tinted = newDrawable(*drawable, *color);
    } catch (const SkinError& e) {
        error = e.what();
        return false;
    }
    // Replaces the name newDrawable gave, so that the entry comes first: "shade" made from white
    // in opaque black is named "shade (white, 000000ff)".
    tinted->setName(entry.name() + " (" + name + ", " + color->toHexString() + ")");
    add<Drawable>(entry.name(), tinted);
    return true;
}

// Returns an untyped style without adding it; the caller must store or use it as styleClass.type.
// Null means failure, with the reason in error.
std::shared_ptr<void> Skin::readStyle(const SkinStyleClass& styleClass, const JsonValue& value,
                                      std::string& error) const {
    if (!value.isObject()) {
        error = "a style is an object of its members";
        return nullptr;
    }
    std::shared_ptr<void> style;
    if (const JsonValue* parent = value.get("parent")) {
        // The parent must already be in the skin under the same type. It is copied, so the members
        // set below leave it unchanged. A style may name its own name as parent: it then starts
        // from the one loaded earlier and replaces it when added.
        auto base = findResource(styleClass.type, parent->asString());
        if (!base) {
            error = "no " + styleClass.simpleName + " named " + inQuotes(parent->asString()) + " to take as parent";
            return nullptr;
        }
        style = styleClass.copy(base.get());
    } else {
        style = styleClass.create();
    }
    for (const JsonValue& member : value.children()) {
        // Already handled above, wherever it stands in the object; without this it would be logged
        // as an unknown member.
        if (member.name() == "parent") continue;
        const SkinStyleClass::Field* field = styleClass.field(member.name());
        if (field == nullptr) {
            Log::error("Skin", styleClass.simpleName + " has no member " + inQuotes(member.name()) + "; skipped");
            continue;
        }
        SkinStyleClass::Value v;
        // A null member goes to its setter with present not set here, instead of being skipped,
        // because a parent may have supplied a value. The setter decides what null means.
        if (member.isNull()) {
            field->set(style.get(), v);
            continue;
        }
        v.present = true;
        const std::string prefix = "member " + inQuotes(member.name()) + ": ";
        switch (field->kind) {
            case SkinStyleClass::Kind::font:
                v.font = find<BitmapFont>(member.asString());
                if (!v.font) {
                    error = prefix + "no BitmapFont named " + inQuotes(member.asString());
                    return nullptr;
                }
                break;
            case SkinStyleClass::Kind::color: {
                // readColor writes its reason to a separate string, so that the member name can be
                // put in front of it.
                std::string why;
                v.color = readColor(member, why);
                if (!v.color) {
                    error = prefix + why;
                    return nullptr;
                }
                break;
            }
            case SkinStyleClass::Kind::drawable:
                // Only a string can name a drawable; other values fail like an unknown name.
                v.drawable = member.isString() ? findDrawable(member.stringValue()) : nullptr;
                if (!v.drawable) {
                    error = prefix + "no drawable named " + inQuotes(member.asString());
                    return nullptr;
                }
                break;
            case SkinStyleClass::Kind::number: {
                auto n = member.tryFloat();
                if (!n) {
                    error = prefix + "not a number: " + inQuotes(member.asString());
                    return nullptr;
                }
                v.number = *n;
                break;
            }
            // A string shares a style already in the skin. Anything else is read as an inline
            // style by recursion; it may have its own parent and gets no name in the skin. Faults
            // collect a prefix at each level, as in "member 'listStyle': member 'font': ...".
            case SkinStyleClass::Kind::style: {
                const SkinStyleClass* nested = field->styleClass();
                if (member.isString()) {
                    v.style = findResource(nested->type, member.stringValue());
                    if (!v.style) {
                        error = prefix + "no " + nested->simpleName + " named " + inQuotes(member.stringValue());
                        return nullptr;
                    }
                } else {
                    std::string why;
                    v.style = readStyle(*nested, member, why);
                    if (!v.style) {
                        error = prefix + why;
                        return nullptr;
                    }
                }
                break;
            }
        }
        field->set(style.get(), v);
    }
    return style;
}

// Sections and entries are read strictly in file order, and each is added before the next is read.
// References therefore only reach backwards: fonts and colours must stand before the styles naming
// them, unless an earlier load supplied them. The first fault stops the reading and earlier
// entries stay.
bool Skin::readRoot(const JsonValue& root, const std::string& folder, const std::string& file, std::string& error) {
    const std::string source = file.empty() ? "Skin text" : "Skin file " + file;
    if (!root.isObject()) {
        error = source + ": expected one object of sections";
        return false;
    }
    for (const JsonValue& section : root.children()) {
        const std::string& key = section.name();
        enum { font, color, tinted, style, unknown } kind = unknown;
        // Set only when the key names a style class; the style cases below rely on it being
        // non-null.
        const SkinStyleClass* styleClass = nullptr;
        if (key == kFontSection || key == "BitmapFont")
            kind = font;
        else if (key == kColorSection || key == "Color")
            kind = color;
        else if (key == kTintedSection || key == "TintedDrawable" || key == "Skin$TintedDrawable")
            kind = tinted;
        else if ((styleClass = SkinStyleClass::byName(key)) != nullptr)
            kind = style;
        // Tested before the shape of the section, so an unknown section is skipped even when it is
        // not an object.
        if (kind == unknown) {
            Log::error("Skin", source + ": unknown section " + inQuotes(key) + " skipped");
            continue;
        }
        if (!section.isObject()) {
            error = source + ": section " + inQuotes(key) + " is not an object";
            return false;
        }
        for (const JsonValue& entry : section.children()) {
            std::string why;
            bool ok = true;
            switch (kind) {
                case font:
                    // The comma expression sets the reason and yields false, so a wrong shape
                    // fails like a fault inside readFont.
                    ok = entry.isObject() ? readFont(entry, folder, why) : (why = "expected an object", false);
                    break;
                case color: {
                    auto c = readColor(entry, why);
                    ok = c.has_value();
                    if (ok) add<Color>(entry.name(), std::make_shared<Color>(*c));
                    break;
                }
                case tinted:
                    ok = entry.isObject() ? readTinted(entry, why) : (why = "expected an object", false);
                    break;
                case style: {
                    auto s = readStyle(*styleClass, entry, why);
                    ok = s != nullptr;
                    // The style type is known only at run time, so the untyped addResource is
                    // called with the type from the class table instead of add<T>.
                    if (ok) addResource(styleClass->type, entry.name(), std::move(s));
                    break;
                }
                case unknown:
                    break;
            }
            if (!ok) {
                const std::string kindText = kind == style ? styleClass->simpleName
                                             : kind == font ? "BitmapFont"
                                             : kind == color ? "Color"
                                                             : "TintedDrawable";
                // Puts source, kind and entry before the reason, as in "Skin text: Color 'dim': no
                // Color named 'grey'".
                error = source + ": " + kindText + " " + inQuotes(entry.name()) + ": " + why;
                return false;
            }
        }
    }
    return true;
}

}  // namespace gdx
