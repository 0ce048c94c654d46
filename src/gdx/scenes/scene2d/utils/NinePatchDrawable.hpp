#pragma once

#include <memory>

#include "gdx/core/Color.hpp"
#include "gdx/graphics/g2d/NinePatch.hpp"
#include "gdx/scenes/scene2d/utils/BaseDrawable.hpp"
#include "gdx/scenes/scene2d/utils/TransformDrawable.hpp"

namespace gdx {

// Draws a nine-patch stretched over the rectangle. Minimum size: the patch's total size; paddings:
// the patch's paddings.
class NinePatchDrawable : public BaseDrawable, public TransformDrawable {
public:
    NinePatchDrawable() = default;
    explicit NinePatchDrawable(const NinePatch& patch) { setPatch(patch); }
    NinePatchDrawable(const NinePatchDrawable&) = default;

    using BaseDrawable::draw;
    void draw(Batch& batch, float x, float y, float width, float height) override;
    void draw(Batch& batch, float x, float y, float originX, float originY, float width, float height, float scaleX,
              float scaleY, float rotation) override;

    void setPatch(const NinePatch& patch);
    const NinePatch& getPatch() const { return patch_; }

    // A new drawable of the same patch drawn in the colour.
    std::shared_ptr<Drawable> tint(const Color& tint) const;

protected:
    std::string kindName() const override { return "NinePatchDrawable"; }

private:
    NinePatch patch_;
};

}  // namespace gdx
