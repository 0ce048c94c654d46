/*
 * Declares the easing curves and defines the shared constant objects that callers pass by
 * reference. A curve turns alpha into progress through the virtual one-argument apply, and the
 * three-argument overload blends a start and an end value with that progress. Simple curves wrap a
 * function pointer in Func, while the parameterised families keep their constants in fields set by
 * constexpr constructors. The nested classes are declared first, defined once Interpolation is
 * complete, and instantiated at the bottom.
 */
#pragma once

namespace gdx {

// Easing curves that map an alpha in 0..1 to a progress (which may leave 0..1 for the elastic,
// swing and bounce curves). The named curves are constant objects; pass them by reference:
//   Actions::moveTo(x, y, 0.5f, Interpolation::pow2Out)
// Custom curves derive from Interpolation and override apply(float).
class Interpolation {
public:
    // Being constexpr, it lets the derived constructors be constexpr too, which the constant
    // objects at the bottom need.
    constexpr Interpolation() = default;

    // The one method a curve has to supply. An override hides the three-argument overload by name
    // lookup, which is why the derived classes repeat a using declaration for apply.
    virtual float apply(float a) const = 0;
    // start + (end - start) * apply(a)
    float apply(float start, float end, float a) const { return start + (end - start) * apply(a); }

    using Fn = float (*)(float);
    // Forward declarations are enough for the static members below; the full classes derive from
    // Interpolation and so can't be defined until its own body is closed.
    class Func;
    class Pow;
    class PowIn;
    class PowOut;
    class Exp;
    class ExpIn;
    class ExpOut;
    class Elastic;
    class ElasticIn;
    class ElasticOut;
    class Swing;
    class SwingIn;
    class SwingOut;
    class BounceOut;
    class BounceIn;
    class Bounce;

