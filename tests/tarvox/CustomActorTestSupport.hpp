#pragma once

#include <memory>
#include <vector>

#include "gdx/SpriteRecordingBatch.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "tarvox/extra/AnimationExt.hpp"

// Also records the source rectangle of texture draws (the recording batch keeps only quads).
class SourceRecordingBatch : public SpriteRecordingBatch {
public:
    struct Source {
        float x, y, width, height;
        int srcX, srcY, srcWidth, srcHeight;
    };
    std::vector<Source> sources;

    using SpriteRecordingBatch::draw;
    void draw(const gdx::Texture& texture, float x, float y, float w, float h, int srcX, int srcY, int srcW, int srcH,
              bool flipX, bool flipY) override {
        sources.push_back({x, y, w, h, srcX, srcY, srcW, srcH});
        SpriteRecordingBatch::draw(texture, x, y, w, h, srcX, srcY, srcW, srcH, flipX, flipY);
    }
};

// count frames of 10 x 10 texels side by side on a headless texture; frame i starts at u = i / count.
inline std::shared_ptr<tarvox::extra::AnimationExt> stripAnimation(int count, float frameDuration) {
    tarvox::extra::AnimationExt::Frames frames;
    auto texture = std::make_shared<gdx::Texture>(10 * (count > 0 ? count : 1), 10);
    for (int i = 0; i < count; ++i) frames.push_back(std::make_shared<gdx::TextureRegion>(texture, 10 * i, 0, 10, 10));
    return std::make_shared<tarvox::extra::AnimationExt>(frameDuration, frames);
}
