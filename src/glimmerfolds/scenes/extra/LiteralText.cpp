/*
 * Assembles label text in which one part is drawn literally, leaving mark-up in the surrounding
 * parts in force.
 */
#include "glimmerfolds/scenes/extra/LiteralText.hpp"

#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"

namespace glimmerfolds::scenes::extra {

std::string LiteralText::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '[') out += '[';
    }
    return out;
}

std::string LiteralText::forFont(const gdx::BitmapFont* font, std::string_view text) {
    // With mark-up off, a doubled "[" would show up as two, so the text passes through unchanged,
    // as it does for a null font.
    if (font != nullptr && font->isMarkupEnabled()) return escape(text);
    return std::string(text);
}

void LiteralText::setLabel(gdx::Label& label, std::string_view before, std::string_view literal,
                           std::string_view after) {
    std::string text(before);
    text += forFont(label.getStyle().font.get(), literal);
    text += after;
    label.setText(text);
}

}  // namespace glimmerfolds::scenes::extra
