#pragma once

#include "gdx/utils/viewport/ScalingViewport.hpp"

namespace gdx {

// A scaling viewport with Scaling::stretch.
class StretchViewport : public ScalingViewport {
public:
    StretchViewport(float worldWidth, float worldHeight, std::shared_ptr<Camera> camera = nullptr)
        : ScalingViewport(Scaling::stretch, worldWidth, worldHeight, std::move(camera)) {}
};

}  // namespace gdx
