#pragma once

#include <string>

#include "gdx/scenes/scene2d/ui/TextButton.hpp"

namespace tarvox::actors {

// A text button of a skin's default style that shows its pressed look while the pointer is
// over it.
class HoverButton : public gdx::TextButton {
public:
    HoverButton(std::string text, const gdx::Skin& skin);
};

}  // namespace tarvox::actors
