#pragma once

#include "gdx/core/Color.hpp"
#include "gdx/core/Matrix4.hpp"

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
};

}  // namespace gdx
