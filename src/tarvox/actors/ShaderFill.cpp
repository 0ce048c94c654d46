/*
 * Draws a texture region stretched to the actor's width while a shader paints its left part from a
 * single column. draw passes the region's left edge and the result of autofillWidth as uniforms,
 * and the fragment shader compares each coordinate with them. Without a compiled program the
 * region is simply stretched.
 */
#include "tarvox/actors/ShaderFill.hpp"

#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/ShaderProgram.hpp"

namespace tarvox::actors {

// The attribute names and u_projTrans are the ones a libGDX batch supplies, so they must stay as
// they are.
const char* const ShaderFill::VERTEX_SHADER = R"(attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord0;
uniform mat4 u_projTrans;
varying vec4 vColor;
varying vec2 vTexCoord;
void main() {
    vColor = a_color;
    vTexCoord = a_texCoord0;
    gl_Position = u_projTrans * a_position;
}
)";

// Just x is replaced, so each row keeps its own colour. With u_coord.x 0.25 and autofill_width
// 0.4, coordinates from 0.25 to below 0.65 sample at 0.27.
const char* const ShaderFill::FRAGMENT_SHADER = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec4 vColor;
varying vec2 vTexCoord;
uniform sampler2D u_texture;
uniform vec2 u_coord;
uniform float autofill_width;
void main() {
    vec2 coord = vTexCoord;
    if (vTexCoord.x - u_coord.x < autofill_width) {
        coord.x = u_coord.x + 0.02;
    }
    gl_FragColor = texture2D(u_texture, coord) * vColor;
}
)";

namespace {
// Texel counts are divided by this, so 32 texels are drawn 50 high. It cancels out of the
// region-to-texture ratio but not out of keepColumnsAtRight, which is in the divided units.
constexpr float TEXEL_SCALE = 0.64f;
}

ShaderFill::ShaderFill(std::shared_ptr<gdx::ShaderProgram> program, const gdx::TextureRegion& region,
                       float keepColumns)
    : shader(std::move(program)), textureRegion(region), keepColumnsAtRight(keepColumns) {
    setWidth(static_cast<float>(textureRegion.getRegionWidth()));
}

float ShaderFill::autofillWidth() const {
    const auto& texture = textureRegion.getTexture();
    if (!texture || texture->getWidth() <= 0) return 0.0f;
    const float regionWidth = static_cast<float>(textureRegion.getRegionWidth());
    const float textureWidth = static_cast<float>(texture->getWidth());
    // A region of 64 in a texture of 128, keeping 20, gives (100 - 20) / 200 = 0.4; the region
    // spans 0.5, so the last 0.1 stays unfilled.
    return (regionWidth / TEXEL_SCALE - keepColumnsAtRight) / (textureWidth / TEXEL_SCALE);
}

void ShaderFill::draw(gdx::Batch& batch, float /*parentAlpha*/) {
    if (!textureRegion.getTexture()) return;
    gdx::ShaderProgram* program = shader && shader->isCompiled() ? shader.get() : nullptr;
    if (program) {
        batch.setShader(program);
        program->setUniformf("u_coord", textureRegion.getU(), textureRegion.getV());
        program->setUniformf("autofill_width", autofillWidth());
    }
    batch.setColor(getColor());
    batch.draw(textureRegion, getX(), getY(), getWidth(),
               static_cast<float>(textureRegion.getRegionHeight()) / TEXEL_SCALE);
    // Without this, whatever the batch draws next would go through the fill shader as well.
    if (program) batch.setShader(nullptr);
}

void ShaderFill::setShaderResolution(float /*width*/, float /*height*/) {
    if (!shader || !shader->isCompiled()) return;
    shader->bind();
    gdx::ShaderProgram::unbind();
}

}  // namespace tarvox::actors
