#pragma once

#include <optional>
#include <string_view>

#include "gdx/core/Vector2.hpp"

namespace gdx {

// How a source size is scaled into a target size (viewports, images).
enum class Scaling {
    fit,       // keep the aspect ratio, the whole source fits inside the target (letterboxed)
    contain,   // like fit, but a source smaller than the target on both axes is not scaled up
    fill,      // keep the aspect ratio, the source covers the whole target (cropped)
    fillX,     // keep the aspect ratio, the source's width matches the target's
    fillY,     // keep the aspect ratio, the source's height matches the target's
    stretch,   // the target size, aspect ratio ignored
    stretchX,  // the target width, the source height
    stretchY,  // the source width, the target height
    none,      // the source size
};

// The scaled size of a source of sourceWidth x sourceHeight placed in the target.
// A zero-sized source scales like a 1:1 square would and gives 0 on the zero axis; never NaN.
Vector2 applyScaling(Scaling scaling, float sourceWidth, float sourceHeight, float targetWidth, float targetHeight);

// "fit", "fill", "stretchX", ... (the enumerator names); nullopt for anything else.
std::optional<Scaling> scalingFromName(std::string_view name);
std::string_view scalingName(Scaling scaling);

}  // namespace gdx
