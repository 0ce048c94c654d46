#pragma once

#include "gdx/utils/viewport/Viewport.hpp"

namespace gdx {

// Fits the minimum world size into the window keeping its aspect ratio, then extends the world on
// the short axis to fill the window, up to the maximum size (0 = no maximum). Bars remain only when
// the maximum is reached.
class ExtendViewport : public Viewport {
public:
    ExtendViewport(float minWorldWidth, float minWorldHeight, std::shared_ptr<Camera> camera = nullptr)
        : ExtendViewport(minWorldWidth, minWorldHeight, 0, 0, std::move(camera)) {}
    ExtendViewport(float minWorldWidth, float minWorldHeight, float maxWorldWidth, float maxWorldHeight,
                   std::shared_ptr<Camera> camera = nullptr);

    void update(int screenWidth, int screenHeight, bool centreCamera = false) override;

    float getMinWorldWidth() const { return minWorldWidth_; }
    float getMinWorldHeight() const { return minWorldHeight_; }
    float getMaxWorldWidth() const { return maxWorldWidth_; }
    float getMaxWorldHeight() const { return maxWorldHeight_; }
    void setMinWorldWidth(float v) { minWorldWidth_ = v; }
    void setMinWorldHeight(float v) { minWorldHeight_ = v; }
    void setMaxWorldWidth(float v) { maxWorldWidth_ = v; }
    void setMaxWorldHeight(float v) { maxWorldHeight_ = v; }

private:
    float minWorldWidth_, minWorldHeight_, maxWorldWidth_, maxWorldHeight_;
};

}  // namespace gdx
