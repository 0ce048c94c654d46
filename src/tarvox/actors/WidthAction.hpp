#pragma once

#include <memory>

#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/actions/TemporalAction.hpp"

namespace tarvox::actors {

// Animates the target's width from its width when the action begins to an end width.
class WidthAction : public gdx::TemporalAction {
public:
    // A new action (released when its actor lets go of it).
    static std::shared_ptr<WidthAction> widthTo(float width, float duration,
                                                const gdx::Interpolation& interpolation = gdx::Interpolation::linear);

    // The end width.
    float getWidth() const { return endWidth; }
    void setWidth(float width) { endWidth = width; }
    float getStartWidth() const { return startWidth; }

    void reset() override;

protected:
    void begin() override;
    void update(float percent) override;

private:
    float startWidth = 0.0f;
    float endWidth = 0.0f;
};

}  // namespace tarvox::actors
