/*
 * Base for actions that control when or how often another one runs: act() guards the call and
 * hands it to the subclass's delegate(), while restarts, actor and target reach the wrapped action
 * as well.
 */
#pragma once

#include <memory>

#include "gdx/scenes/scene2d/actions/Action.hpp"

namespace gdx {

// An action wrapping one other action; actor and target are passed on to it.
class DelegateAction : public Action {
public:
    // Passes no actor or target on, so set the action before this one is given either.
    void setAction(std::shared_ptr<Action> action) { action_ = std::move(action); }
    Action* getAction() const { return action_.get(); }
    const std::shared_ptr<Action>& getActionPtr() const { return action_; }

    bool act(float delta) final {
        // Keeps the wrapped action alive through the call, even if running it resets this one or
        // replaces action_.
        std::shared_ptr<Action> keep = action_;
        return delegate(delta);
    }
    // Subclasses with their own progress override this and must still call it, or the wrapped
    // action would stay finished.
    void restart() override {
        if (action_) action_->restart();
    }
    void reset() override {
        Action::reset();
        action_.reset();
    }
    void setActor(Actor* actor) override {
        if (action_) action_->setActor(actor);
        Action::setActor(actor);
    }
    void setTarget(Actor* target) override {
        if (action_) action_->setTarget(target);
        Action::setTarget(target);
    }

protected:
    // Returns true when done. action_ may be null, so check it before use.
    virtual bool delegate(float delta) = 0;

    std::shared_ptr<Action> action_;
};

}  // namespace gdx
