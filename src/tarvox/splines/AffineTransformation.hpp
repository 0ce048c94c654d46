#pragma once

#include <array>
#include <string>

#include "tarvox/splines/Coordinate.hpp"

namespace tarvox::splines {

// A 2x3 affine transformation: (x, y) maps to (m00 x + m01 y + m02, m10 x + m11 y + m12).
// The compose-style operations (rotate, scale, shear, translate, reflect) apply the new step
// after the current transformation.
class AffineTransformation {
public:
    AffineTransformation() { setToIdentity(); }
    AffineTransformation(double m00, double m01, double m02, double m10, double m11, double m12);
    explicit AffineTransformation(const std::array<double, 6>& entries);
    AffineTransformation(const AffineTransformation& other) = default;
    AffineTransformation& operator=(const AffineTransformation&) = default;
    virtual ~AffineTransformation() = default;

    static AffineTransformation reflectionInstance(double x, double y);
    static AffineTransformation reflectionInstance(double x0, double y0, double x1, double y1);
    static AffineTransformation rotationInstance(double theta);
    static AffineTransformation rotationInstance(double sinTheta, double cosTheta);
    static AffineTransformation rotationInstance(double theta, double x, double y);
    static AffineTransformation rotationInstance(double sinTheta, double cosTheta, double x, double y);
    static AffineTransformation scaleInstance(double xScale, double yScale);
    static AffineTransformation scaleInstance(double xScale, double yScale, double x, double y);
    static AffineTransformation shearInstance(double xShear, double yShear);
    static AffineTransformation translationInstance(double x, double y);

    // This becomes t applied after this.
    AffineTransformation& compose(const AffineTransformation& t);
    // This becomes t applied before this.
    AffineTransformation& composeBefore(const AffineTransformation& t);
    double getDeterminant() const { return m00 * m11 - m01 * m10; }
    // m00, m01, m02, m10, m11, m12.
    std::array<double, 6> getMatrixEntries() const { return {m00, m01, m02, m10, m11, m12}; }
    bool isDone() const { return false; }
    bool isGeometryChanged() const { return true; }
    bool isIdentity() const;

    AffineTransformation& reflect(double x, double y);
    AffineTransformation& reflect(double x0, double y0, double x1, double y1);
    AffineTransformation& rotate(double theta);
    AffineTransformation& rotate(double sinTheta, double cosTheta);
    AffineTransformation& rotate(double theta, double x, double y);
    AffineTransformation& rotate(double sinTheta, double cosTheta, double x, double y);
    AffineTransformation& scale(double xScale, double yScale);
    AffineTransformation& shear(double xShear, double yShear);
    AffineTransformation& translate(double x, double y);

    AffineTransformation& setToIdentity();
    // About the line through the origin and (x, y); std::invalid_argument "Reflection vector must be
    // non-zero" when both are 0.
    AffineTransformation& setToReflection(double x, double y);
    // About the line through two points; std::invalid_argument "Reflection line points must be
    // distinct" when they are equal.
    AffineTransformation& setToReflection(double x0, double y0, double x1, double y1);
    // The same reflection, built by translating, rotating onto the x axis, flipping and back.
    AffineTransformation& setToReflectionBasic(double x0, double y0, double x1, double y1);
    AffineTransformation& setToRotation(double theta);
    AffineTransformation& setToRotation(double sinTheta, double cosTheta);
    AffineTransformation& setToRotation(double theta, double x, double y);
    AffineTransformation& setToRotation(double sinTheta, double cosTheta, double x, double y);
    AffineTransformation& setToScale(double xScale, double yScale);
    AffineTransformation& setToShear(double xShear, double yShear);
    AffineTransformation& setToTranslation(double dx, double dy);
    AffineTransformation& setTransformation(double m00, double m01, double m02, double m10, double m11,
                                            double m12);
    AffineTransformation& setTransformation(const AffineTransformation& other);

    // Writes the transformed src into dest (which may be src) and returns dest; z is kept.
    Coordinate& transform(const Coordinate& src, Coordinate& dest) const;
    // In place, for callers with plain coordinates.
    void transform(float& x, float& y) const;

    bool operator==(const AffineTransformation& o) const { return getMatrixEntries() == o.getMatrixEntries(); }

    // "AffineTransformation[[" m00 ", " m01 ", " m02 "], [" m10 ", " m11 ", " m12 "]]".
    std::string toString() const;

    double m00 = 1.0, m01 = 0.0, m02 = 0.0;
    double m10 = 0.0, m11 = 1.0, m12 = 0.0;
};

}  // namespace tarvox::splines
