#pragma once

#include <memory>

#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {
class ShapeRenderer;
}

namespace tarvox::actors {

// A bar drawn with shapes: a black box with a yellow fill for progressLevel out of max. All
// meters share one shape renderer, given with setShapeRenderer; without it they draw nothing.
class ProgressMeter : public gdx::Actor {
public:
    ProgressMeter() = default;

    static void setShapeRenderer(std::shared_ptr<gdx::ShapeRenderer> renderer);
    static const std::shared_ptr<gdx::ShapeRenderer>& getShapeRenderer();

    int getMax() const { return max; }
    int getMin() const { return min; }
    int getProgressLevel() const { return progressLevel; }
    float getProgressFactor() const { return progressFactor; }
    void setMax(int m) { max = m; }
    void setMin(int m) { min = m; }
    // The level clamped to [min, max]; the factor level / max. Expects min <= 0 < max (else logged,
    // and the factor is 0).
    void setProgressLevel(int level);

    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    int min = 0, max = 0, progressLevel = 0;
    float progressFactor = 0.0f;
};

}  // namespace tarvox::actors
