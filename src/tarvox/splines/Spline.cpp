/*
 * Turns a chain of cubic segments into a polyline by repeated halving. refine() walks neighbouring
 * vertices, gets each middle from newPoint(), tests it with curvature() and builds the next chain
 * in newArray before copying it back; getPolygon() and getVertices() then read off the p points.
 */
#include "tarvox/splines/Spline.hpp"

#include <cmath>

#include "gdx/core/Log.hpp"
#include "tarvox/splines/AffineTransformation.hpp"

namespace tarvox::splines {

std::vector<float> Spline::getPolygon() const {
    std::vector<float> out;
    out.reserve(splineVertices.size() * 2);
    for (const SplineVertex& sv : splineVertices) {
        out.push_back(sv.p.x);
        out.push_back(sv.p.y);
    }
    return out;
}

std::vector<Vertex> Spline::getVertices() const {
    std::vector<Vertex> out;
    out.reserve(splineVertices.size());
    for (const SplineVertex& sv : splineVertices) out.push_back(sv.p);
    return out;
}

// The result is squared, so tolerances are too. For a (0, 0), b (2, 1) and c (4, 0) the midpoint
// is (2, 0) and the result is 1.
float Spline::curvature(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vertex m = midPoint(a, c);
    return sq(b.x - m.x) + sq(b.y - m.y);
}

Vertex Spline::midPoint(const Vertex& a, const Vertex& b) { return Vertex((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f); }

// De Casteljau's construction at the half-way parameter. For x values 0, 0, 4, 4 the first
// averages are 0, 2, 4, the next 1 and 3, and the middle is 2, with 1 and 3 as its control points.
SplineVertex Spline::newPoint(const SplineVertex& a, const SplineVertex& b) {
    const Vertex m1 = midPoint(a.p, a.cp2);
    const Vertex m2 = midPoint(a.cp2, b.cp1);
    const Vertex m3 = midPoint(b.cp1, b.p);
    const Vertex m12 = midPoint(m1, m2);
    const Vertex m23 = midPoint(m2, m3);
    return SplineVertex(m12, midPoint(m12, m23), m23);
}

void Spline::refine(float tolerance) {
    // Written as a negation so that a NaN is replaced as well.
    if (!(tolerance > 0.0f)) tolerance = 0.01f;
    for (int pass = 0;; ++pass) {
        newArray.clear();
        bool split = false;
        const std::size_t n = splineVertices.size();
        if (n >= 2) {
            newArray.reserve(n * 2);
            for (std::size_t i = 0; i + 1 < n; ++i) {
                SplineVertex& a = splineVertices[i];
                SplineVertex& b = splineVertices[i + 1];
                const Vertex m1 = midPoint(a.p, a.cp2);
                const Vertex m3 = midPoint(b.cp1, b.p);
                // Must be taken before a.cp2 and b.cp1 are overwritten below, since it reads both.
                const SplineVertex middle = newPoint(a, b);
                a.cp2 = m1;
                b.cp1 = m3;
                newArray.push_back(a);
                if (curvature(a.p, middle.p, b.p) > tolerance) {
                    newArray.push_back(middle);
                    split = true;
                }
            }
            // The loop stores only the left vertex of each pair, so the last one is added here,
            // after its cp1 was updated.
            newArray.push_back(splineVertices.back());
        }
        splineVertices = newArray;
        if (!split) return;
        if (pass + 1 >= MAX_REFINE_PASSES || splineVertices.size() > MAX_REFINE_VERTICES) {
            gdx::Log::error(TAG, "Refinement stopped after " + std::to_string(pass + 1) +
                                     " passes with " + std::to_string(splineVertices.size()) + " vertices");
            return;
        }
    }
}

// Moving the control points by an affine map moves the whole curve by that map, so no resampling
// is needed.
void Spline::transfrom(const AffineTransformation& t) {
    for (SplineVertex& sv : splineVertices) sv.transform(t);
}

}  // namespace tarvox::splines
