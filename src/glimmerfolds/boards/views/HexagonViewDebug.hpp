#pragma once

// HexagonViewDebug: a cell drawn as plain coloured shapes (the level editor, and the board view
// while BoardView::debugMode is set). It needs no regions; a GL context must be current when it
// draws (its shared shape renderer is made at the first draw).

#include <memory>
#include <vector>

#include "glimmerfolds/boards/views/HexagonView.hpp"

namespace gdx {
class ShapeRenderer;
}

namespace glimmerfolds::boards::views {

class HexagonViewDebug : public HexagonView {
public:
    HexagonViewDebug() = default;

    // Ends the batch, draws the cell with the shared shape renderer under the batch's projection
    // and transform, and begins the batch again.
    void draw(gdx::Batch& batch, float parentAlpha) override;
    // Fills the convex polygon of `count` coordinates (x, y pairs) of `vertices` from `offset`,
    // the last vertex joined to the first. Fewer than 6 coordinates or an odd count is refused
    // with a logged error and draws nothing; false then.
    static bool polygonFill(gdx::ShapeRenderer& renderer, const std::vector<float>& vertices, int offset, int count);
    // The same check alone (empty: the polygon can be drawn).
    static const char* polygonError(std::size_t available, int offset, int count);

    // The hexagon's corners in cell coordinates for a cell of width w, height h, triangle tw:
    // the upper half then the lower half, four corners each.
    static std::vector<float> upperHalf(float w, float h, float tw);
    static std::vector<float> lowerHalf(float w, float h, float tw);

private:
    static gdx::ShapeRenderer& shapeRenderer();
};

}  // namespace glimmerfolds::boards::views
