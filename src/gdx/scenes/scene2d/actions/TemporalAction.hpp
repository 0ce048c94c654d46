#pragma once

#include "gdx/scenes/scene2d/actions/Action.hpp"

namespace gdx {

class Interpolation;

// An action that runs for a duration. Each act advances the time by delta and calls update with
// the interpolated progress (0 to 1; 1 on the last act, which also calls end). begin runs before
// the first update. A duration of 0 finishes on the first act.
//
// Subclass it for your own timed changes: override begin (record start values from getTarget()),
// update(percent) and, when needed, end, restart and reset (call the base versions).
class TemporalAction : public Action {
public:
    TemporalAction() = default;
    explicit TemporalAction(float duration, const Interpolation* interpolation = nullptr)
        : duration_(duration), interpolation_(interpolation) {}

    bool act(float delta) override;
    void restart() override;
    void reset() override;

    // Skips to the end; the next act completes the action.
    void finish() { time_ = duration_; }

    float getTime() const { return time_; }
    void setTime(float time) { time_ = time; }
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    // Null means linear.
    const Interpolation* getInterpolation() const { return interpolation_; }
    void setInterpolation(const Interpolation* interpolation) { interpolation_ = interpolation; }
    void setInterpolation(const Interpolation& interpolation) { interpolation_ = &interpolation; }
    // When reversed, update receives 1 - progress.
    bool isReverse() const { return reverse_; }
    void setReverse(bool reverse) { reverse_ = reverse; }
    bool isComplete() const { return complete_; }

protected:
    virtual void begin() {}
    virtual void update(float percent) = 0;
    virtual void end() {}

private:
    float duration_ = 0;
    float time_ = 0;
    const Interpolation* interpolation_ = nullptr;
    bool reverse_ = false;
    bool began_ = false;
    bool complete_ = false;
};

}  // namespace gdx