    // Declared with types that are still incomplete, which is allowed for static members. Their
    // inline constexpr definitions follow after the classes.
    static const Func linear, smooth, smooth2, smoother, fade;
    static const Pow pow2, pow3, pow4, pow5;
    static const PowIn pow2In, slowFast, pow3In, pow4In, pow5In;
    static const PowOut pow2Out, fastSlow, pow3Out, pow4Out, pow5Out;
    static const Func pow2InInverse, pow2OutInverse, pow3InInverse, pow3OutInverse;
    static const Func sine, sineIn, sineOut;
    static const Exp exp10, exp5;
    static const ExpIn exp10In, exp5In;
    static const ExpOut exp10Out, exp5Out;
    static const Func circle, circleIn, circleOut;
    static const Elastic elastic;
    static const ElasticIn elasticIn;
    static const ElasticOut elasticOut;
    static const Swing swing;
    static const SwingIn swingIn;
    static const SwingOut swingOut;
    static const Bounce bounce;
    static const BounceIn bounceIn;
    static const BounceOut bounceOut;

protected:
    // Curves are constant objects that nobody deletes through a base pointer.
    ~Interpolation() = default;
};

// A curve given by a plain function.
class Interpolation::Func : public Interpolation {
public:
    // The pointer must not be null, since apply calls it unchecked.
    constexpr explicit Func(Fn fn) : fn_(fn) {}
    float apply(float a) const override { return fn_(a); }
    using Interpolation::apply;

private:
    Fn fn_;
};

// In-out power curve.
class Interpolation::Pow : public Interpolation {
public:
    // The power is an int so that apply can test whether it is even, and so that a negative base
    // raised to it stays a real number.
    constexpr explicit Pow(int power) : power_(power) {}
    float apply(float a) const override;
    using Interpolation::apply;

protected:
    int power_;
};

// Ease-in: plain alpha^power. It takes the stored power from Pow but not its in-out formula.
class Interpolation::PowIn : public Interpolation::Pow {
public:
    constexpr explicit PowIn(int power) : Pow(power) {}
    float apply(float a) const override;
    using Interpolation::apply;
};

class Interpolation::PowOut : public Interpolation::Pow {
public:
    constexpr explicit PowOut(int power) : Pow(power) {}
    float apply(float a) const override;
    using Interpolation::apply;
};

// Exponential in-out curve value^(power * (a - 1)), rescaled so that it starts at 0 and ends at 1.
class Interpolation::Exp : public Interpolation {
public:
    // value^-power must differ from 1, or scale() divides by zero; a value of 1 or a power of 0
    // breaks this.
    constexpr Exp(float value, float power) : value_(value), power_(power) {}
    float apply(float a) const override;
    using Interpolation::apply;

protected:
    // The raw curve's lowest value, value^-power, which is subtracted so that the curve starts at
    // exactly 0.
    float min() const;
    // Stretches what is left after subtracting min() back to a height of 1. For value 2 and power
    // 10, min() is 1/1024 and the factor 1024/1023.
    float scale() const;
    float value_, power_;
};

// One exponential rise over the whole range, using min() and scale() of the base class to reach 0
// and 1 at the ends.
class Interpolation::ExpIn : public Interpolation::Exp {
public:
    constexpr ExpIn(float value, float power) : Exp(value, power) {}
    float apply(float a) const override;
    using Interpolation::apply;
};

// The same rise turned around: the exponent goes from 0 to -power, so the distance to 1 shrinks
// quickly at first.
class Interpolation::ExpOut : public Interpolation::Exp {
public:
    constexpr ExpOut(float value, float power) : Exp(value, power) {}
    float apply(float a) const override;
    using Interpolation::apply;
};

class Interpolation::Elastic : public Interpolation {
public:
    // bounces_ holds an angle in radians, not a count: 6 becomes 6 * pi and 7 becomes -7 * pi. The
    // sign makes the last half wave before the sine's argument reaches that angle negative for odd
    // and even counts alike. A whole multiple of pi also puts a zero of the sine at the end of the
    // wave.
    constexpr Elastic(float value, float power, int bounces, float scale)
        : value_(value), power_(power), scale_(scale),
          bounces_(static_cast<float>(bounces) * 3.1415927f * (bounces % 2 == 0 ? 1.0f : -1.0f)) {}
    float apply(float a) const override;
    using Interpolation::apply;

protected:
    // scale_ multiplies the wave's amplitude, while value_ and power_ shape the exponential
    // envelope around it.
    float value_, power_, scale_, bounces_;
};

class Interpolation::ElasticIn : public Interpolation::Elastic {
public:
    constexpr ElasticIn(float value, float power, int bounces, float scale) : Elastic(value, power, bounces, scale) {}
    float apply(float a) const override;
    using Interpolation::apply;
};

class Interpolation::ElasticOut : public Interpolation::Elastic {
public:
    constexpr ElasticOut(float value, float power, int bounces, float scale) : Elastic(value, power, bounces, scale) {}
    float apply(float a) const override;
    using Interpolation::apply;
};

class Interpolation::Swing : public Interpolation {
public:
    // Stores twice the given scale, unlike SwingIn and SwingOut, and apply halves each half's
    // result. With 1.5 the field is 3, and alpha 0.25 gives 0.25 * (4 * 0.5 - 3) / 2 = -0.125, a
    // pull back below the start.
    constexpr explicit Swing(float scale) : scale_(scale * 2) {}
    float apply(float a) const override;
    using Interpolation::apply;

private:
    float scale_;
};

// Overshoots the end and settles back: with scale 2, alpha 0.5 gives 0.25 * (3 * -0.5 + 2) + 1 =
// 1.125. It derives directly from Interpolation, so its scale is not doubled as in Swing.
class Interpolation::SwingOut : public Interpolation {
public:
    constexpr explicit SwingOut(float scale) : scale_(scale) {}
    float apply(float a) const override;
    using Interpolation::apply;

private:
    float scale_;
};

// Pulls back below 0 before moving forward: with scale 2, alpha 0.5 gives 0.25 * (3 * 0.5 - 2) =
// -0.125.
class Interpolation::SwingIn : public Interpolation {
public:
    constexpr explicit SwingIn(float scale) : scale_(scale) {}
    float apply(float a) const override;
    using Interpolation::apply;

private:
    float scale_;
};

// Bounces at the end; 2 to 5 bounces (other counts are clamped into that range).
class Interpolation::BounceOut : public Interpolation {
public:
    constexpr explicit BounceOut(int bounces) {
        count_ = bounces < 2 ? 2 : (bounces > 5 ? 5 : bounces);
        // The first segment has full height, so the curve starts at 0.
        heights_[0] = 1;
        switch (count_) {
            case 2:
                widths_[0] = 0.6f; widths_[1] = 0.4f;
                heights_[1] = 0.33f;
                break;
            case 3:
                widths_[0] = 0.4f; widths_[1] = 0.4f; widths_[2] = 0.2f;
                heights_[1] = 0.33f; heights_[2] = 0.1f;
                break;
            case 4:
                // Widths are shares of the alpha range and should add up to at least 1 before the
                // doubling below, so that apply finds a segment for alphas up to 1.
                widths_[0] = 0.34f; widths_[1] = 0.34f; widths_[2] = 0.2f; widths_[3] = 0.15f;
                heights_[1] = 0.26f; heights_[2] = 0.11f; heights_[3] = 0.03f;
                break;
            default:
                widths_[0] = 0.3f; widths_[1] = 0.3f; widths_[2] = 0.2f; widths_[3] = 0.1f; widths_[4] = 0.1f;
                heights_[1] = 0.45f; heights_[2] = 0.3f; heights_[3] = 0.15f; heights_[4] = 0.06f;
                break;
        }
        // apply enters the first segment at its middle, so the segment is stored at twice the
        // width that is actually used.
        widths_[0] *= 2;
    }
    float apply(float a) const override;
    using Interpolation::apply;

protected:
    int count_ = 0;
    // The initialisers matter: before C++20 a constexpr constructor must initialise every member.
    // Entries from count_ on stay zero, and the loop in apply stops before them.
    float widths_[5] = {};
    float heights_[5] = {};
};

// Bounces at the start, by evaluating the ease-out backwards: 1 - BounceOut(1 - a).
class Interpolation::BounceIn : public Interpolation::BounceOut {
public:
    constexpr explicit BounceIn(int bounces) : BounceOut(bounces) {}
    float apply(float a) const override;
    using Interpolation::apply;
};

class Interpolation::Bounce : public Interpolation::BounceOut {
public:
    constexpr explicit Bounce(int bounces) : BounceOut(bounces) {}
    float apply(float a) const override;
    using Interpolation::apply;

private:
    // BounceOut with its first fall made linear, for the two halves of apply. With four bounces
    // the ramp covers alphas below 0.34, so 0.17 gives 0.5.
    float out(float a) const;
};

namespace detail {
// These need external linkage and a declaration here, because the constant objects below take
// their addresses.
float interpLinear(float a);
float interpSmooth(float a);
float interpSmooth2(float a);
float interpSmoother(float a);
float interpPow2InInverse(float a);
float interpPow2OutInverse(float a);
float interpPow3InInverse(float a);
float interpPow3OutInverse(float a);
float interpSine(float a);
float interpSineIn(float a);
float interpSineOut(float a);
float interpCircle(float a);
float interpCircleIn(float a);
float interpCircleOut(float a);
}  // namespace detail

// Constant-initialised, so they are usable from any static initialiser.
inline constexpr Interpolation::Func Interpolation::linear{&detail::interpLinear};
inline constexpr Interpolation::Func Interpolation::smooth{&detail::interpSmooth};
inline constexpr Interpolation::Func Interpolation::smooth2{&detail::interpSmooth2};
inline constexpr Interpolation::Func Interpolation::smoother{&detail::interpSmoother};
// Shares its function with smoother, so the two curves are identical.
inline constexpr Interpolation::Func Interpolation::fade{&detail::interpSmoother};
inline constexpr Interpolation::Pow Interpolation::pow2{2};
inline constexpr Interpolation::Pow Interpolation::pow3{3};
inline constexpr Interpolation::Pow Interpolation::pow4{4};
inline constexpr Interpolation::Pow Interpolation::pow5{5};
inline constexpr Interpolation::PowIn Interpolation::pow2In{2};
// Same curve as pow2In, just as fastSlow matches pow2Out.
inline constexpr Interpolation::PowIn Interpolation::slowFast{2};
inline constexpr Interpolation::PowIn Interpolation::pow3In{3};
inline constexpr Interpolation::PowIn Interpolation::pow4In{4};
inline constexpr Interpolation::PowIn Interpolation::pow5In{5};
inline constexpr Interpolation::PowOut Interpolation::pow2Out{2};
inline constexpr Interpolation::PowOut Interpolation::fastSlow{2};
inline constexpr Interpolation::PowOut Interpolation::pow3Out{3};
inline constexpr Interpolation::PowOut Interpolation::pow4Out{4};
inline constexpr Interpolation::PowOut Interpolation::pow5Out{5};
inline constexpr Interpolation::Func Interpolation::pow2InInverse{&detail::interpPow2InInverse};
inline constexpr Interpolation::Func Interpolation::pow2OutInverse{&detail::interpPow2OutInverse};
inline constexpr Interpolation::Func Interpolation::pow3InInverse{&detail::interpPow3InInverse};
inline constexpr Interpolation::Func Interpolation::pow3OutInverse{&detail::interpPow3OutInverse};
inline constexpr Interpolation::Func Interpolation::sine{&detail::interpSine};
inline constexpr Interpolation::Func Interpolation::sineIn{&detail::interpSineIn};
inline constexpr Interpolation::Func Interpolation::sineOut{&detail::interpSineOut};
inline constexpr Interpolation::Exp Interpolation::exp10{2, 10};
inline constexpr Interpolation::Exp Interpolation::exp5{2, 5};
inline constexpr Interpolation::ExpIn Interpolation::exp10In{2, 10};
inline constexpr Interpolation::ExpIn Interpolation::exp5In{2, 5};
inline constexpr Interpolation::ExpOut Interpolation::exp10Out{2, 10};
inline constexpr Interpolation::ExpOut Interpolation::exp5Out{2, 5};
inline constexpr Interpolation::Func Interpolation::circle{&detail::interpCircle};
inline constexpr Interpolation::Func Interpolation::circleIn{&detail::interpCircleIn};
inline constexpr Interpolation::Func Interpolation::circleOut{&detail::interpCircleOut};
inline constexpr Interpolation::Elastic Interpolation::elastic{2, 10, 7, 1};
inline constexpr Interpolation::ElasticIn Interpolation::elasticIn{2, 10, 6, 1};
inline constexpr Interpolation::ElasticOut Interpolation::elasticOut{2, 10, 7, 1};
inline constexpr Interpolation::Swing Interpolation::swing{1.5f};
inline constexpr Interpolation::SwingIn Interpolation::swingIn{2.0f};
inline constexpr Interpolation::SwingOut Interpolation::swingOut{2.0f};
inline constexpr Interpolation::Bounce Interpolation::bounce{4};
inline constexpr Interpolation::BounceIn Interpolation::bounceIn{4};
inline constexpr Interpolation::BounceOut Interpolation::bounceOut{4};

}  // namespace gdx
