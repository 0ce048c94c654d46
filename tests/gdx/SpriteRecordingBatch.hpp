#pragma once

#include <vector>

#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/TextureRegion.hpp"

// Records the quads drawn through it (headless stand-in for the sprite batch).
class SpriteRecordingBatch : public gdx::Batch {
public:
    struct Call {
        const gdx::Texture* texture;
        std::vector<float> vertices;
    };
    std::vector<Call> calls;
    gdx::Color color{1, 1, 1, 1};

    // Quads over all calls: 20 floats each.
    std::vector<std::vector<float>> quads() const {
        std::vector<std::vector<float>> out;
        for (const auto& c : calls)
            for (size_t i = 0; i + 20 <= c.vertices.size(); i += 20)
                out.emplace_back(c.vertices.begin() + static_cast<long>(i), c.vertices.begin() + static_cast<long>(i) + 20);
        return out;
    }

    void begin() override { drawing_ = true; }
    void end() override { drawing_ = false; }
    bool isDrawing() const override { return drawing_; }
    void flush() override {}
    void setColor(const gdx::Color& tint) override { color = tint; }
    void setColor(float r, float g, float b, float a) override { color = gdx::Color(r, g, b, a); }
    gdx::Color getColor() const override { return color; }
    void setPackedColor(float packed) override { color = gdx::Color::fromFloatBits(packed); }
    float getPackedColor() const override { return color.toFloatBits(); }
    void draw(const gdx::TextureRegion& region, float x, float y, float w, float h) override {
        draw(region, x, y, 0, 0, w, h, 1, 1, 0);
    }
    void draw(const gdx::TextureRegion& region, float x, float y, float, float, float w, float h, float, float,
              float) override {
        const float c = color.toFloatBits();
        calls.push_back({region.getTexture().get(),
                         {x, y, c, region.getU(), region.getV2(), x, y + h, c, region.getU(), region.getV(), x + w, y + h, c,
                          region.getU2(), region.getV(), x + w, y, c, region.getU2(), region.getV2()}});
    }
    void draw(const gdx::Texture& texture, float x, float y, float w, float h, int, int, int, int, bool, bool) override {
        const float c = color.toFloatBits();
        calls.push_back({&texture, {x, y, c, 0, 1, x, y + h, c, 0, 0, x + w, y + h, c, 1, 0, x + w, y, c, 1, 1}});
    }
    void draw(const gdx::Texture& texture, const float* vertices, int count) override {
        calls.push_back({&texture, std::vector<float>(vertices, vertices + count)});
    }
    void disableBlending() override { blending_ = false; }
    void enableBlending() override { blending_ = true; }
    bool isBlendingEnabled() const override { return blending_; }
    void setBlendFunction(int s, int d) override { src_ = s; dst_ = d; }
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
    int src_ = GL_SRC_ALPHA_, dst_ = GL_ONE_MINUS_SRC_ALPHA_;
    gdx::Matrix4 projection_, transform_;
    gdx::ShaderProgram* shader_ = nullptr;
};
