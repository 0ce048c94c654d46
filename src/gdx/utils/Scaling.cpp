/*
 * Works out scaled sizes from the ratio of target to source, and converts modes to and from their
 * names through one shared table. The functions keep no state, and the modes that preserve the
 * aspect ratio all multiply both axes by one factor.
 */
#include "gdx/utils/Scaling.hpp"

#include <cmath>

namespace gdx {

namespace {

// A scale factor that is not a finite number (a zero-sized source) counts as 0.
float finiteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

Vector2 scaled(float sourceWidth, float sourceHeight, float scale) {
    // A source of width 0 would otherwise multiply 0 by infinity and give NaN.
    scale = finiteOrZero(scale);
    return {sourceWidth * scale, sourceHeight * scale};
}

}  // namespace

Vector2 applyScaling(Scaling scaling, float sourceWidth, float sourceHeight, float targetWidth, float targetHeight) {
    switch (scaling) {
        case Scaling::fit:
        case Scaling::contain: {
            const float targetRatio = targetHeight / targetWidth;
            const float sourceRatio = sourceHeight / sourceWidth;
            // The ratios are height over width, so a relatively taller target is limited by its
            // width. For 400x200 into 800x600, 0.75 > 0.5 gives the factor 800 / 400 = 2 and the
            // size 800x400.
            float scale = targetRatio > sourceRatio ? targetWidth / sourceWidth : targetHeight / sourceHeight;
            // A 100x100 source in 800x600 has the factor 6 under fit, but stays 100x100 under
            // contain.
            if (scaling == Scaling::contain && scale > 1) scale = 1;
            return scaled(sourceWidth, sourceHeight, scale);
        }
        case Scaling::fill: {
            const float targetRatio = targetHeight / targetWidth;
            const float sourceRatio = sourceHeight / sourceWidth;
            // The comparison is the reverse of fit, so the larger factor wins: 400x200 into
            // 800x600 takes 600 / 200 = 3 and gives 1200x600, 400 wider than the target.
            const float scale = targetRatio < sourceRatio ? targetWidth / sourceWidth : targetHeight / sourceHeight;
            return scaled(sourceWidth, sourceHeight, scale);
        }
        case Scaling::fillX: return scaled(sourceWidth, sourceHeight, targetWidth / sourceWidth);
        case Scaling::fillY: return scaled(sourceWidth, sourceHeight, targetHeight / sourceHeight);
        case Scaling::stretch: return {targetWidth, targetHeight};
        case Scaling::stretchX: return {targetWidth, sourceHeight};
        case Scaling::stretchY: return {sourceWidth, targetHeight};
        case Scaling::none: break;
    }
    return {sourceWidth, sourceHeight};
}

namespace {
struct ScalingName {
    Scaling scaling;
    std::string_view name;
};
// Each enumerator needs a row here. One without a row could not be found by name, and scalingName
// would report it as "none".
constexpr ScalingName kScalingNames[] = {
    {Scaling::fit, "fit"},         {Scaling::contain, "contain"},   {Scaling::fill, "fill"},
    {Scaling::fillX, "fillX"},     {Scaling::fillY, "fillY"},       {Scaling::stretch, "stretch"},
    {Scaling::stretchX, "stretchX"}, {Scaling::stretchY, "stretchY"}, {Scaling::none, "none"},
};
}  // namespace

// The match is exact, including upper and lower case.
std::optional<Scaling> scalingFromName(std::string_view name) {
    for (const auto& entry : kScalingNames)
        if (entry.name == name) return entry.scaling;
    return std::nullopt;
}

std::string_view scalingName(Scaling scaling) {
    for (const auto& entry : kScalingNames)
        if (entry.scaling == scaling) return entry.name;
    return "none";
}

}  // namespace gdx
