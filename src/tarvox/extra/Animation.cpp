/*
 * Plays a list of texture regions at a fixed frame duration, using a clock that the object keeps
 * itself. Drawing picks the frame for the current state time and then advances that time, so the
 * caller passes elapsed seconds, not a position. AnimationExt::frameNumber turns the time into a
 * frame number, so both classes truncate alike.
 */
#include "tarvox/extra/Animation.hpp"

#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "tarvox/extra/AnimationExt.hpp"

namespace tarvox::extra {

Animation::Animation(std::string identifier, float duration) : id(std::move(identifier)), frameDuration(duration) {}

void Animation::addKeyFrame(Frame frame) {
    keyFrames.push_back(std::move(frame));
    // The total grows by the frame duration held at the time of the append; isDone() compares the
    // state time with it.
    animationDuration += frameDuration;
}

void Animation::copyValues(const Animation& other) {
    id = other.id;
    keyFrames = other.keyFrames;
    frameDuration = other.frameDuration;
    animationDuration = other.animationDuration;
    stateTime = other.stateTime;
    looping = other.looping;
}

void Animation::draw(gdx::Batch& batch, float x, float y, float delta) {
    const Frame frame = getCurrentFrame();
    if (frame)
        batch.draw(*frame, x, y, static_cast<float>(frame->getRegionWidth()),
                   static_cast<float>(frame->getRegionHeight()));
    // Advancing after the lookup lets the first draw show the frame for time 0. Time moves on even
    // when there was no frame to draw.
    stateTime += delta;
}

Animation::Frame Animation::getKeyFrame(float time, bool loop) const {
    const int count = static_cast<int>(keyFrames.size());
    if (count == 0) return nullptr;
    int n = AnimationExt::frameNumber(time, frameDuration);
    // With 4 frames, n = 5 wraps to 1 when looping and is held at 3 otherwise. n is never
    // negative, so the remainder is a valid index.
    n = loop ? n % count : (n < count - 1 ? n : count - 1);
    return keyFrames[static_cast<std::size_t>(n)];
}

Animation::Frame Animation::getCurrentFrame() const { return getKeyFrame(stateTime, looping); }

Animation::Frame Animation::getKeyFrame(int index) const {
    if (index < 0 || index >= static_cast<int>(keyFrames.size())) return nullptr;
    return keyFrames[static_cast<std::size_t>(index)];
}

float Animation::getHeight() const {
    return keyFrames.empty() || !keyFrames.front() ? 0.0f : static_cast<float>(keyFrames.front()->getRegionHeight());
}

float Animation::getWidth() const {
    return keyFrames.empty() || !keyFrames.front() ? 0.0f : static_cast<float>(keyFrames.front()->getRegionWidth());
}

}  // namespace tarvox::extra
