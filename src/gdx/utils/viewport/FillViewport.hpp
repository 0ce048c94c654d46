#pragma once

#include "gdx/utils/viewport/ScalingViewport.hpp"

namespace gdx {

// A scaling viewport with Scaling::fill.
class FillViewport : public ScalingViewport {
public:
    FillViewport(float worldWidth, float worldHeight, std::shared_ptr<Camera> camera = nullptr)
        : ScalingViewport(Scaling::fill, worldWidth, worldHeight, std::move(camera)) {}
};

}  // namespace gdx
