#pragma once

#include "gdx/scenes/scene2d/actions/DelegateAction.hpp"

namespace gdx {

// Waits for a duration, then runs its wrapped action (if any) with the time left over.
class DelayAction : public DelegateAction {
public:
    DelayAction() = default;
    explicit DelayAction(float duration) : duration_(duration) {}

    void restart() override {
        DelegateAction::restart();
        time_ = 0;
    }
    // Ends the wait at once.
    void finish() { time_ = duration_; }

    float getTime() const { return time_; }
    void setTime(float time) { time_ = time; }
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

protected:
    bool delegate(float delta) override {
        if (time_ < duration_) {
            time_ += delta;
            if (time_ < duration_) return false;
            delta = time_ - duration_;
        }
        if (!action_) return true;
        return action_->act(delta);
    }

private:
    float duration_ = 0;
    float time_ = 0;
};

}  // namespace gdx
