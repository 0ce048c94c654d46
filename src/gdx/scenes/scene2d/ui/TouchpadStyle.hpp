#pragma once

#include <memory>

namespace gdx {

class Drawable;

// The drawables of a touchpad as skins describe them (skins carry the section; no widget uses it yet).
struct TouchpadStyle {
    std::shared_ptr<Drawable> background;
    std::shared_ptr<Drawable> knob;
};

}  // namespace gdx
