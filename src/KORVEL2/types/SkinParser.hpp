#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gdx/core/Color.hpp"
#include "gdx/core/OrderedMap.hpp"
#include "gdx/scenes/scene2d/ui/SkinStyleClass.hpp"

namespace gdx {
class BitmapFont;
class Drawable;
class Skin;
}  // namespace gdx

namespace KORVEL2::types {

// Reads the resources of a loaded skin back into plain tables of names and texts, the form the
// skin writer prints as skin JSON:
//
//   styles               section key -> style name -> field name -> value text, for the thirteen
//                        style classes the tools know (label, button, text button, scroll pane,
//                        list, tree, touchpad, check box, text field, slider, progress bar,
//                        window, split pane), in that order; classes the skin has no style of
//                        are absent
//   colours, fonts,      only those the styles (and the tinted drawables) refer to; a colour is
//   tinted drawables     named after the framework's named colour it equals at 8 bits per
//                        component ("white", "light_gray"), else "color" + rrggbbaa
//
// A font is named after its file without extension unless a font of the same file was named
// before; a drawable is written by its name, a tinted drawable (named "tint (drawable, rrggbbaa)"
// by the skin reader) by its tint name, with its colour registered.
class SkinParser {
public:
    class BitmapFontWrapper {
    public:
        BitmapFontWrapper(std::string fontName, std::string fontFileName)
            : fontName_(std::move(fontName)), fontFileName_(std::move(fontFileName)) {}
        const std::string& fontName() const { return fontName_; }
        // With its extension ("default.fnt").
        const std::string& fontFileName() const { return fontFileName_; }
        bool operator==(const BitmapFontWrapper&) const = default;

    private:
        std::string fontName_;
        std::string fontFileName_;
    };

    class TintedDrawableWrapper {
    public:
        TintedDrawableWrapper(std::string name, std::string drawableName, std::string colorName)
            : name_(std::move(name)), drawableName_(std::move(drawableName)), colorName_(std::move(colorName)) {}
        const std::string& name() const { return name_; }
        const std::string& drawableName() const { return drawableName_; }
        // A key of the parser's colour table.
        const std::string& colorName() const { return colorName_; }
        bool operator==(const TintedDrawableWrapper&) const = default;

    private:
        std::string name_;
        std::string drawableName_;
        std::string colorName_;
    };

    using FieldMap = gdx::OrderedMap<std::string, std::string>;
    using StyleMap = gdx::OrderedMap<std::string, FieldMap>;
    using StyleTable = gdx::OrderedMap<std::string, StyleMap>;
    using ColorTable = gdx::OrderedMap<std::string, gdx::Color>;
    using FontTable = gdx::OrderedMap<std::string, BitmapFontWrapper>;
    using TintedDrawableTable = gdx::OrderedMap<std::string, TintedDrawableWrapper>;

    static constexpr std::size_t STYLE_CLASS_COUNT = 13;

    explicit SkinParser(std::shared_ptr<gdx::Skin> skin);
    virtual ~SkinParser() = default;

    virtual FontTable& getBitmapFonts() { return fontTable; }
    virtual ColorTable& getColors() { return colorTable; }
    virtual StyleTable& getStyles() { return styles; }
    virtual TintedDrawableTable& getTintedDrawables() { return tintedDrawableTable; }
    // Reads the skin. Colours, fonts and tinted drawables are read afresh; the style sections of
    // classes found replace those of an earlier parse, others stay.
    virtual void parse();

    const std::shared_ptr<gdx::Skin>& getSkin() const { return skin; }
    const std::array<const gdx::SkinStyleClass*, STYLE_CLASS_COUNT>& getStyleClasses() const { return styleClasses; }
    // The framework's named colours by lower-case name, in the colour class's order.
    const ColorTable& getDefaultColors() const { return defaultColorTable; }

    // "color" + the eight lower-case hexadecimal digits of the colour (each component times 255,
    // truncated), unless the colour equals a named colour at 8 bits per component.
    std::string getColorName(const gdx::Color& color) const;
    // Components times 255, truncated (NaN as 0, clamped to 0..255), as 0xRRGGBBAA.
    static std::uint32_t truncatedRgba8888(const gdx::Color& color);

private:
    void clearTables();
    void loadDefaultColors();
    void parseStyleClass(const gdx::SkinStyleClass& styleClass);
    FieldMap parseStyle(const gdx::SkinStyleClass& styleClass, const void* style);
    std::optional<std::string> parseFieldValue(const gdx::SkinStyleClass::Field& field,
                                               const gdx::SkinStyleClass::Value& value);
    std::string parseBitmapFontFieldValue(const gdx::BitmapFont& font);
    std::string parseColorFieldValue(const gdx::Color& color);
    std::string parseDrawableFieldValue(const gdx::Drawable& drawable);
    std::string parseTintedDrawableFieldValue(const gdx::Drawable& drawable);
    std::string getBitmapFontName(const std::string& fileName, const std::string& baseName) const;
    void registerBitmapFont(const std::string& name, const std::string& fileName);
    void registerColor(const std::string& name, const gdx::Color& color);
    // False (nothing registered) when the colour text is not a hexadecimal number.
    bool registerTintedDrawable(const std::string& name, const std::string& drawableName,
                                const std::string& colorText);

    std::shared_ptr<gdx::Skin> skin;
    std::array<const gdx::SkinStyleClass*, STYLE_CLASS_COUNT> styleClasses{};
    StyleTable styles;
    ColorTable colorTable;
    FontTable fontTable;
    TintedDrawableTable tintedDrawableTable;
    ColorTable defaultColorTable;
};

}  // namespace KORVEL2::types
