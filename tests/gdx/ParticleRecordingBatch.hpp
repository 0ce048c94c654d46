#pragma once

#include <vector>

#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/TextureRegion.hpp"

// A batch that records what particles draw, for headless tests.
class ParticleRecordingBatch : public gdx::Batch {
public:
    struct Quad {
        const gdx::Texture* texture;
        float x, y, originX, originY, width, height, scaleX, scaleY, rotation;
        gdx::Color color;
        int srcFunc, dstFunc;
    };
    std::vector<Quad> quads;
    std::vector<std::pair<int, int>> blendChanges;

    void begin() override { drawing_ = true; }
    void end() override { drawing_ = false; }
    bool isDrawing() const override { return drawing_; }
    void flush() override {}
    void setColor(const gdx::Color& tint) override { color_ = tint; }
    void setColor(float r, float g, float b, float a) override { color_ = gdx::Color(r, g, b, a); }
    gdx::Color getColor() const override { return color_; }
    void setPackedColor(float packed) override { color_ = gdx::Color::fromFloatBits(packed); }
    float getPackedColor() const override { return color_.toFloatBits(); }
    void draw(const gdx::TextureRegion& region, float x, float y, float width, float height) override {
        draw(region, x, y, 0, 0, width, height, 1, 1, 0);
    }
    void draw(const gdx::TextureRegion& region, float x, float y, float originX, float originY, float width,
              float height, float scaleX, float scaleY, float rotation) override {
        quads.push_back({region.getTexture().get(), x, y, originX, originY, width, height, scaleX, scaleY, rotation,
                         color_, src_, dst_});
    }
    void draw(const gdx::Texture&, float, float, float, float, int, int, int, int, bool, bool) override {}
    void draw(const gdx::Texture&, const float*, int) override {}
    void disableBlending() override { blending_ = false; }
    void enableBlending() override { blending_ = true; }
    bool isBlendingEnabled() const override { return blending_; }
    void setBlendFunction(int src, int dst) override {
        src_ = src;
        dst_ = dst;
        blendChanges.emplace_back(src, dst);
    }
    int getBlendSrcFunc() const override { return src_; }
    int getBlendDstFunc() const override { return dst_; }
    const gdx::Matrix4& getProjectionMatrix() const override { return projection_; }
    const gdx::Matrix4& getTransformMatrix() const override { return transform_; }
    void setProjectionMatrix(const gdx::Matrix4& m) override { projection_ = m; }
    void setTransformMatrix(const gdx::Matrix4& m) override { transform_ = m; }
    void setShader(gdx::ShaderProgram* shader) override { shader_ = shader; }
    gdx::ShaderProgram* getShader() const override { return shader_; }

private:
    bool drawing_ = false, blending_ = true;
    gdx::Color color_{1, 1, 1, 1};
    int src_ = GL_SRC_ALPHA_, dst_ = GL_ONE_MINUS_SRC_ALPHA_;
    gdx::Matrix4 projection_, transform_;
    gdx::ShaderProgram* shader_ = nullptr;
};
