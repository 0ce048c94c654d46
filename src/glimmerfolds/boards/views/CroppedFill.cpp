/*
 * Draws the left part of a region in proportion to the actor's width, cutting the texture and the
 * drawn width by the same share so that the image is cropped rather than squeezed.
 */
#include "glimmerfolds/boards/views/CroppedFill.hpp"

#include <algorithm>
#include <cmath>

#include "gdx/graphics/Batch.hpp"

namespace glimmerfolds::boards::views {

namespace {
constexpr float TEXEL_SCALE = 0.64f;
}

CroppedFill::CroppedFill(const gdx::TextureRegion& r, float full) : region(r), fullWidth(full) {
    setSize(full, barHeight());
}

float CroppedFill::barHeight() const { return static_cast<float>(region.getRegionHeight()) / TEXEL_SCALE; }

void CroppedFill::draw(gdx::Batch& batch, float parentAlpha) {
    if (!region.getTexture() || fullWidth <= 0) return;
    // With a full width of 200 and a region 128 texels wide, a width of 50 gives a share of 0.25,
    // 32 texels and a drawn width of 50.
    const float share = std::clamp(getWidth() / fullWidth, 0.0f, 1.0f);
    const int texels = static_cast<int>(std::lround(share * static_cast<float>(region.getRegionWidth())));
    if (texels <= 0) return;
    gdx::TextureRegion cropped(region, 0, 0, texels, region.getRegionHeight());
    gdx::Color c = getColor();
    c.a *= parentAlpha;
    batch.setColor(c);
    batch.draw(cropped, getX(), getY(), fullWidth * share, barHeight());
}

}  // namespace glimmerfolds::boards::views
