#pragma once

#include <vector>

#include "gdx/backend/DisplayMode.hpp"

namespace gdx {

// Picks a window size from the monitor's modes: the tallest mode whose width-to-height ratio is
// within 0.01 of `ratio` and whose height is at most both `maxHeight` and the desktop's height. The
// first such mode of the greatest height wins. When none qualifies, or the tallest one is lower
// than `minHeight`, the desktop mode itself is the answer. Modes with no height never qualify.
DisplayMode getOptimumDisplayMode(const DisplayMode& desktop, const std::vector<DisplayMode>& modes, float ratio,
                                  int minHeight, int maxHeight);

}  // namespace gdx
