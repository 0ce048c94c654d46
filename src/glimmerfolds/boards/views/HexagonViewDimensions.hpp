#pragma once

namespace glimmerfolds::boards::views {

// The one record of the current cell geometry, shared by every view and effect that places
// something on a cell. The board view fits it to each board (setWidth); the board scene's
// decorative zoom changes it too. Values are stage units of the 1920 x 1200 logical area.
//
// A cell is a flat-topped hexagon drawn over iconWidth x iconHeight from its corner; in its own
// coordinates its corners are (0, H/2), (tw, 0), (tw + W, 0), (2tw + W, H/2), (tw + W, H) and
// (tw, H). The cell of (row, col) stands at (col * (W + tw), row * H/2) from the board origin:
// rows are half a cell high, matching the model's doubled-row numbering.
class HexagonViewDimensions {
public:
    // Horizontal extent of a slanted side over the top edge, and top edge over cell height.
    static constexpr float tw2width = 0.5645f;
    static constexpr float width2height = 0.5439f;
    // The width at which the art is drawn 1:1 (effects scale by cellWidth / BASE_WIDTH).
    static constexpr float BASE_WIDTH = 62.0f;

    // Cover mark placement as fractions of the drawn cell.
    static constexpr float COVER_X_FRACTION = 0.3053f;
    static constexpr float COVER_Y_FRACTION = 0.1739f;

    inline static float cellWidth = 62.0f;                   // W: the flat top edge
    inline static float cellHeight = 62.0f / width2height;   // H
    inline static float tw = 62.0f * tw2width;               // each slanted side's extent
    inline static float cellHeightDiv2 = 62.0f / width2height / 2.0f;
    inline static float cellWidthDiv2 = 31.0f;
    inline static float iconWidth = 62.0f + 2.0f * (62.0f * tw2width);  // W + 2 tw
    inline static float iconHeight = 62.0f / width2height;             // H

    // Size and offset of a cover-goal cell's mark; 0 until the board scene has given the
    // regions (setCoverSource).
    inline static float coverWidth = 0.0f;
    inline static float coverHeight = 0.0f;
    inline static float coverXOffset = 0.0f;
    inline static float coverYOffset = 0.0f;

    // cellWidth = w, then everything else as adjustToWidth does.
    static void setWidth(float w);
    // Recomputes every derived value from cellWidth, the cover sizes too once their source
    // regions are known.
    static void adjustToWidth();

    // The pixel sizes of the free-cell region and of the cover region; the cover mark keeps its
    // proportion to the free cell at every width. Sizes of 0 (no region) switch the cover off.
    static void setCoverSource(float emptyPixelWidth, float emptyPixelHeight, float coverPixelWidth,
                               float coverPixelHeight);
    static bool hasCoverSource();

    // Offset of the cell of (row, col) from the board origin at the current width.
    static float cellX(int col) { return static_cast<float>(col) * (cellWidth + tw); }
    static float cellY(int row) { return static_cast<float>(row) * cellHeightDiv2; }

    // The factor particle effects take at the current width: cellWidth / 62, at most 1.
    static float particleScale();
    // The factor images and frame animations take: cellWidth / 62.
    static float imageScale() { return cellWidth / BASE_WIDTH; }

    // Back to the default width of 62 and no cover source (tests, a fresh board scene).
    static void reset();

private:
    inline static float coverSourceEmptyW = 0.0f;
    inline static float coverSourceEmptyH = 0.0f;
    inline static float coverSourceW = 0.0f;
    inline static float coverSourceH = 0.0f;
};

}  // namespace glimmerfolds::boards::views
