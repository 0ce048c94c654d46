#pragma once

#include "gdx/core/Color.hpp"
#include "gdx/core/Matrix4.hpp"
#include "gdx/graphics/TextureRegion.hpp"

namespace gdx {

class Texture;
class TextureRegion;
class ShaderProgram;

// What actors draw with. SpriteBatch is the real one; tests may record calls with a fake.
// Vertices of a quad: 4 x (x, y, packed colour, u, v) = 20 floats.
class Batch {
public:
    static constexpr int VERTEX_SIZE = 5;
    static constexpr int SPRITE_SIZE = 20;

    // GL blend factors (the same numbers as GL's).
    static constexpr int GL_ZERO_ = 0;
    static constexpr int GL_ONE_ = 1;
    static constexpr int GL_SRC_ALPHA_ = 0x0302;
    static constexpr int GL_ONE_MINUS_SRC_ALPHA_ = 0x0303;
    static constexpr int GL_DST_COLOR_ = 0x0306;

    virtual ~Batch() = default;

    virtual void begin() = 0;
    virtual void end() = 0;
    virtual bool isDrawing() const = 0;
    virtual void flush() = 0;

    virtual void setColor(const Color& tint) = 0;
    virtual void setColor(float r, float g, float b, float a) = 0;
    virtual Color getColor() const = 0;
    virtual void setPackedColor(float packedColor) = 0;
    virtual float getPackedColor() const = 0;

    // Region at x, y with the given size.
    virtual void draw(const TextureRegion& region, float x, float y, float width, float height) = 0;
    // Region with origin (relative to x, y), scale and rotation (degrees, counter-clockwise).
    virtual void draw(const TextureRegion& region, float x, float y, float originX, float originY, float width,
                      float height, float scaleX, float scaleY, float rotation) = 0;
    // Texture with a source rectangle in pixels (y down from the top) and flips.
    virtual void draw(const Texture& texture, float x, float y, float width, float height, int srcX, int srcY,
                      int srcWidth, int srcHeight, bool flipX, bool flipY) = 0;
    // Raw quads: count floats, a multiple of SPRITE_SIZE.
    virtual void draw(const Texture& texture, const float* vertices, int count) = 0;

    virtual void disableBlending() = 0;
    virtual void enableBlending() = 0;
    virtual bool isBlendingEnabled() const = 0;
    virtual void setBlendFunction(int srcFunc, int dstFunc) = 0;
    virtual int getBlendSrcFunc() const = 0;
    virtual int getBlendDstFunc() const = 0;

    virtual const Matrix4& getProjectionMatrix() const = 0;
    virtual const Matrix4& getTransformMatrix() const = 0;
    virtual void setProjectionMatrix(const Matrix4& projection) = 0;
    virtual void setTransformMatrix(const Matrix4& transform) = 0;

    // A custom shader flushes and binds; nullptr returns to the default shader.
    virtual void setShader(ShaderProgram* shader) = 0;
    virtual ShaderProgram* getShader() const = 0;

    // Conveniences built on the operations above (a subclass that overrides draw should add
    // `using Batch::draw;` to keep them visible).
    // Region at its own pixel size.
    void draw(const TextureRegion& region, float x, float y) {
        draw(region, x, y, static_cast<float>(region.getRegionWidth()), static_cast<float>(region.getRegionHeight()));
    }
    // Whole texture, upright.
    void draw(const Texture& texture, float x, float y) {
        draw(texture, x, y, static_cast<float>(texture.getWidth()), static_cast<float>(texture.getHeight()));
    }
    void draw(const Texture& texture, float x, float y, float width, float height) {
        draw(texture, x, y, width, height, 0, 0, texture.getWidth(), texture.getHeight(), false, false);
    }
    // Texture coordinates given directly: (u, v) at the bottom-left corner (x, y), (u2, v2) at the
    // top-right corner.
    void draw(const Texture& texture, float x, float y, float width, float height, float u, float v, float u2,
              float v2) {
        const float c = getPackedColor();
        const float x2 = x + width, y2 = y + height;
        const float quad[SPRITE_SIZE] = {x, y, c, u, v, x, y2, c, u, v2, x2, y2, c, u2, v2, x2, y, c, u2, v};
        draw(texture, quad, SPRITE_SIZE);
    }
};

}  // namespace gdx
