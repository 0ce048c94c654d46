/*
 * Turns draw calls into stored vertex lists that tests can inspect. The draw overloads end in an
 * entry in calls, in drawing order, and quads() cuts those entries into single quads. Region and
 * texture draws take the colour held by StateBatch, while raw vertices bring their own.
 */
#pragma once

#include <vector>

#include "common/StateBatch.hpp"

// Records the quads drawn through it (headless stand-in for the sprite batch).
class SpriteRecordingBatch : public StateBatch {
public:
    struct Call {
        // Not owned, so it is valid only while the drawn texture lives.
        const gdx::Texture* texture;
        std::vector<float> vertices;
    };
    std::vector<Call> calls;

    // Quads over all calls: 20 floats each.
    std::vector<std::vector<float>> quads() const {
        // One call may hold many quads: 180 floats give 9. A remainder shorter than 20 floats is
        // dropped.
        std::vector<std::vector<float>> out;
        for (const auto& c : calls)
            for (size_t i = 0; i + 20 <= c.vertices.size(); i += 20)
                out.emplace_back(c.vertices.begin() + static_cast<long>(i), c.vertices.begin() + static_cast<long>(i) + 20);
        return out;
    }

    void draw(const gdx::TextureRegion& region, float x, float y, float w, float h) override {
        draw(region, x, y, 0, 0, w, h, 1, 1, 0);
    }
    // Origin, scale and rotation are ignored, so the recorded quad is the plain rectangle.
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
    // The count is in floats, not vertices. The data is copied, so the caller may reuse its array.
    void draw(const gdx::Texture& texture, const float* vertices, int count) override {
        calls.push_back({&texture, std::vector<float>(vertices, vertices + count)});
    }
};
