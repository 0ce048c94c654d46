#pragma once

#include <vector>

#include "tarvox/actors/IriselAnimation.hpp"

namespace tarvox::actors {

// A frame animation whose chosen frames last longer: while the current frame index has a
// registered duration, time piles up until it exceeds that duration, and then the animation
// moves on by exactly one frame.
class IriselAnimationVariableFrame : public IriselAnimation {
public:
    explicit IriselAnimationVariableFrame(std::shared_ptr<extra::AnimationExt> animation, bool loop = true)
        : IriselAnimation(std::move(animation), loop) {}

    // Registers how long frame index frameIndex is shown (a second registration replaces it).
    void setFrameDuration(int frameIndex, float duration);
    void update(float delta) override;

    const std::vector<int>& getVariableFrameIndex() const { return variableFrameIndex; }
    const std::vector<float>& getVariableFrameDuration() const { return variableFrameDuration; }

private:
    std::vector<int> variableFrameIndex;
    std::vector<float> variableFrameDuration;
    float accumLag = 0.0f;
};

}  // namespace tarvox::actors
