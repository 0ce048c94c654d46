/*
 * Derives the shared cell geometry from a single width: setWidth and setCoverSource both end in
 * adjustToWidth, so the derived values stay in step with their inputs.
 */
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"

#include <algorithm>

namespace glimmerfolds::boards::views {

void HexagonViewDimensions::setWidth(float w) {
    cellWidth = w;
    adjustToWidth();
}

// A cellWidth of 62 gives a cellHeight of about 114, a tw of about 35 and an iconWidth of about
// 132.
void HexagonViewDimensions::adjustToWidth() {
    cellHeight = cellWidth / width2height;
    tw = cellWidth * tw2width;
    cellHeightDiv2 = cellHeight / 2.0f;
    cellWidthDiv2 = cellWidth / 2.0f;
    iconWidth = cellWidth + 2.0f * tw;
    iconHeight = cellHeight;
    // Without a source the divisions below would be by zero.
    if (!hasCoverSource()) return;
    const float sx = iconWidth / coverSourceEmptyW;
    const float sy = iconHeight / coverSourceEmptyH;
    coverWidth = coverSourceW * sx;
    coverHeight = coverSourceH * sy;
    coverXOffset = iconWidth * COVER_X_FRACTION;
    coverYOffset = iconHeight * COVER_Y_FRACTION;
}

void HexagonViewDimensions::setCoverSource(float emptyW, float emptyH, float coverW, float coverH) {
    const bool usable = emptyW > 0 && emptyH > 0 && coverW > 0 && coverH > 0;
    coverSourceEmptyW = usable ? emptyW : 0.0f;
    coverSourceEmptyH = usable ? emptyH : 0.0f;
    coverSourceW = usable ? coverW : 0.0f;
    coverSourceH = usable ? coverH : 0.0f;
    // adjustToWidth returns early without a source, so the old cover values have to be cleared
    // here.
    if (!usable) coverWidth = coverHeight = coverXOffset = coverYOffset = 0.0f;
    adjustToWidth();
}

bool HexagonViewDimensions::hasCoverSource() { return coverSourceEmptyW > 0 && coverSourceEmptyH > 0; }

float HexagonViewDimensions::particleScale() { return std::min(cellWidth / BASE_WIDTH, 1.0f); }

void HexagonViewDimensions::reset() {
    setCoverSource(0, 0, 0, 0);
    setWidth(BASE_WIDTH);
}

}  // namespace glimmerfolds::boards::views
