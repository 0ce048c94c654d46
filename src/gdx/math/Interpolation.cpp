/*
 * Computes the easing curves, as plain functions behind the Func objects and as apply methods for
 * the parameterised classes. In-out curves split at 0.5: the first half runs an ease-in at double
 * speed and half height, and the second half is its point mirror around (0.5, 0.5). Results depend
 * on alpha and the constructor arguments alone, as nothing here changes an object.
 */
#include "gdx/math/Interpolation.hpp"

#include <cmath>

namespace gdx {

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = kPi / 2;
constexpr float kRoundingError = 0.000001f;
}  // namespace

namespace detail {
float interpLinear(float a) { return a; }
float interpSmooth(float a) { return a * a * (3 - 2 * a); }
float interpSmooth2(float a) {
    a = a * a * (3 - 2 * a);
    return a * a * (3 - 2 * a);
}
float interpSmoother(float a) { return a * a * a * (a * (a * 6 - 15) + 10); }
float interpPow2InInverse(float a) {
    // Tiny and negative alphas give 0 here, as sqrt of a negative number would be NaN.
    if (a < kRoundingError) return 0;
    return std::sqrt(a);
}
float interpPow2OutInverse(float a) {
    if (a < kRoundingError) return 0;
    if (a > 1) return 1;
    return 1 - std::sqrt(-(a - 1));
}
float interpPow3InInverse(float a) { return std::cbrt(a); }
float interpPow3OutInverse(float a) { return 1 - std::cbrt(-(a - 1)); }
float interpSine(float a) { return (1 - std::cos(a * kPi)) / 2; }
float interpSineIn(float a) { return 1 - std::cos(a * kHalfPi); }
float interpSineOut(float a) { return std::sin(a * kHalfPi); }
float interpCircle(float a) {
    // Alpha 0.3 becomes 0.6 and gives (1 - 0.8) / 2 = 0.1; alpha 0.7 becomes -0.6 further down and
    // gives (0.8 + 1) / 2 = 0.9.
    if (a <= 0.5f) {
        a *= 2;
        return (1 - std::sqrt(1 - a * a)) / 2;
    }
    a--;
    a *= 2;
    return (std::sqrt(1 - a * a) + 1) / 2;
}
float interpCircleIn(float a) { return 1 - std::sqrt(1 - a * a); }
float interpCircleOut(float a) {
    a--;
    return std::sqrt(1 - a * a);
}
}  // namespace detail

float Interpolation::Pow::apply(float a) const {
    const float p = static_cast<float>(power_);
    if (a <= 0.5f) return std::pow(a * 2, p) / 2;
    // The base is not positive here, so an even power drops its sign and needs the negative
    // divisor. Power 2 at 0.75: 0.25 / -2 + 1 = 0.875.
    return std::pow((a - 1) * 2, p) / (power_ % 2 == 0 ? -2.0f : 2.0f) + 1;
}

float Interpolation::PowIn::apply(float a) const { return std::pow(a, static_cast<float>(power_)); }

float Interpolation::PowOut::apply(float a) const {
    return std::pow(a - 1, static_cast<float>(power_)) * (power_ % 2 == 0 ? -1.0f : 1.0f) + 1;
}

float Interpolation::Exp::min() const { return std::pow(value_, -power_); }
float Interpolation::Exp::scale() const { return 1 / (1 - min()); }

float Interpolation::Exp::apply(float a) const {
    const float mn = min(), sc = scale();
    if (a <= 0.5f) return (std::pow(value_, power_ * (a * 2 - 1)) - mn) * sc / 2;
    return (2 - (std::pow(value_, -power_ * (a * 2 - 1)) - mn) * sc) / 2;
}

float Interpolation::ExpIn::apply(float a) const { return (std::pow(value_, power_ * (a - 1)) - min()) * scale(); }

float Interpolation::ExpOut::apply(float a) const { return 1 - (std::pow(value_, -power_ * a) - min()) * scale(); }

float Interpolation::Elastic::apply(float a) const {
    if (a <= 0.5f) {
        a *= 2;
        return std::pow(value_, power_ * (a - 1)) * std::sin(a * bounces_) * scale_ / 2;
    }
    a = 1 - a;
    a *= 2;
    return 1 - std::pow(value_, power_ * (a - 1)) * std::sin(a * bounces_) * scale_ / 2;
}

float Interpolation::ElasticIn::apply(float a) const {
    // The sine is close to 0 at alpha 1, so without this the curve would end near 0 instead of 1.
    if (a >= 0.99f) return 1;
    return std::pow(value_, power_ * (a - 1)) * std::sin(a * bounces_) * scale_;
}

float Interpolation::ElasticOut::apply(float a) const {
    // Mirrored, alpha 0 meets the same vanishing sine and would give about 1.
    if (a == 0) return 0;
    a = 1 - a;
    return 1 - std::pow(value_, power_ * (a - 1)) * std::sin(a * bounces_) * scale_;
}

float Interpolation::Swing::apply(float a) const {
    if (a <= 0.5f) {
        a *= 2;
        return a * a * ((scale_ + 1) * a - scale_) / 2;
    }
    a--;
    a *= 2;
    return a * a * ((scale_ + 1) * a + scale_) / 2 + 1;
}

float Interpolation::SwingOut::apply(float a) const {
    a--;
    return a * a * ((scale_ + 1) * a + scale_) + 1;
}

float Interpolation::SwingIn::apply(float a) const { return a * a * ((scale_ + 1) * a - scale_); }

float Interpolation::BounceOut::apply(float a) const {
    // With four bounces the formula still gives about 0.98 at alpha 1, so the end is pinned.
    if (a == 1) return 1;
    // Starts at the middle of the first segment, the peak of its parabola, where the result is 0.
    a += widths_[0] / 2;
    float width = 0, height = 0;
    for (int i = 0; i < count_; i++) {
        width = widths_[i];
        if (a <= width) {
            height = heights_[i];
            break;
        }
        a -= width;
    }
    a /= width;
    // Works out to 1 - 4 * height * a * (1 - a): 1 at both segment edges and 1 - height in the
    // middle.
    const float z = 4 / width * height * a;
    return 1 - (z - z * a) * width;
}

float Interpolation::BounceIn::apply(float a) const { return 1 - BounceOut::apply(1 - a); }

float Interpolation::Bounce::out(float a) const {
    const float test = a + widths_[0] / 2;
    // Replaces the first fall by a straight ramp from 0 to 1.
    if (test < widths_[0]) return test / (widths_[0] / 2) - 1;
    return BounceOut::apply(a);
}

float Interpolation::Bounce::apply(float a) const {
    if (a <= 0.5f) return (1 - out(1 - a * 2)) / 2;
    return out(a * 2 - 1) / 2 + 0.5f;
}

}  // namespace gdx
