#pragma once

#include <memory>
#include <string>

#include "KORVEL2/types/SkinParser.hpp"
#include "gdx/core/FileHandle.hpp"

namespace gdx {
class Skin;
}

namespace KORVEL2::types {

// Writes a skin as skin JSON text: the font, colour and tinted-drawable sections (always all
// three, even when empty), then one section per style class the skin has styles of.
//
//   {
//   com.badlogic.gdx.graphics.g2d.BitmapFont : {
//   	default : { file: default.fnt },
//   },
//   ...
//   com.badlogic.gdx.scenes.scene2d.ui.Label$LabelStyle : {
//   	default : {font: default, fontColor: white, },
//   },
//   }
//
// Entry lines begin with a tab; numbers are written like Java's Float.toString ("1.0", "1.0E-4");
// names are written as they stand. The file is replaced atomically: it holds either its old text
// or the whole new one.
class SkinSerializer {
public:
    SkinSerializer(gdx::FileHandle jsonFile, std::shared_ptr<gdx::Skin> skin);
    virtual ~SkinSerializer() = default;

    // Reads the skin afresh and writes the file. False (logged, the file as it was) when the
    // file cannot be written.
    virtual bool serialize();

    // The text serialize() writes, from the parser's present tables.
    std::string generate() const;

    const gdx::FileHandle& getJsonFile() const { return jsonFile; }
    SkinParser& getParser() { return *parser; }

private:
    static std::string generateMain();
    std::string generateSpecialStyles() const;
    std::string generateBitmapFontStyles() const;
    std::string generateColorStyles() const;
    std::string generateTintedDrawableStyles() const;
    std::string generateStyles() const;
    static std::string generateStyleEntries(const SkinParser::StyleMap& map);
    static std::string generateStyleEntryFields(const SkinParser::FieldMap& map);

    gdx::FileHandle jsonFile;
    std::shared_ptr<gdx::Skin> skin;
    std::unique_ptr<SkinParser> parser;
};

}  // namespace KORVEL2::types
