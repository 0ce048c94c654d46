/*
 * Turns drawing calls into a list of quads that a test can inspect. Both region overloads shown
 * end in one record, stamped with the colour and blend factors in force at that moment, while
 * blend changes go to a separate log in call order.
 */
#pragma once

#include <vector>

#include "common/StateBatch.hpp"

// A batch that records what particles draw, for headless tests.
class ParticleRecordingBatch : public StateBatch {
public:
    struct Quad {
        // Not owning: the record does not keep the texture alive.
        const gdx::Texture* texture;
        float x, y, originX, originY, width, height, scaleX, scaleY, rotation;
        gdx::Color color;
        int srcFunc, dstFunc;
    };
    std::vector<Quad> quads;
    std::vector<std::pair<int, int>> blendChanges;

    using StateBatch::draw;
    void draw(const gdx::TextureRegion& region, float x, float y, float width, float height) override {
        draw(region, x, y, 0, 0, width, height, 1, 1, 0);
    }
    void draw(const gdx::TextureRegion& region, float x, float y, float originX, float originY, float width,
              float height, float scaleX, float scaleY, float rotation) override {
        quads.push_back({region.getTexture().get(), x, y, originX, originY, width, height, scaleX, scaleY, rotation,
                         color, getBlendSrcFunc(), getBlendDstFunc()});
    }
    void setBlendFunction(int src, int dst) override {
        // The base goes first to apply the pair; the log also keeps calls that repeat the current
        // pair.
        StateBatch::setBlendFunction(src, dst);
        blendChanges.emplace_back(src, dst);
    }
};
