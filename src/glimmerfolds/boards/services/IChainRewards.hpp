#pragma once

namespace glimmerfolds::boards {
class FindChainResults;
}

namespace glimmerfolds::boards::services {

// The score bonus shown for the chains of one capture.
class IChainRewards {
public:
    virtual ~IChainRewards() = default;
    // Nothing is shown for a result without chains.
    virtual void showClosePlayReward(const FindChainResults& results) = 0;
};

}  // namespace glimmerfolds::boards::services
