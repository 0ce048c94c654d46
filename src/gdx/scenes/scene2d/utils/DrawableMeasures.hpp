#pragma once

#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

// Gives `to` the paddings and minimum size of `from` (not its name); used where a drawable makes a
// tinted copy of itself.
inline void copyMeasures(const Drawable& from, Drawable& to) {
    to.setLeftWidth(from.getLeftWidth());
    to.setRightWidth(from.getRightWidth());
    to.setTopHeight(from.getTopHeight());
    to.setBottomHeight(from.getBottomHeight());
    to.setMinWidth(from.getMinWidth());
    to.setMinHeight(from.getMinHeight());
}

}  // namespace gdx
