#pragma once

#include <memory>

#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {
class ShaderProgram;
}

namespace tarvox::actors {

// A bar drawn through its own shader so that it can be made as wide as wanted: the shader fills
// everything left of the region's last columns with one column taken just inside the region's
// left edge (see FRAGMENT_SHADER). Its width is how far the bar is filled; animate it with
// WidthAction.
//
// The shader program belongs to whoever made it (several fills may share one).
class ShaderFill : public gdx::Actor {
public:
    // Sources of the fill shader, for the program given to the constructor: a pass-through vertex
    // shader and a fragment shader that samples u_texture at the fragment's coordinate, except
    // that a coordinate less than autofill_width to the right of u_coord.x samples at
    // u_coord.x + 0.02; the sample is multiplied by the vertex colour.
    static const char* const VERTEX_SHADER;
    static const char* const FRAGMENT_SHADER;

    // The width starts at the region's width in texels.
    ShaderFill(std::shared_ptr<gdx::ShaderProgram> shader, const gdx::TextureRegion& textureRegion,
               float keepColumnsAtRight);

    // Draws the region in the actor's colour with the actor's width and a height of
    // regionHeight / 0.64, through the shader (the batch's default shader when the program did
    // not compile), then returns the batch to its default shader.
    void draw(gdx::Batch& batch, float parentAlpha) override;

    // Binds the shader and releases it again; sets nothing.
    void setShaderResolution(float width, float height);

    // The value the draw gives "autofill_width": (regionWidth / 0.64 - keepColumnsAtRight) /
    // (textureWidth / 0.64), widths in texels.
    float autofillWidth() const;

    const std::shared_ptr<gdx::ShaderProgram>& getShader() const { return shader; }
    const gdx::TextureRegion& getTextureRegion() const { return textureRegion; }
    float getKeepColumnsAtRight() const { return keepColumnsAtRight; }

private:
    std::shared_ptr<gdx::ShaderProgram> shader;
    gdx::TextureRegion textureRegion;
    float keepColumnsAtRight;
};

}  // namespace tarvox::actors
