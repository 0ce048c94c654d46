/*
 * Exercises the spline geometry: refining cubic curves into polylines, affine transformations, and
 * the small coordinate and vector types. The refinement tests build a spline, call refine with a
 * tolerance, and compare the resulting vertices with the curve evaluated independently by the
 * helpers here. The other tests use inputs small enough to work out by hand, including degenerate
 * ones such as equal points, NaN and zero vectors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "tarvox/splines/AffineTransformation.hpp"
#include "tarvox/splines/Coordinate.hpp"
#include "tarvox/splines/Spline.hpp"
#include "tarvox/splines/Vec2.hpp"

using namespace tarvox::splines;

namespace {

// Point of the cubic Bézier a.p, a.cp2, b.cp1, b.p at parameter t.
Vertex bezier(const SplineVertex& a, const SplineVertex& b, float t) {
    // The four weights are the Bernstein polynomials and add up to 1. At t = 0.5 they are 1/8,
    // 3/8, 3/8 and 1/8, which for arch() gives x = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 = 75.
    const float u = 1.0f - t;
    const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return Vertex(w0 * a.p.x + w1 * a.cp2.x + w2 * b.cp1.x + w3 * b.p.x,
                  w0 * a.p.y + w1 * a.cp2.y + w2 * b.cp1.y + w3 * b.p.y);
}

// Takes the smallest distance from q to any segment, projecting q onto each one. With fewer than
// two points there is no segment and the result stays at 1e30, which fails any sensible bound.
float distanceToPolyline(const Vertex& q, const std::vector<Vertex>& poly) {
    float best = 1e30f;
    for (std::size_t i = 0; i + 1 < poly.size(); ++i) {
        const float dx = poly[i + 1].x - poly[i].x, dy = poly[i + 1].y - poly[i].y;
        const float len2 = dx * dx + dy * dy;
        // Two equal neighbouring points give a zero length, so t falls back to 0 and the distance
        // is measured to that point instead of dividing by zero.
        float t = len2 > 0 ? ((q.x - poly[i].x) * dx + (q.y - poly[i].y) * dy) / len2 : 0.0f;
        // Clamping keeps the projection on the segment itself; beyond an end, the nearest point is
        // that end.
        t = std::fmax(0.0f, std::fmin(1.0f, t));
        best = std::fmin(best, std::hypot(q.x - (poly[i].x + t * dx), q.y - (poly[i].y + t * dy)));
    }
    return best;
}

// The arguments come as three pairs: incoming control point, the vertex itself, outgoing control
// point. The curve therefore runs from (0, 0) to (100, 0), pulled up by (0, 100) and (100, 100).
Spline arch() {
    Spline s;
    s.addPoint(SplineVertex(0, 0, 0, 0, 0, 100));
    s.addPoint(SplineVertex(100, 100, 100, 0, 100, 0));
    return s;
}

}  // namespace

// Both control points lie on the line from (0, 0) to (90, 0), so there is no bend to split and
// refining must add nothing.
TEST(SplineRefine, StraightSplineWithinToleranceKeepsItsTwoVertices) {
    Spline s;
    s.addPoint(SplineVertex(0, 0, 0, 0, 30, 0));
    s.addPoint(SplineVertex(60, 0, 90, 0, 90, 0));
    s.refine(0.1f);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s.getVertices()[0], Vertex(0.0f, 0.0f));
    EXPECT_EQ(s.getVertices()[1], Vertex(90.0f, 0.0f));
}

TEST(SplineRefine, CurvedSplineIsSplitUntilTheCurveFollowsThePolyline) {
    // An untouched copy is kept because refine changes the spline in place, and the true curve can
    // only be evaluated from the first two vertices and their control points.
    const Spline original = arch();
    Spline s = arch();
    s.refine(0.1f);
    const auto pts = s.getVertices();
    ASSERT_GT(pts.size(), 8u);
    EXPECT_EQ(pts.front(), Vertex(0.0f, 0.0f));
    EXPECT_EQ(pts.back(), Vertex(100.0f, 0.0f));
    // Every refined segment lies within the tolerance of its chord.
    const auto& svs = s.getSplineVertices();
    for (std::size_t i = 0; i + 1 < svs.size(); ++i) {
        const SplineVertex mid = Spline::newPoint(svs[i], svs[i + 1]);
        EXPECT_LE(Spline::curvature(svs[i].p, mid.p, svs[i + 1].p), 0.1f) << "segment " << i;
    }
    // The polyline runs along the original curve, apex (50, 75) included.
    const auto& o = original.getSplineVertices();
    // 21 samples at steps of 0.05 cover both ends and, at k = 10, the apex.
    for (int k = 0; k <= 20; ++k) {
        const Vertex q = bezier(o[0], o[1], k / 20.0f);
        EXPECT_LT(distanceToPolyline(q, pts), 1.0f) << "t=" << k / 20.0f;
    }
    // Measured on the vertices alone, so this also shows that one of them lands within half a unit
    // of the apex height.
    float top = 0;
    for (const Vertex& v : pts) top = std::fmax(top, v.y);
    EXPECT_NEAR(top, 75.0f, 0.5f);
}

TEST(SplineRefine, ToleranceZeroOrNegativeMeansTheFineDefault) {
    // Four equal arches, so a difference in vertex count can only come from the tolerance. Zero, a
    // negative value and NaN must each give the same count as 0.01.
    Spline zero = arch(), fine = arch(), negative = arch(), nan = arch();
    zero.refine(0.0f);
    fine.refine(0.01f);
    negative.refine(-5.0f);  // would otherwise split for ever
    nan.refine(std::nanf(""));
    EXPECT_EQ(zero.size(), fine.size());
    EXPECT_EQ(negative.size(), fine.size());
    EXPECT_EQ(nan.size(), fine.size());
    Spline coarse = arch();
    coarse.refine(0.1f);
    EXPECT_GT(fine.size(), coarse.size());
}

TEST(SplineRefine, FewerThanTwoVerticesEndUpEmptyAndATinyToleranceStops) {
    Spline one;
    one.addPoint(SplineVertex(5, 5));
    one.refine(0.1f);
    EXPECT_EQ(one.size(), 0);
    Spline none;
    none.refine(0.1f);
    EXPECT_EQ(none.size(), 0);

    Spline big;
    big.addPoint(SplineVertex(0, 0, 0, 0, 0, 1e6f));
    big.addPoint(SplineVertex(1e6f, 1e6f, 1e6f, 0, 1e6f, 0));
    big.refine(1e-30f);  // finer than floats can resolve: must still end
    // Here the vertex limit, not the tolerance, has to end the splitting. The bound leaves room
    // for the list to pass MAX_REFINE_VERTICES, but not to grow freely.
    EXPECT_LE(static_cast<std::size_t>(big.size()), 2 * Spline::MAX_REFINE_VERTICES + 2);
    EXPECT_GT(big.size(), 2);
}

TEST(SplineGeometry, HelpersAndTransformations) {
    EXPECT_FLOAT_EQ(Spline::curvature(Vertex(0.0f, 0.0f), Vertex(1.0f, 2.0f), Vertex(2.0f, 0.0f)), 4.0f);
    EXPECT_EQ(Spline::midPoint(Vertex(0.0f, 4.0f), Vertex(2.0f, 0.0f)), Vertex(1.0f, 2.0f));
    EXPECT_EQ(Vertex(1.5f, -2.0f).toString(), "x:1.5, y:-2.0");
    EXPECT_FLOAT_EQ(Vertex(0.0f, 0.0f).distance(Vertex(3.0f, 4.0f)), 5.0f);

    Spline s = arch();
    // A translation moves the control points along with the vertices: cp2 goes from (0, 100) to
    // (10, 120). Otherwise the curve would change shape.
    s.transfrom(AffineTransformation::translationInstance(10, 20));
    EXPECT_EQ(s.getFirst().p, Vertex(10.0f, 20.0f));
    EXPECT_EQ(s.getFirst().cp2, Vertex(10.0f, 120.0f));
    // The polygon is a flat list of x, y pairs of the vertices, without control points.
    EXPECT_EQ(s.getPolygon(), (std::vector<float>{10, 20, 110, 20}));
}

TEST(AffineTransformationTest, RotationReflectionAndComposition) {
    AffineTransformation rot;
    rot.setToRotation(M_PI / 2);
    Coordinate c(1, 0);
    // Source and destination are the same object, so transform has to compute both results before
    // it writes either; storing x first would spoil y.
    rot.transform(c, c);
    EXPECT_NEAR(c.x, 0.0, 1e-12);
    EXPECT_NEAR(c.y, 1.0, 1e-12);

    // Caught by hand because the message is checked too, which EXPECT_THROW alone would not do.
    try {
        AffineTransformation().setToReflection(1, 1, 1, 1);
        FAIL() << "equal points accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Reflection line points must be distinct");
    }
    // A zero direction vector defines no line to reflect about.
    EXPECT_THROW(AffineTransformation().setToReflection(0, 0), std::invalid_argument);

    // Reflection about y = x + 1: (0, 0) goes to (-1, 1); both constructions agree.
    for (bool basic : {false, true}) {
        AffineTransformation r;
        if (basic) r.setToReflectionBasic(0, 1, 1, 2);
        else r.setToReflection(0, 1, 1, 2);
        Coordinate p(0, 0), out;
        r.transform(p, out);
        EXPECT_NEAR(out.x, -1.0, 1e-12) << basic;
        EXPECT_NEAR(out.y, 1.0, 1e-12) << basic;
    }

    // translate after scale vs before.
    AffineTransformation after = AffineTransformation::scaleInstance(2, 2);
    // compose applies the new transformation after the existing one: x = 1 becomes 1 * 2 + 1 = 3.
    // composeBefore applies it first: (1 + 1) * 2 = 4. The translation leaves the determinant at 2
    // * 2 = 4.
    after.compose(AffineTransformation::translationInstance(1, 0));
    AffineTransformation before = AffineTransformation::scaleInstance(2, 2);
    before.composeBefore(AffineTransformation::translationInstance(1, 0));
    Coordinate one(1, 1), a, b;
    after.transform(one, a);
    before.transform(one, b);
    EXPECT_DOUBLE_EQ(a.x, 3.0);
    EXPECT_DOUBLE_EQ(b.x, 4.0);
    EXPECT_DOUBLE_EQ(after.getDeterminant(), 4.0);
    EXPECT_TRUE(AffineTransformation().isIdentity());
    EXPECT_FALSE(after.isIdentity());
    EXPECT_EQ(AffineTransformation().setToShear(2, 3).toString(),
              "AffineTransformation[[1.0, 2.0, 0.0], [3.0, 1.0, 0.0]]");
}

TEST(CoordinateAndVec2, ComparisonsAndText) {
    EXPECT_THROW(Coordinate::DimensionalComparator(4), std::invalid_argument);
    // The points differ only in z, 3 against 9, so the two-dimensional comparator sees them as
    // equal and the three-dimensional one orders them.
    const Coordinate::DimensionalComparator two(2), three(3);
    EXPECT_EQ(two.compare(Coordinate(1, 2, 3), Coordinate(1, 2, 9)), 0);
    EXPECT_EQ(three.compare(Coordinate(1, 2, 3), Coordinate(1, 2, 9)), -1);
    EXPECT_EQ(Coordinate(1, 2).compareTo(Coordinate(1, 3)), -1);
    // NaN is unequal to itself under ==, so a plain comparison of z would make two flat points
    // differ.
    EXPECT_TRUE(Coordinate(1, 2).equals3D(Coordinate(1, 2)));  // both z NaN
    EXPECT_EQ(Coordinate(1, 2, 3).toString(), "(1.0, 2.0, 3.0)");

    Vec2 v(3, 4);
    // normalize returns the length from before scaling, here 5 for (3, 4). A zero vector returns 0
    // and must stay finite, not become NaN through a division by zero.
    EXPECT_FLOAT_EQ(v.normalize(), 5.0f);
    EXPECT_FLOAT_EQ(v.length(), 1.0f);
    Vec2 z;
    EXPECT_FLOAT_EQ(z.normalize(), 0.0f);
    EXPECT_TRUE(z.isValid());
    EXPECT_FALSE(Vec2(std::nanf(""), 0).isValid());
    EXPECT_EQ(Vec2(1, -2).toString(), "(1.0,-2.0)");
    EXPECT_FLOAT_EQ(Vec2::cross(Vec2(1, 0), Vec2(0, 1)), 1.0f);
}
