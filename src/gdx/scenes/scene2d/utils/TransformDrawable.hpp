#pragma once

#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

// A drawable that can also be drawn scaled and rotated (degrees, counter-clockwise) about an
// origin given relative to (x, y).
class TransformDrawable : public virtual Drawable {
public:
    using Drawable::draw;
    virtual void draw(Batch& batch, float x, float y, float originX, float originY, float width, float height,
                      float scaleX, float scaleY, float rotation) = 0;
};

}  // namespace gdx
