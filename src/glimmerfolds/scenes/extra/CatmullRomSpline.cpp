/*
 * Samples the curve into lists of points, tangents or normals. The getters share one walk along
 * the path and differ in what they keep of each visit, so for the same n and control points, entry
 * k of a tangent or normal list belongs to entry k of the path.
 */
#include "glimmerfolds/scenes/extra/CatmullRomSpline.hpp"

namespace glimmerfolds::scenes::extra {

using gdx::Vector3;

int CatmullRomSpline::pathSize(int n) const {
    const int count = static_cast<int>(controlPoints.size());
    if (count < 4 || n < 0) return 0;
    // With 5 control points and n = 3 this gives 2 * 4 + 1 = 9: four samples in each of two
    // segments, plus the end point.
    return (count - 3) * (n + 1) + 1;
}

// Calls visit(point, tangent) for every path point in order.
template <class Visit>
void CatmullRomSpline::sample(int n, Visit&& visit) const {
    if (pathSize(n) == 0) return;
    const auto& P = controlPoints;
    const std::size_t segments = P.size() - 3;
    Vector3 T1, T2;
    // Reads T1 and T2 by reference, so both must be set for segment i before it is called.
    auto at = [&](std::size_t i, float t) {
        const float t2 = t * t, t3 = t2 * t;
        const float h1 = 2 * t3 - 3 * t2 + 1, h2 = -2 * t3 + 3 * t2, h3 = t3 - 2 * t2 + t, h4 = t3 - t2;
        const float d1 = 6 * t2 - 6 * t, d2 = -6 * t2 + 6 * t, d3 = 3 * t2 - 4 * t + 1, d4 = 3 * t2 - 2 * t;
        const Vector3 point = P[i] * h1 + P[i + 1] * h2 + T1 * h3 + T2 * h4;
        const Vector3 tangent = P[i] * d1 + P[i + 1] * d2 + T1 * d3 + T2 * d4;
        visit(point, tangent);
    };
    for (std::size_t i = 1; i <= segments; ++i) {
        T1 = (P[i + 1] - P[i - 1]) * 0.5f;
        T2 = (P[i + 2] - P[i]) * 0.5f;
        // Dividing by n + 1 keeps t below 1 (0, 0.25, 0.5, 0.75 for n = 3), so a joint is visited
        // once, as the next segment's start.
        for (int k = 0; k <= n; ++k) at(i, static_cast<float>(k) / static_cast<float>(n + 1));
        if (i == segments) at(i, 1.0f);  // ends on the second-to-last control point
    }
}

int CatmullRomSpline::getPath(std::vector<Vector3>& points, int n) const {
    points.resize(static_cast<std::size_t>(pathSize(n)));
    std::size_t k = 0;
    // The unchecked index relies on sample making exactly pathSize(n) visits; change the two
    // together.
    sample(n, [&](const Vector3& point, const Vector3&) { points[k++] = point; });
    // The exact end point, free of rounding in the blend.
    if (!points.empty()) points.back() = controlPoints[controlPoints.size() - 2];
    return static_cast<int>(points.size());
}

std::vector<Vector3> CatmullRomSpline::getPath(int n) const {
    std::vector<Vector3> points;
    getPath(points, n);
    return points;
}

std::vector<Vector3> CatmullRomSpline::getTangents(int n) const {
    std::vector<Vector3> tangents;
    sample(n, [&](const Vector3&, Vector3 tangent) { tangents.push_back(tangent.nor()); });
    return tangents;
}

std::vector<Vector3> CatmullRomSpline::getTangentNormals(int n, const Vector3& up) const {
    std::vector<Vector3> normals = getTangents(n);
    // A tangent parallel to `up` has a zero cross product and so yields no usable direction.
    for (Vector3& v : normals) v.crs(up).nor();
    return normals;
}

std::vector<Vector3> CatmullRomSpline::getTangentNormals2D(int n) const {
    std::vector<Vector3> normals = getTangents(n);
    // Dropping z can shorten the vector, hence the second normalisation.
    for (Vector3& v : normals) v.set(-v.y, v.x, 0).nor();
    return normals;
}

}  // namespace glimmerfolds::scenes::extra
