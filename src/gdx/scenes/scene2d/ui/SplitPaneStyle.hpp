#pragma once

#include <memory>

namespace gdx {

class Drawable;

// The drawables of a splitpane as skins describe them (skins carry the section; no widget uses it yet).
struct SplitPaneStyle {
    std::shared_ptr<Drawable> handle;
};

}  // namespace gdx
