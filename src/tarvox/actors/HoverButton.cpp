/*
 * Builds a text button whose own copy of the style reuses the pressed drawable for hovering.
 */
#include "tarvox/actors/HoverButton.hpp"

namespace tarvox::actors {

HoverButton::HoverButton(std::string text, const gdx::Skin& skin) : gdx::TextButton(std::move(text), skin) {
    TextButtonStyle style = getStyle();
    style.over = style.down;
    setStyle(style);
}

}  // namespace tarvox::actors
