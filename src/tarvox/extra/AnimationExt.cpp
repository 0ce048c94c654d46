/*
 * Maps a state time to one of the stored frames. The time becomes a frame number, the play mode
 * folds that number into an index, and the index is looked up with a bounds check that yields
 * nullptr. The caller keeps the state time; the object holds the frames, the durations and the
 * mode. The overloads with a looping flag change the stored mode before the lookup, so they affect
 * later calls too.
 */
#include "tarvox/extra/AnimationExt.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "gdx/core/JavaText.hpp"
#include "gdx/core/MathUtils.hpp"

namespace tarvox::extra {

AnimationExt::AnimationExt(float frameDuration, const Frames* frames) : AnimationExt(frameDuration, frames, NORMAL) {}

AnimationExt::AnimationExt(float duration, const Frames* frames, int mode) : frameDuration(duration), playMode(mode) {
    if (frames && !frames->empty()) keyFrames = *frames;
    recomputeDuration();
}

std::unique_ptr<AnimationExt> AnimationExt::createCopy(float frameDuration, const AnimationExt& source) {
    return std::make_unique<AnimationExt>(frameDuration, nullptr, source.playMode);
}

void AnimationExt::recomputeDuration() {
    // Setting the frames or the frame duration comes through here, which overwrites a total given
    // to setAnimationDuration().
    animationDuration = keyFrames.empty() ? 0.0f : static_cast<float>(keyFrames.size()) * frameDuration;
}

int AnimationExt::frameNumber(float stateTime, float frameDuration) {
    // A zero frame duration gives what the division would (0/0 counts as frame 0, t/0 as the
    // largest frame number) without dividing.
    if (frameDuration == 0.0f) return stateTime > 0.0f ? std::numeric_limits<int>::max() : 0;
    // Truncation keeps a frame up for its full duration: 0.5 / 0.2 = 2.5 gives frame 2.
    const int n = gdx::javaFloatToInt(stateTime / frameDuration);
    return n < 0 ? 0 : n;
}

int AnimationExt::frameNumber(float stateTime) const { return frameNumber(stateTime, frameDuration); }

int AnimationExt::getKeyFrameIndex(float stateTime) const {
    const std::int64_t c = static_cast<std::int64_t>(keyFrames.size());
    if (c == 0) return -1;
    // With one frame the ping-pong period 2 * c - 2 would be 0, and the remainder below would
    // divide by zero.
    if (c == 1) return 0;
    const std::int64_t n = frameNumber(stateTime);
    std::int64_t index;
    switch (playMode) {
        case REVERSED:
            // With 4 frames, n = 1 gives 2; from n = 3 on the index stays at 0.
            index = std::max<std::int64_t>(c - n - 1, 0);
            break;
        case LOOP:
            index = n % c;
            break;
        case LOOP_REVERSED:
            index = c - (n % c) - 1;
            break;
        case LOOP_PINGPONG: {
            // A round trip shows each end frame once: 4 frames run 0 1 2 3 2 1, a period of 6, so
            // n = 4 gives index 6 - 4 = 2.
            const std::int64_t r = n % (2 * c - 2);
            index = r < c ? r : 2 * c - 2 - r;
            break;
        }
        case LOOP_RANDOM:
            // Drawn anew on every call whatever the time, so two calls for the same time can give
            // different frames.
            index = gdx::MathUtils::random(static_cast<int>(c - 1));
            break;
        default:  // NORMAL and unknown modes
            index = std::min<std::int64_t>(n, c - 1);
            break;
    }
    return static_cast<int>(index);
}

AnimationExt::Frame AnimationExt::getKeyFrame(float stateTime) const {
    return getKeyFrameNoRounding(getKeyFrameIndex(stateTime));
}

// Keeps the direction of the reversed modes. Ping-pong and random fall back to NORMAL when looping
// is off, and turning it on again then gives LOOP, not the earlier mode.
void AnimationExt::adjustPlayMode(bool looping) {
    if (looping) {
        if (playMode == NORMAL) playMode = LOOP;
        else if (playMode == REVERSED) playMode = LOOP_REVERSED;
    } else {
        if (playMode == LOOP_REVERSED) playMode = REVERSED;
        else if (playMode == LOOP || playMode == LOOP_PINGPONG || playMode == LOOP_RANDOM) playMode = NORMAL;
    }
}

AnimationExt::Frame AnimationExt::getKeyFrame(float stateTime, bool looping) {
    adjustPlayMode(looping);
    return getKeyFrame(stateTime);
}

AnimationExt::Frame AnimationExt::getKeyFrameNoRounding(int index) const {
    if (index < 0 || index >= static_cast<int>(keyFrames.size())) return nullptr;
    return keyFrames[static_cast<std::size_t>(index)];
}

AnimationExt::Frame AnimationExt::getKeyFrameNoRounding(int index, bool looping) {
    adjustPlayMode(looping);
    return getKeyFrameNoRounding(index);
}

bool AnimationExt::isAnimationFinished(float stateTime) const {
    const std::int64_t c = static_cast<std::int64_t>(keyFrames.size());
    // The play mode is not consulted, so a looping animation counts as finished after one pass.
    // Without frames c - 1 is -1 and the result is true at once.
    return frameNumber(stateTime) > c - 1;
}

void AnimationExt::setFrameDuration(float duration) {
    frameDuration = duration;
    recomputeDuration();
}

void AnimationExt::setFrames(const Frames* frames) {
    keyFrames.clear();
    if (frames && !frames->empty()) keyFrames = *frames;
    recomputeDuration();
}

}  // namespace tarvox::extra
