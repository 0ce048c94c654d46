#pragma once

#include "gdx/utils/Scaling.hpp"
#include "gdx/utils/viewport/Viewport.hpp"

namespace gdx {

// Scales the world size into the window with a Scaling and centres the result (letterbox bars
// where the aspect ratios differ).
class ScalingViewport : public Viewport {
public:
    ScalingViewport(Scaling scaling, float worldWidth, float worldHeight, std::shared_ptr<Camera> camera = nullptr);

    void update(int screenWidth, int screenHeight, bool centreCamera = false) override;

    Scaling getScaling() const { return scaling_; }
    void setScaling(Scaling scaling) { scaling_ = scaling; }

private:
    Scaling scaling_;
};

}  // namespace gdx
