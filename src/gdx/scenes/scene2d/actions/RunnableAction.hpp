#pragma once

#include <functional>

#include "gdx/scenes/scene2d/actions/Action.hpp"

namespace gdx {

// Runs a function once and is done.
class RunnableAction : public Action {
public:
    RunnableAction() = default;
    explicit RunnableAction(std::function<void()> runnable) : runnable_(std::move(runnable)) {}

    bool act(float /*delta*/) override {
        if (!ran_) {
            ran_ = true;
            run();
        }
        return true;
    }
    // Calls the function now (it may remove this action or clear the actor's actions).
    void run() {
        std::shared_ptr<Action> self = weak_from_this().lock();
        std::function<void()> keep = runnable_;  // stays alive even if the action is released meanwhile
        if (keep) keep();
    }
    void restart() override { ran_ = false; }
    void reset() override {
        Action::reset();
        runnable_ = nullptr;
    }

    const std::function<void()>& getRunnable() const { return runnable_; }
    void setRunnable(std::function<void()> runnable) { runnable_ = std::move(runnable); }

protected:
    void release() override {
        runnable_ = nullptr;
        Action::release();
    }

private:
    std::function<void()> runnable_;
    bool ran_ = false;
};

}  // namespace gdx
