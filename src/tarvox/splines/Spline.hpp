#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tarvox/splines/SplineVertex.hpp"

namespace tarvox::splines {

class AffineTransformation;

// A chain of cubic Bézier segments: between consecutive spline vertices a and b the curve has the
// control points a.p, a.cp2, b.cp1, b.p. refine() subdivides the segments at their middles until
// every segment lies within the tolerance of its chord, so the p points form a polyline that
// follows the curve.
class Spline {
public:
    // A refinement stops splitting after this many passes (the polyline is then as fine as a float
    // curve can usefully be) and logs it.
    static constexpr int MAX_REFINE_PASSES = 24;
    // ... or once the spline holds more than this many vertices.
    static constexpr std::size_t MAX_REFINE_VERTICES = 1u << 16;

    std::string TAG = "Spline";

    Spline() = default;
    explicit Spline(std::vector<SplineVertex> vertices) : splineVertices(std::move(vertices)) {}
    virtual ~Spline() = default;

    virtual void addPoint(const SplineVertex& sv) { splineVertices.push_back(sv); }
    // The first spline vertex; the spline must not be empty.
    virtual const SplineVertex& getFirst() const { return splineVertices.front(); }
    // The p points as x0, y0, x1, y1, ...
    virtual std::vector<float> getPolygon() const;
    // The p points, in order.
    virtual std::vector<Vertex> getVertices() const;
    // Subdivides until no segment deviates from its chord by more than the tolerance (a squared
    // distance). A tolerance that is not above 0 (or not a number) means 0.01. A spline of fewer than
    // two vertices ends up empty.
    virtual void refine(float tolerance);
    virtual int size() const { return static_cast<int>(splineVertices.size()); }
    virtual void transfrom(const AffineTransformation& t);

    const std::vector<SplineVertex>& getSplineVertices() const { return splineVertices; }

    // Squared distance between b and the midpoint of a and c.
    static float curvature(const Vertex& a, const Vertex& b, const Vertex& c);
    static Vertex midPoint(const Vertex& a, const Vertex& b);
    // The spline vertex at the middle of the segment from a to b.
    static SplineVertex newPoint(const SplineVertex& a, const SplineVertex& b);
    static float sq(float x) { return x * x; }

private:
    std::vector<SplineVertex> splineVertices;
    std::vector<SplineVertex> newArray;
};

}  // namespace tarvox::splines
