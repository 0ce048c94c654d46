#pragma once

#include "gdx/utils/viewport/ScalingViewport.hpp"

namespace gdx {

// A scaling viewport with Scaling::fit.
class FitViewport : public ScalingViewport {
public:
    FitViewport(float worldWidth, float worldHeight, std::shared_ptr<Camera> camera = nullptr)
        : ScalingViewport(Scaling::fit, worldWidth, worldHeight, std::move(camera)) {}
};

}  // namespace gdx
