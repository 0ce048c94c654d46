#pragma once

namespace glimmerfolds::boards::services {

// The level-completion result of a won board; the controller computes it and hands it to the
// scene's victory callback.
class ICompletionRewards {
public:
    virtual ~ICompletionRewards() = default;
    virtual void compute() = 0;            // campaign boards
    virtual void computePractice() = 0;    // practice and the first tutorial boards
    virtual void computeColosseum() = 0;   // colosseum battles
};

}  // namespace glimmerfolds::boards::services
