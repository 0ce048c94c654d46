#pragma once

#include <vector>

#include "gdx/core/Vector3.hpp"

namespace glimmerfolds::scenes::extra {

// A uniform Catmull-Rom spline through its control points, sampled in cubic Hermite form. The
// first and last control points only shape the ends: the path runs from the second to the
// second-to-last.
class CatmullRomSpline {
public:
    void add(const gdx::Vector3& point) { controlPoints.push_back(point); }
    std::vector<gdx::Vector3>& getControlPoints() { return controlPoints; }
    const std::vector<gdx::Vector3>& getControlPoints() const { return controlPoints; }

    // The number of path points for n points between two control points: each inner segment's
    // start and its n points, then the second-to-last control point; 0 with fewer than 4.
    int pathSize(int n) const;
    // Writes the path into `points` (resized to pathSize(n)) and returns that size.
    int getPath(std::vector<gdx::Vector3>& points, int n) const;
    std::vector<gdx::Vector3> getPath(int n) const;
    // Unit tangents at the path's points.
    std::vector<gdx::Vector3> getTangents(int n) const;
    // Unit normals: each tangent crossed with `up`.
    std::vector<gdx::Vector3> getTangentNormals(int n, const gdx::Vector3& up) const;
    // Unit normals in the plane: each tangent turned a quarter to the left.
    std::vector<gdx::Vector3> getTangentNormals2D(int n) const;

private:
    template <class Visit>
    void sample(int n, Visit&& visit) const;

    std::vector<gdx::Vector3> controlPoints;
};

}  // namespace glimmerfolds::scenes::extra
