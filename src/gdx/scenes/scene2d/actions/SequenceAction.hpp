#pragma once

#include "gdx/scenes/scene2d/actions/ParallelAction.hpp"

namespace gdx {

// Runs its actions one after another. At most one action finishes per act: the next one starts
// on the following act.
class SequenceAction : public ParallelAction {
public:
    SequenceAction() = default;

    bool act(float delta) override;
    void restart() override;

    // Index of the action running now (== the count once done).
    int getIndex() const { return index_; }

private:
    int index_ = 0;
};

}  // namespace gdx
