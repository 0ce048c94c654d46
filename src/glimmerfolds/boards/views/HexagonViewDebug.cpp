/*
 * Draws a board cell as flat coloured shapes in layers: base fill, outline, state overlays, then a
 * cross, with later passes painting over earlier ones. The hexagon is split into an upper and a
 * lower half of four corners; polygonFill checks each through polygonError and cuts it into
 * triangles. One shape renderer serves the cells, so draw sets its matrices again on each call.
 * The batch must be drawing when draw is entered.
 */
#include "glimmerfolds/boards/views/HexagonViewDebug.hpp"

#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/ShapeRenderer.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"

namespace glimmerfolds::boards::views {

namespace {
constexpr const char* TAG = "HexagonViewDebug";
}

gdx::ShapeRenderer& HexagonViewDebug::shapeRenderer() {
    static gdx::ShapeRenderer renderer;
    return renderer;
}

std::vector<float> HexagonViewDebug::upperHalf(float w, float h, float tw) {
    return {0, h / 2, tw, h, w + tw, h, w + 2 * tw, h / 2};
}

// Runs back from the right corner where upperHalf ends, so the halves meet along y = h/2. With w =
// 62, h = 114 and tw = 35 the corners are (132, 57), (97, 0), (35, 0) and (0, 57).
std::vector<float> HexagonViewDebug::lowerHalf(float w, float h, float tw) {
    return {w + 2 * tw, h / 2, w + tw, 0, tw, 0, 0, h / 2};
}

const char* HexagonViewDebug::polygonError(std::size_t available, int offset, int count) {
    if (count < 6) return "Polygons must contain at least 3 points.";
    if (count % 2 != 0) return "Polygons must have an even number of vertices.";
    // The sign is tested before the cast: offset -2 with count 8 would otherwise wrap round to 6
    // and pass as in range.
    if (offset < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > available)
        return "Polygon coordinates run past the end of the vertex list.";
    return nullptr;
}

bool HexagonViewDebug::polygonFill(gdx::ShapeRenderer& renderer, const std::vector<float>& v, int offset, int count) {
    if (const char* error = polygonError(v.size(), offset, count)) {
        gdx::Log::error(TAG, error);
        return false;
    }
    // With 8 coordinates i takes the values 2 and 4, which gives the triangles of vertices 0, 1, 2
    // and 0, 2, 3.
    const auto at = [&](int i) { return v[static_cast<std::size_t>(offset + i)]; };
    // A fan from the first vertex; the last triangle closes the polygon.
    for (int i = 2; i + 3 < count; i += 2)
        renderer.triangle(at(0), at(1), at(i), at(i + 1), at(i + 2), at(i + 3));
    return true;
}

void HexagonViewDebug::draw(gdx::Batch& batch, float) {
    // Returning before batch.end() leaves the batch as the caller had it.
    if (!hexagon) return;
    const float w = getWidth(), h = getHeight(), tw = HexagonViewDimensions::tw;
    const bool taken = hexagon->isTaken();
    batch.end();
    gdx::ShapeRenderer& shapes = shapeRenderer();
    shapes.setProjectionMatrix(batch.getProjectionMatrix());
    // Replaces the transform, so the translation left by the previously drawn cell does not add up
    // with this one.
    shapes.setTransformMatrix(batch.getTransformMatrix());
    shapes.translate(getX(), getY(), 0);
    const std::vector<float> upper = upperHalf(w, h, tw), lower = lowerHalf(w, h, tw);

    shapes.begin(gdx::ShapeRenderer::ShapeType::Filled);
    shapes.setColor(taken ? ScaleKinds::getColor(hexagon->getScaleKind()) : gdx::Color(1, 1, 1, 1));
    polygonFill(shapes, upper, 0, 8);
    polygonFill(shapes, lower, 0, 8);
    shapes.end();

    if (!taken) {
        shapes.begin(gdx::ShapeRenderer::ShapeType::Line);
        shapes.setColor(0, 0, 0, 1);
        const float corners[] = {0, h / 2, tw, h, w + tw, h, w + 2 * tw, h / 2, w + tw, 0, tw, 0};
        // The modulo joins corner 5 back to corner 0 and so closes the outline.
        for (int i = 0; i < 6; ++i) {
            const int j = (i + 1) % 6;
            shapes.line(corners[2 * i], corners[2 * i + 1], corners[2 * j], corners[2 * j + 1]);
        }
        shapes.end();
    }

    // The restriction colour comes after the adjacency colour and therefore covers it where both
    // apply.
    shapes.begin(gdx::ShapeRenderer::ShapeType::Filled);
    if (hexagon->isAdjacent()) {
        shapes.setColor(0, 1, 1, 1);
        polygonFill(shapes, upper, 0, 8);
        polygonFill(shapes, lower, 0, 8);
    }
    if (hexagon->isRestricted()) {
        shapes.setColor(ScaleKinds::getColor(hexagon->getRestriction()));
        shapes.rect(20, 0, w - 20, h);
    }
    shapes.end();

    if (!hexagon->isVisible()) {
        shapes.begin(gdx::ShapeRenderer::ShapeType::Line);
        shapes.setColor(1, 0, 0, 1);
        shapes.line(tw, 0, 2 * w - tw, h);
        shapes.line(tw, h, 2 * w - tw, 0);
        shapes.end();
    }
    batch.begin();
}

}  // namespace glimmerfolds::boards::views
