#pragma once

#include "gdx/scenes/scene2d/actions/DelegateAction.hpp"

namespace gdx {

// Runs its action a number of times (FOREVER: without end), restarting it after each run.
class RepeatAction : public DelegateAction {
public:
    static constexpr int FOREVER = -1;

    void restart() override {
        DelegateAction::restart();
        executedCount_ = 0;
        finished_ = false;
    }
    // Stops after the current run.
    void finish() { finished_ = true; }

    int getCount() const { return repeatCount_; }
    void setCount(int count) { repeatCount_ = count; }

protected:
    bool delegate(float delta) override {
        if (executedCount_ == repeatCount_) return true;
        if (!action_) return true;
        if (action_->act(delta)) {
            if (finished_) return true;
            if (repeatCount_ > 0) executedCount_++;
            if (executedCount_ == repeatCount_) return true;
            if (action_) action_->restart();
        }
        return false;
    }

private:
    int repeatCount_ = 0;
    int executedCount_ = 0;
    bool finished_ = false;
};

}  // namespace gdx
