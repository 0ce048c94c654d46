/*
 * Passes drawing on to the nine-patch it holds and takes its measures from that patch.
 */
#include "gdx/scenes/scene2d/utils/NinePatchDrawable.hpp"

namespace gdx {

void NinePatchDrawable::draw(Batch& batch, float x, float y, float width, float height) {
    patch_.draw(batch, x, y, width, height);
}

void NinePatchDrawable::draw(Batch& batch, float x, float y, float originX, float originY, float width,
                             float height, float scaleX, float scaleY, float rotation) {
    patch_.draw(batch, x, y, originX, originY, width, height, scaleX, scaleY, rotation);
}

// Overwrites measures set earlier, so custom paddings or minimum sizes must be set afterwards.
void NinePatchDrawable::setPatch(const NinePatch& patch) {
    patch_ = patch;
    setMinWidth(patch.getTotalWidth());
    setMinHeight(patch.getTotalHeight());
    setTopHeight(patch.getPadTop());
    setRightWidth(patch.getPadRight());
    setBottomHeight(patch.getPadBottom());
    setLeftWidth(patch.getPadLeft());
}

std::shared_ptr<Drawable> NinePatchDrawable::tint(const Color& tint) const {
    auto drawable = std::make_shared<NinePatchDrawable>(*this);
    NinePatch patch = patch_;
    patch.setColor(tint);
    // Assigned directly because setPatch would reset the measures copied from this drawable. The
    // name is then cleared, so the copy does not pass for the original.
    drawable->patch_ = patch;
    drawable->setName({});
    return drawable;
}

}  // namespace gdx
