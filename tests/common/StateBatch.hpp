/*
 * Implements the gdx::Batch interface with plain members, so code that draws can run in a test
 * without a graphics context. Setters store their argument and the getters hand it back, while
 * flush and the draw overloads do nothing. begin and end just flip a flag; their pairing is not
 * checked, so a derived class that cares must check it itself.
 */
#pragma once

#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/TextureRegion.hpp"

// A headless batch that draws nothing and only keeps its state (drawing flag, colour, blending,
// matrices, shader). Recording batches derive from it and override the calls they look at.
class StateBatch : public gdx::Batch {
public:
    gdx::Color color{1, 1, 1, 1};

    void begin() override { drawing_ = true; }
    void end() override { drawing_ = false; }
    bool isDrawing() const override { return drawing_; }
    void flush() override {}
    void setColor(const gdx::Color& tint) override { color = tint; }
    void setColor(float r, float g, float b, float a) override { color = gdx::Color(r, g, b, a); }
    gdx::Color getColor() const override { return color; }
    // Unpacked into four components here and packed again in getPackedColor, so the returned float
    // is computed from color, not remembered. A direct write to the public color field therefore
    // shows up there too.
    void setPackedColor(float packed) override { color = gdx::Color::fromFloatBits(packed); }
    float getPackedColor() const override { return color.toFloatBits(); }
    void draw(const gdx::TextureRegion&, float, float, float, float) override {}
    void draw(const gdx::TextureRegion&, float, float, float, float, float, float, float, float, float) override {}
    void draw(const gdx::Texture&, float, float, float, float, int, int, int, int, bool, bool) override {}
    void draw(const gdx::Texture&, const float*, int) override {}
    void disableBlending() override { blending_ = false; }
    void enableBlending() override { blending_ = true; }
    bool isBlendingEnabled() const override { return blending_; }
    // The factors are stored whether or not blending is enabled, and disabling blending leaves
    // them as they are.
    void setBlendFunction(int src, int dst) override {
        src_ = src;
        dst_ = dst;
    }
    int getBlendSrcFunc() const override { return src_; }
    int getBlendDstFunc() const override { return dst_; }
    const gdx::Matrix4& getProjectionMatrix() const override { return projection_; }
    const gdx::Matrix4& getTransformMatrix() const override { return transform_; }
    // Copies the matrix, so later changes to the caller's object don't reach the batch.
    void setProjectionMatrix(const gdx::Matrix4& m) override { projection_ = m; }
    void setTransformMatrix(const gdx::Matrix4& m) override { transform_ = m; }
    // Keeps the bare pointer without owning it; the caller must keep the shader alive while
    // getShader may be used.
    void setShader(gdx::ShaderProgram* shader) override { shader_ = shader; }
    gdx::ShaderProgram* getShader() const override { return shader_; }

private:
    bool drawing_ = false, blending_ = true;
    int src_ = GL_SRC_ALPHA_, dst_ = GL_ONE_MINUS_SRC_ALPHA_;
    gdx::Matrix4 projection_, transform_;
    gdx::ShaderProgram* shader_ = nullptr;
};
