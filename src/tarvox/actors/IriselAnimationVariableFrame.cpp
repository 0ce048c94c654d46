/*
 * Lengthens chosen frames by holding stateTime still. The index and duration vectors run in
 * parallel, so an entry is found by position in the first and read from the second. Frames without
 * an entry let stateTime run freely.
 */
#include "tarvox/actors/IriselAnimationVariableFrame.hpp"

#include <algorithm>

namespace tarvox::actors {

void IriselAnimationVariableFrame::setFrameDuration(int frameIndex, float duration) {
    auto it = std::find(variableFrameIndex.begin(), variableFrameIndex.end(), frameIndex);
    if (it != variableFrameIndex.end()) {
        variableFrameDuration[static_cast<std::size_t>(it - variableFrameIndex.begin())] = duration;
        return;
    }
    variableFrameIndex.push_back(frameIndex);
    variableFrameDuration.push_back(duration);
}

void IriselAnimationVariableFrame::update(float delta) {
    if (stopped) return;
    auto it = std::find(variableFrameIndex.begin(), variableFrameIndex.end(), getCurrentFrameIndex());
    if (it == variableFrameIndex.end()) {
        stateTime += delta;
        return;
    }
    accumLag += delta;
    if (accumLag > variableFrameDuration[static_cast<std::size_t>(it - variableFrameIndex.begin())]) {
        // The excess is dropped, not carried over: with 0.5 registered and steps of 0.2, the third
        // step reaches 0.6, moves on and restarts at 0.
        accumLag = 0.0f;
        stateTime += frameDuration();
    }
}

}  // namespace tarvox::actors
