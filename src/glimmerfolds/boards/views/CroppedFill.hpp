#pragma once

#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"

namespace glimmerfolds::boards::views {

// A goal bar drawn as a plain image when the fill shader is not available: the region is cropped
// to the share of the full width the actor's width stands for, so animating the width fills the
// bar from the left. It is as tall as the shader's bar (the region's height / 0.64).
class CroppedFill : public gdx::Actor {
public:
    CroppedFill(const gdx::TextureRegion& region, float fullWidth);

    void draw(gdx::Batch& batch, float parentAlpha) override;

    float getFullWidth() const { return fullWidth; }
    void setFullWidth(float width) { fullWidth = width; }
    // The drawn height, the same as the shader fill's.
    float barHeight() const;

private:
    gdx::TextureRegion region;
    float fullWidth;
};

}  // namespace glimmerfolds::boards::views
