/*
 * Chooses a display mode in one pass over the list, falling back to the desktop mode.
 */
#include "gdx/backend/OptimumDisplayMode.hpp"

#include <algorithm>
#include <cmath>

namespace gdx {

DisplayMode getOptimumDisplayMode(const DisplayMode& desktop, const std::vector<DisplayMode>& modes, float ratio,
                                  int minHeight, int maxHeight) {
    const int cap = static_cast<int>(std::min(static_cast<float>(desktop.height), static_cast<float>(maxHeight)));
    const DisplayMode* best = nullptr;
    for (const DisplayMode& mode : modes) {
        if (mode.height <= 0 || mode.height > cap) continue;
        const float aspect = static_cast<float>(mode.width) / static_cast<float>(mode.height);
        // For ratio 16/9, 1366x768 differs by about 0.0009 and passes. The negated test also
        // rejects a NaN ratio.
        if (!(std::fabs(aspect - ratio) < 0.01f)) continue;
        if (best == nullptr || mode.height > best->height) best = &mode;
    }
    // The minimum is checked only against the tallest match, since lower ones would fail too.
    if (best != nullptr && best->height >= minHeight) return *best;
    return desktop;
}

}  // namespace gdx
