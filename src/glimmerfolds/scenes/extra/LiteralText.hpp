#pragma once

#include <string>
#include <string_view>

namespace gdx {
class BitmapFont;
class Label;
}  // namespace gdx

namespace glimmerfolds::scenes::extra {

// Text that must be shown as it is, such as a profile's name, which may come from the profiles
// file: where the font reads colour mark-up, every "[" is doubled so that "[RED]" or a lone "["
// in a name cannot colour the rest of the text or swallow part of it.
class LiteralText {
public:
    // The text as a font with mark-up on must be given it to draw it unchanged.
    static std::string escape(std::string_view text);
    // escape(text) when the font reads mark-up, else the text itself.
    static std::string forFont(const gdx::BitmapFont* font, std::string_view text);
    // Sets the label's text to the parts in order; the literal part goes through forFont with the
    // label's font. The parts around it are the scene's own texts.
    static void setLabel(gdx::Label& label, std::string_view before, std::string_view literal,
                         std::string_view after = {});
};

}  // namespace glimmerfolds::scenes::extra
