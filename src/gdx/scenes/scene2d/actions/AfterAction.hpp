#pragma once

#include <memory>
#include <vector>

#include "gdx/scenes/scene2d/actions/DelegateAction.hpp"

namespace gdx {

// Waits until the target's other actions (those it had when this one was given its target) are
// done, then runs its wrapped action.
class AfterAction : public DelegateAction {
public:
    void setTarget(Actor* target) override;
    void restart() override {
        DelegateAction::restart();
        waitForActions_.clear();
    }

protected:
    bool delegate(float delta) override;

private:
    std::vector<std::weak_ptr<Action>> waitForActions_;
};

}  // namespace gdx
