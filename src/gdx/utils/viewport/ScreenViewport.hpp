#pragma once

#include "gdx/utils/viewport/Viewport.hpp"

namespace gdx {

// The whole window, one world unit per unitsPerPixel pixels; the world size follows the window.
class ScreenViewport : public Viewport {
public:
    explicit ScreenViewport(std::shared_ptr<Camera> camera = nullptr) : Viewport(std::move(camera)) {}

    void update(int screenWidth, int screenHeight, bool centreCamera = false) override;

    float getUnitsPerPixel() const { return unitsPerPixel_; }
    void setUnitsPerPixel(float unitsPerPixel) { unitsPerPixel_ = unitsPerPixel; }

private:
    float unitsPerPixel_ = 1;
};

}  // namespace gdx
