/*
 * Groups a curve point with its two control points so that they are built, shifted and transformed
 * together. Both control points are absolute positions, not offsets from p, so moving p alone
 * would change the shape of the curve.
 */
#pragma once

#include "tarvox/splines/Vertex.hpp"

namespace tarvox::splines {

// A point on a cubic spline with its incoming (cp1) and outgoing (cp2) control points.
class SplineVertex {
public:
    Vertex cp1;
    Vertex p;
    Vertex cp2;

    SplineVertex() = default;
    // With both control points on p there is no handle; a segment between two such vertices is a
    // straight line.
    SplineVertex(float x, float y) : cp1(x, y), p(x, y), cp2(x, y) {}
    SplineVertex(float cp1x, float cp1y, float px, float py, float cp2x, float cp2y)
        : cp1(cp1x, cp1y), p(px, py), cp2(cp2x, cp2y) {}
    explicit SplineVertex(const Vertex& v) : cp1(v), p(v), cp2(v) {}
    SplineVertex(const Vertex& c1, const Vertex& point, const Vertex& c2) : cp1(c1), p(point), cp2(c2) {}
    virtual ~SplineVertex() = default;

    // A new spline vertex with all three points moved.
    virtual SplineVertex add(float dx, float dy) const { return SplineVertex(cp1.add(dx, dy), p.add(dx, dy), cp2.add(dx, dy)); }
    // Adds matching points pairwise: cp1 to cp1, p to p, cp2 to cp2.
    virtual SplineVertex add(const SplineVertex& sv) const {
        return SplineVertex(cp1.add(sv.cp1), p.add(sv.p), cp2.add(sv.cp2));
    }
    virtual void construct(float cp1x, float cp1y, float px, float py, float cp2x, float cp2y) {
        cp1.set(cp1x, cp1y);
        p.set(px, py);
        cp2.set(cp2x, cp2y);
    }
    virtual void construct(const Vertex& c1, const Vertex& point, const Vertex& c2) {
        cp1 = c1;
        p = point;
        cp2 = c2;
    }
    // All three points must go through the same t, or the curve's tangents at p would no longer
    // match.
    virtual void transform(const AffineTransformation& t) {
        cp1.transform(t);
        p.transform(t);
        cp2.transform(t);
    }
};

}  // namespace tarvox::splines
