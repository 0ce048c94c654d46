#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gdx/graphics/Batch.hpp"

namespace gdx {

class ShaderProgram;

// Draws textured quads in as few GL draw calls as it can: quads collect in one vertex array and go
// out together when the texture, shader, blending or a matrix changes, when the array is full, on
// flush() and on end(). The default shader takes a_position, a_color, a_texCoord0, u_projTrans
// and u_texture; a custom shader should use the same names. Blending starts enabled with
// (SRC_ALPHA, ONE_MINUS_SRC_ALPHA); the projection starts as the window's pixels (y up).
// Needs a current GL context. Misuse (draw outside begin/end, begin twice) is logged and ignored.
class SpriteBatch : public Batch {
public:
    static constexpr int MAX_SPRITES = 8191;  // indices stay 16-bit

    explicit SpriteBatch(int size = 1000, ShaderProgram* defaultShader = nullptr);
    ~SpriteBatch() override;
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    static std::unique_ptr<ShaderProgram> createDefaultShader();

    using Batch::draw;

    void begin() override;
    void end() override;
    bool isDrawing() const override { return drawing_; }
    void flush() override;

    void setColor(const Color& tint) override;
    void setColor(float r, float g, float b, float a) override;
    Color getColor() const override { return color_; }
    void setPackedColor(float packedColor) override;
    float getPackedColor() const override { return packedColor_; }

    void draw(const TextureRegion& region, float x, float y, float width, float height) override;
    void draw(const TextureRegion& region, float x, float y, float originX, float originY, float width, float height,
              float scaleX, float scaleY, float rotation) override;
    void draw(const Texture& texture, float x, float y, float width, float height, int srcX, int srcY, int srcWidth,
              int srcHeight, bool flipX, bool flipY) override;
    void draw(const Texture& texture, const float* vertices, int count) override;

    void disableBlending() override;
    void enableBlending() override;
    bool isBlendingEnabled() const override { return blending_; }
    void setBlendFunction(int srcFunc, int dstFunc) override;
    int getBlendSrcFunc() const override { return blendSrc_; }
    int getBlendDstFunc() const override { return blendDst_; }

    const Matrix4& getProjectionMatrix() const override { return projection_; }
    const Matrix4& getTransformMatrix() const override { return transform_; }
    void setProjectionMatrix(const Matrix4& projection) override;
    void setTransformMatrix(const Matrix4& transform) override;

    void setShader(ShaderProgram* shader) override;
    // The shader in use: the custom one, else the default.
    ShaderProgram* getShader() const override;
    bool isCompiled() const;

    void dispose();

    // Draw calls since the last begin(), since construction, and the most quads one call has drawn.
    int renderCalls = 0;
    std::int64_t totalRenderCalls = 0;
    int maxSpritesInBatch = 0;

private:
    bool ready(const char* what) const;
    void useTexture(const Texture& texture);
    void putQuad(const float* quad);

    int capacity_ = 0;  // quads
    std::vector<float> vertices_;
    int index_ = 0;  // floats in use
    bool drawing_ = false;
    bool hasTexture_ = false;
    unsigned textureHandle_ = 0;
    float invTexWidth_ = 0, invTexHeight_ = 0;

    Color color_ = Color(1, 1, 1, 1);
    float packedColor_ = 0;

    bool blending_ = true;
    int blendSrc_ = GL_SRC_ALPHA_;
    int blendDst_ = GL_ONE_MINUS_SRC_ALPHA_;

    Matrix4 projection_;
    Matrix4 transform_;

    std::unique_ptr<ShaderProgram> ownShader_;
    ShaderProgram* defaultShader_ = nullptr;
    ShaderProgram* customShader_ = nullptr;

    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
};

}  // namespace gdx
