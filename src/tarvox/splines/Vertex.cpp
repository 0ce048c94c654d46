/*
 * Keeps the three Vertex bodies that need the square root, the affine transformation or the
 * Java-style float text out of the header; toString joins both coordinates in Java's notation.
 */
#include "tarvox/splines/Vertex.hpp"

#include <cmath>

#include "gdx/core/JavaText.hpp"
#include "tarvox/splines/AffineTransformation.hpp"

namespace tarvox::splines {

float Vertex::distance(const Vertex& v) const {
    const float dx = x - v.x;
    const float dy = y - v.y;
    return std::sqrt(dx * dx + dy * dy);
}

void Vertex::transform(const AffineTransformation& t) { t.transform(x, y); }

std::string Vertex::toString() const {
    return "x:" + gdx::javaFloatToString(x) + ", y:" + gdx::javaFloatToString(y);
}

}  // namespace tarvox::splines
