#pragma once

#include "gdx/scenes/scene2d/actions/TemporalAction.hpp"

namespace gdx {

// A temporal action that applies changes by the difference in progress since the last update, so
// that several relative actions on one actor add up.
class RelativeTemporalAction : public TemporalAction {
public:
    using TemporalAction::TemporalAction;

protected:
    void begin() override { lastPercent_ = 0; }
    void update(float percent) override {
        updateRelative(percent - lastPercent_);
        lastPercent_ = percent;
    }
    virtual void updateRelative(float percentDelta) = 0;

private:
    float lastPercent_ = 0;
};

}  // namespace gdx
