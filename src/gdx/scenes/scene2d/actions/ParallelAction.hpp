#pragma once

#include <memory>
#include <vector>

#include "gdx/scenes/scene2d/actions/Action.hpp"

namespace gdx {

// Runs all its actions together; done when every one is done.
class ParallelAction : public Action {
public:
    ParallelAction() = default;

    bool act(float delta) override;
    void restart() override;
    void reset() override;
    void setActor(Actor* actor) override;

    void addAction(std::shared_ptr<Action> action);
    const std::vector<std::shared_ptr<Action>>& getActions() const { return actions_; }

protected:
    std::vector<std::shared_ptr<Action>> actions_;

private:
    bool complete_ = false;
};

}  // namespace gdx
