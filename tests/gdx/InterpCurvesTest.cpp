/*
 * Checks the easing curves as functions from progress 0..1 to an eased value. Tables of pointers
 * to the shared curve objects drive most tests: end points first, then single values, then the
 * relations between the halves of a curve and between in and out variants. The last two tests
 * cover the three-argument form, which maps a curve onto a start and end value, and a curve
 * defined outside the library.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdx/math/Interpolation.hpp"

using gdx::Interpolation;

namespace {

// The pointer does not own its curve; it refers to a static member of Interpolation. The name
// serves failure traces only.
struct Named {
    const char* name;
    const Interpolation* curve;
};

// Every named curve of the set.
std::vector<Named> allCurves() {
    // The list is kept by hand, so a new curve gets its end points checked only once it is added
    // here.
    return {
        {"linear", &Interpolation::linear},     {"smooth", &Interpolation::smooth},
        {"smooth2", &Interpolation::smooth2},   {"smoother", &Interpolation::smoother},
        {"fade", &Interpolation::fade},         {"pow2", &Interpolation::pow2},
        {"pow3", &Interpolation::pow3},         {"pow4", &Interpolation::pow4},
        {"pow5", &Interpolation::pow5},         {"pow2In", &Interpolation::pow2In},
        {"pow3In", &Interpolation::pow3In},     {"pow4In", &Interpolation::pow4In},
        {"pow5In", &Interpolation::pow5In},     {"pow2Out", &Interpolation::pow2Out},
        {"pow3Out", &Interpolation::pow3Out},   {"pow4Out", &Interpolation::pow4Out},
        {"pow5Out", &Interpolation::pow5Out},   {"pow2InInverse", &Interpolation::pow2InInverse},
        {"pow2OutInverse", &Interpolation::pow2OutInverse}, {"sine", &Interpolation::sine},
        {"sineIn", &Interpolation::sineIn},     {"sineOut", &Interpolation::sineOut},
        {"exp5", &Interpolation::exp5},         {"exp5In", &Interpolation::exp5In},
        {"exp5Out", &Interpolation::exp5Out},   {"exp10", &Interpolation::exp10},
        {"exp10In", &Interpolation::exp10In},   {"exp10Out", &Interpolation::exp10Out},
        {"circle", &Interpolation::circle},     {"circleIn", &Interpolation::circleIn},
        {"circleOut", &Interpolation::circleOut}, {"elastic", &Interpolation::elastic},
        {"elasticIn", &Interpolation::elasticIn}, {"elasticOut", &Interpolation::elasticOut},
        {"swing", &Interpolation::swing},       {"swingIn", &Interpolation::swingIn},
        {"swingOut", &Interpolation::swingOut}, {"bounce", &Interpolation::bounce},
        {"bounceIn", &Interpolation::bounceIn}, {"bounceOut", &Interpolation::bounceOut},
    };
}

}  // namespace

TEST(InterpCurves, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const auto& c : allCurves()) {
        SCOPED_TRACE(c.name);
        // The tolerance absorbs rounding in curves built on powers, roots and sines. The
        // exponential ones reach 0 only because their offset is subtracted: 2^-10 - 2^-10 for
        // exp10In at 0.
        EXPECT_NEAR(c.curve->apply(0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(c.curve->apply(1.0f), 1.0f, 1e-5f);
    }
}

// Pins the shape between the end points, which the other tests leave open: a wrong exponent would
// still pass the end point, symmetry and mirror checks.
TEST(InterpCurves, ValuesAtChosenPointsMatchTheClosedFormulas) {
    struct Case {
        const Interpolation* curve;
        const char* name;
        float a;
        float expected;  // worked out by hand from the curve's formula
    };
    // In-out curves use one formula below the middle and another above it, hence pow2 at both 0.25
    // and 0.75. Rows cannot be derived from one another by halving: circle at 0.25 is half of
    // circleIn at 0.5, but swing at 0.25 is -0.125, the same as swingIn at 0.5. Negative values
    // and values above 1 are expected for the swing and elastic curves.
    const Case cases[] = {
        {&Interpolation::linear, "linear", 0.3f, 0.3f},
        {&Interpolation::smooth, "smooth", 0.25f, 0.15625f},            // a^2 (3 - 2a)
        {&Interpolation::smooth2, "smooth2", 0.25f, 0.0656128f},        // smooth(smooth(a))
        {&Interpolation::smoother, "smoother", 0.25f, 0.103515625f},    // a^3 (a (6a - 15) + 10)
        {&Interpolation::pow2, "pow2", 0.25f, 0.125f},                  // (2a)^2 / 2
        {&Interpolation::pow2, "pow2", 0.75f, 0.875f},                  // ((a-1)2)^2 / -2 + 1
        {&Interpolation::pow3, "pow3", 0.75f, 0.9375f},                 // ((a-1)2)^3 / 2 + 1
        {&Interpolation::pow3Out, "pow3Out", 0.5f, 0.875f},             // (a-1)^3 + 1
        {&Interpolation::pow4Out, "pow4Out", 0.5f, 0.9375f},            // -(a-1)^4 + 1
        {&Interpolation::pow5In, "pow5In", 0.5f, 0.03125f},
        {&Interpolation::pow2InInverse, "pow2InInverse", 0.25f, 0.5f},  // sqrt(a)
        {&Interpolation::pow2OutInverse, "pow2OutInverse", 0.75f, 0.5f},  // 1 - sqrt(1 - a)
        {&Interpolation::sine, "sine", 0.25f, 0.1464466f},              // (1 - cos(a pi)) / 2
        {&Interpolation::sineIn, "sineIn", 0.5f, 0.2928932f},           // 1 - cos(a pi/2)
        {&Interpolation::sineOut, "sineOut", 0.5f, 0.7071068f},         // sin(a pi/2)
        {&Interpolation::exp10In, "exp10In", 0.5f, 0.0303030f},         // (2^-5 - 2^-10) / (1 - 2^-10)
        {&Interpolation::exp10Out, "exp10Out", 0.5f, 0.9696970f},
        {&Interpolation::exp5, "exp5", 0.25f, 0.0751106f},              // (2^-2.5 - 2^-5) / (1 - 2^-5) / 2
        {&Interpolation::circleIn, "circleIn", 0.5f, 0.1339746f},       // 1 - sqrt(1 - a^2)
        {&Interpolation::circleOut, "circleOut", 0.5f, 0.8660254f},     // sqrt(1 - (a-1)^2)
        {&Interpolation::circle, "circle", 0.25f, 0.0669873f},
        {&Interpolation::elasticOut, "elasticOut", 0.5f, 0.96875f},     // 1 - 2^-5 sin(-3.5 pi)
        {&Interpolation::elasticIn, "elasticIn", 0.25f, -0.0055243f},   // 2^-7.5 sin(1.5 pi)
        {&Interpolation::elastic, "elastic", 0.25f, 0.015625f},         // 2^-5 sin(-3.5 pi) / 2
        {&Interpolation::swingOut, "swingOut", 0.5f, 1.125f},           // overshoots
        {&Interpolation::swingIn, "swingIn", 0.5f, -0.125f},
        {&Interpolation::swing, "swing", 0.25f, -0.125f},
        {&Interpolation::bounceOut, "bounceOut", 0.5f, 0.7409f},        // second bounce
        {&Interpolation::bounceOut, "bounceOut", 0.8f, 0.8944f},        // third bounce
        {&Interpolation::bounceIn, "bounceIn", 0.5f, 0.2591f},
        {&Interpolation::bounce, "bounce", 0.4f, 0.2058824f},           // first half of the first bounce
        {&Interpolation::bounce, "bounce", 0.05f, 0.0069333f},
    };
    for (const Case& c : cases) {
        // Some curves have several rows, so the trace needs the input as well as the name.
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.a));
        // The expected values are rounded decimals, so exact comparison would fail.
        EXPECT_NEAR(c.curve->apply(c.a), c.expected, 2e-5f);
    }
}

// Symmetry here means f(a) + f(1 - a) = 1. For smooth, 0.25 gives 0.15625 and 0.75 gives 0.84375.
TEST(InterpCurves, InOutCurvesAreSymmetricAboutTheMiddle) {
    const Named inOut[] = {
        {"smooth", &Interpolation::smooth}, {"smoother", &Interpolation::smoother},
        {"pow2", &Interpolation::pow2},     {"pow3", &Interpolation::pow3},
        {"pow4", &Interpolation::pow4},     {"pow5", &Interpolation::pow5},
        {"sine", &Interpolation::sine},     {"exp5", &Interpolation::exp5},
        {"exp10", &Interpolation::exp10},   {"circle", &Interpolation::circle},
        {"elastic", &Interpolation::elastic}, {"swing", &Interpolation::swing},
        {"bounce", &Interpolation::bounce},
    };
    for (const auto& c : inOut) {
        SCOPED_TRACE(c.name);
        // Samples below 0.5 are enough, because 1 - a reaches the upper half.
        for (float a : {0.1f, 0.2f, 0.35f, 0.45f}) EXPECT_NEAR(c.curve->apply(a) + c.curve->apply(1 - a), 1.0f, 1e-4f);
        // The elastic curve jumps at the middle (its halves meet only in the limit).
        if (c.curve != &Interpolation::elastic) {
            // This follows from the symmetry rule with a = 0.5, where both terms are the same
            // value.
            EXPECT_NEAR(c.curve->apply(0.5f), 0.5f, 1e-4f);
        }
    }
}

TEST(InterpCurves, OutCurvesMirrorTheirInCurves) {
    struct Pair {
        const char* name;
        const Interpolation* in;
        const Interpolation* out;
    };
    const Pair pairs[] = {
        {"pow2", &Interpolation::pow2In, &Interpolation::pow2Out},
        {"pow3", &Interpolation::pow3In, &Interpolation::pow3Out},
        {"pow4", &Interpolation::pow4In, &Interpolation::pow4Out},
        {"pow5", &Interpolation::pow5In, &Interpolation::pow5Out},
        {"sine", &Interpolation::sineIn, &Interpolation::sineOut},
        {"exp5", &Interpolation::exp5In, &Interpolation::exp5Out},
        {"exp10", &Interpolation::exp10In, &Interpolation::exp10Out},
        {"circle", &Interpolation::circleIn, &Interpolation::circleOut},
        {"swing", &Interpolation::swingIn, &Interpolation::swingOut},
        {"bounce", &Interpolation::bounceIn, &Interpolation::bounceOut},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.name);
        // Both the input and the result are flipped; flipping only one would give a falling curve.
        for (float a : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) EXPECT_NEAR(p.out->apply(a), 1 - p.in->apply(1 - a), 1e-4f);
    }
}

TEST(InterpCurves, RangeFormScalesTheCurve) {
    // The result is start + (end - start) * f(a): 10 + 10 * 0.125 = 11.25.
    EXPECT_FLOAT_EQ(Interpolation::pow2.apply(10.0f, 20.0f, 0.25f), 11.25f);
    // The end may lie below the start: 5 + (-10) * 0.5 = 0.
    EXPECT_FLOAT_EQ(Interpolation::linear.apply(5.0f, -5.0f, 0.5f), 0.0f);
}

namespace {
// A game-defined curve: the framework's curves are open for extension.
class StepCurve : public Interpolation {
public:
    // Declaring this overload hides the inherited three-argument apply in StepCurve, so the
    // using-declaration brings it back for calls made on the class itself. An input of exactly 0.5
    // already yields 1.
    float apply(float a) const override { return a < 0.5f ? 0.0f : 1.0f; }
    using Interpolation::apply;
};
}  // namespace

TEST(InterpCurves, CustomCurvesPlugIntoTheSameInterface) {
    static const StepCurve step;
    // Calling through the base reference shows that virtual dispatch reaches the override.
    const Interpolation& c = step;
    EXPECT_EQ(c.apply(0.4f), 0.0f);
    // The inherited range form must call the override: 0.6 steps to 1, so 2 + (4 - 2) * 1 = 4,
    // exact in float.
    EXPECT_EQ(c.apply(2.0f, 4.0f, 0.6f), 4.0f);
}
