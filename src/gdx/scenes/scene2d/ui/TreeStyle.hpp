#pragma once

#include <memory>

namespace gdx {

class Drawable;

// The drawables of a tree as skins describe them (skins carry the section; no widget uses it yet).
struct TreeStyle {
    std::shared_ptr<Drawable> plus;
    std::shared_ptr<Drawable> minus;
    std::shared_ptr<Drawable> over;
    std::shared_ptr<Drawable> selection;
    std::shared_ptr<Drawable> background;
};

}  // namespace gdx
