/*
 * Draws a texture region with a moving ripple. The constructor builds the shader program from the
 * two sources and records the start time; draw then hands the elapsed time, the resolution and the
 * region's texture bounds to the fragment shader, which shifts each sample along the line from the
 * middle. The sample point is clamped to the region, so the shift cannot carry it into a
 * neighbouring picture of the same texture.
 */
#include "glimmerfolds/boards/views/sfx/RippleImage.hpp"

#include "gdx/core/Log.hpp"
#include "gdx/core/TimeUtils.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/ShaderProgram.hpp"

namespace glimmerfolds::boards::views::sfx {

// The attribute names, u_projTrans and u_texture are the ones a libGDX batch fills in, so they
// cannot be renamed freely.
const char* const RippleImage::VERT = R"(attribute vec4 a_position;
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

// The texture is sampled a little off along the direction from the picture's middle, by a wave
// that runs outwards with time and fades towards the edge; the crests are lightened a touch.
const char* const RippleImage::FRAG = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec4 vColor;
varying vec2 vTexCoord;
uniform sampler2D u_texture;
uniform float time;
uniform vec2 resolution;
uniform vec4 u_region;
void main() {
    vec2 size = u_region.zw - u_region.xy;
    vec2 local = (vTexCoord - u_region.xy) / size;
    vec2 fromMiddle = (local - vec2(0.5)) * resolution / max(resolution.x, resolution.y);
    float d = length(fromMiddle);
    float wave = sin(d * 40.0 - time * 6.0) * (1.0 - smoothstep(0.15, 0.7, d));
    vec2 dir = d > 0.0001 ? fromMiddle / d : vec2(0.0);
    vec2 sampleAt = clamp(local + dir * wave * 0.012, vec2(0.0), vec2(1.0));
    vec4 colour = texture2D(u_texture, u_region.xy + sampleAt * size);
    colour.rgb += max(wave, 0.0) * 0.08 * colour.a;
    gl_FragColor = colour * vColor;
}
)";

RippleImage::RippleImage(const gdx::TextureRegion& region)
    : gdx::Image(region), textureRegion(region), shader(std::make_shared<gdx::ShaderProgram>(VERT, FRAG)),
      startTime(gdx::TimeUtils::millis()) {
    if (!shader->getLog().empty()) gdx::Log::error("RippleImage", shader->getLog());
    setSize(static_cast<float>(region.getRegionWidth()), static_cast<float>(region.getRegionHeight()));
    // A later setSize does not update this; whoever resizes the image must call
    // setShaderResolution too.
    setShaderResolution(getWidth(), getHeight());
}

RippleImage::~RippleImage() = default;

float RippleImage::secondsSinceStart() const {
    // Subtracted as integers first, because a float cannot hold a large clock value to the
    // millisecond; 2500 ms gives 2.5.
    return static_cast<float>(gdx::TimeUtils::millis() - startTime) / 1000.0f;
}

// Only the ratio of the two counts, as the shader divides by the larger: 200 by 100 gives factors
// 1 and 0.5, which keeps the rings round on an oblong picture.
void RippleImage::setShaderResolution(float width, float height) {
    resolutionWidth = width;
    resolutionHeight = height;
}

void RippleImage::draw(gdx::Batch& batch, float parentAlpha) {
    if (!textureRegion.getTexture()) return;
    gdx::ShaderProgram* program = shader && shader->isCompiled() ? shader.get() : nullptr;
    gdx::Color c = getColor();
    c.a *= parentAlpha;
    if (program) {
        // Uniforms go to the program in use, so the batch gets the shader before they are set.
        batch.setShader(program);
        program->setUniformf("time", secondsSinceStart());
        program->setUniformf("resolution", resolutionWidth, resolutionHeight);
        program->setUniformf("u_region", textureRegion.getU(), textureRegion.getV(), textureRegion.getU2(),
                             textureRegion.getV2());
    }
    batch.setColor(c);
    batch.draw(textureRegion, getX(), getY(), getOriginX(), getOriginY(), getWidth(), getHeight(), getScaleX(),
               getScaleY(), getRotation());
    // Back to the batch's default shader, or whatever is drawn next would ripple as well.
    if (program) batch.setShader(nullptr);
}

}  // namespace glimmerfolds::boards::views::sfx
