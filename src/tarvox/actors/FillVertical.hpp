#pragma once

#include <memory>

#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/actions/TemporalAction.hpp"

namespace tarvox::actors {

// Animates an ImagePartial's vertical fill factor to an end value. Other targets are left alone.
class FillVertical : public gdx::TemporalAction {
public:
    static std::shared_ptr<FillVertical> fill(float endFill, float duration,
                                              const gdx::Interpolation& interpolation = gdx::Interpolation::linear);

    void setEndFill(float f) { endFill = f; }
    float getEndFill() const { return endFill; }
    void reset() override;

protected:
    void begin() override;
    void update(float percent) override;

private:
    float startFill = 0.0f;
    float endFill = 0.0f;
};

}  // namespace tarvox::actors
