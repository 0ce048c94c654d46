/*
 * Builds a drawable from another one's getters; what the source paints is not carried over, only
 * its name and measures.
 */
#include "gdx/scenes/scene2d/utils/BaseDrawable.hpp"

namespace gdx {

BaseDrawable::BaseDrawable(const Drawable& other)
    : name_(other.getName()),
      leftWidth_(other.getLeftWidth()),
      rightWidth_(other.getRightWidth()),
      topHeight_(other.getTopHeight()),
      bottomHeight_(other.getBottomHeight()),
      minWidth_(other.getMinWidth()),
      minHeight_(other.getMinHeight()) {}

}  // namespace gdx
