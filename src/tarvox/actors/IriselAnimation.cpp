/*
 * Plays sequences of frames picked from an animation's frame list. The time in the current state,
 * divided by the frame duration, gives a position in that state's list, and the entry there
 * selects both the picture and its offset. setState() works out the state's length and rewinds;
 * draw() shows the frame and then moves the time on. getCurrentFrame() raises the done flag, which
 * a later draw() reads to hide a finished actor.
 */
#include "tarvox/actors/IriselAnimation.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "gdx/Gdx.hpp"
#include "gdx/core/JavaText.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/TextureRegion.hpp"

namespace tarvox::actors {

namespace {
// One shared empty list lets getCurrentStateFrames() return a reference even when the current
// state is not in the map.
const std::vector<int>& noFrames() {
    static const std::vector<int> none;
    return none;
}
}  // namespace

IriselAnimation::IriselAnimation(std::shared_ptr<extra::AnimationExt> anim, bool looping)
    : animation(std::move(anim)), loop(looping) {
    resetDefaultState();
    setColor(gdx::Color(1, 1, 1, 1));
}

// The source's states are not carried over: the copy has only the default state its constructor
// makes.
std::shared_ptr<IriselAnimation> IriselAnimation::createCopy(const IriselAnimation& source, std::string name,
                                                             float frameDuration) {
    std::shared_ptr<extra::AnimationExt> copy;
    if (source.animation)
        copy = extra::AnimationExt::createCopy(frameDuration, *source.animation);
    else
        copy = std::make_shared<extra::AnimationExt>(frameDuration, nullptr);
    auto result = std::make_shared<IriselAnimation>(std::move(copy), true);
    result->offsetX = source.offsetX;
    result->offsetY = source.offsetY;
    result->loop = source.loop;
    result->setName(std::move(name));
    return result;
}

float IriselAnimation::frameDuration() const { return animation ? animation->getFrameDuration() : 0.0f; }

int IriselAnimation::frameNumber(float time) const {
    const float fd = frameDuration();
    // The negated comparisons also send NaN to frame 0.
    if (!(fd > 0.0f) || !(time > 0.0f)) return 0;
    // With a frame duration of 0.25 and a time of 0.6, the quotient 2.4 gives 2, and both loops
    // leave it alone because 0.5 <= 0.6 < 0.75.
    std::int64_t n = gdx::javaFloatToLong(time / fd);
    // The quotient may round to one below or above the whole number of frames that time holds.
    for (int i = 0; i < 2 && n > 0 && static_cast<float>(n) * fd > time; ++i) --n;
    for (int i = 0; i < 2 && static_cast<float>(n + 1) * fd <= time; ++i) ++n;
    // Capped before narrowing, since a long time over a tiny frame duration can exceed an int.
    return static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
}

// Changes the list in place, so actors that share it shift as well.
void IriselAnimation::addGlobalOffsetX(float d) {
    for (float& v : *offsetX) v += d;
}

void IriselAnimation::addGlobalOffsetY(float d) {
    for (float& v : *offsetY) v += d;
}

void IriselAnimation::addState(int state) { states[state].clear(); }

// Add the frames before calling setState(): the state's duration is computed there and is not
// updated here.
void IriselAnimation::addStateFrames(int state, int from, int to) {
    auto it = states.find(state);
    if (it == states.end()) return;
    std::vector<int>& frames = it->second;
    if (from <= to)
        for (int f = from; f <= to; ++f) frames.push_back(f);
    else
        for (int f = from; f >= to; --f) frames.push_back(f);
}

void IriselAnimation::addStateFrames(int state, int from, int to, Action action, int count) {
    switch (action) {
        case Action::NONE:
            addStateFrames(state, from, to);
            break;
        case Action::REPEAT:
            for (int i = 0; i < count; ++i) addStateFrames(state, from, to);
            break;
        // Each pass includes both ends, so the turning frame appears twice: 0 to 2 with count 2
        // gives 0, 1, 2, 2, 1, 0.
        case Action::REPEATYOYO:
            for (int i = 0; i < count; ++i) {
                if (i % 2 == 0)
                    addStateFrames(state, from, to);
                else
                    addStateFrames(state, to, from);
            }
            break;
    }
}

const std::vector<int>& IriselAnimation::getCurrentStateFrames() const {
    auto it = states.find(currentState);
    return it == states.end() ? noFrames() : it->second;
}

int IriselAnimation::getCurrentFrameIndex() const {
    const int count = static_cast<int>(getCurrentStateFrames().size());
    if (count == 0) return -1;
    const int n = frameNumber(stateTime);
    // Frame number 7 in a state of 5 frames gives position 2 when looping and 4 otherwise.
    return loop ? n % count : std::min(n, count - 1);
}

IriselAnimation::Frame IriselAnimation::getCurrentFrame() {
    // The comparison is strict, so a time equal to the duration is not yet done. A looping state
    // is marked as well after its first pass, but draw() ignores the flag while loop is set.
    if (stateAnimationDuration < stateTime) done = true;
    const int index = getCurrentFrameIndex();
    if (index < 0 || !animation) return nullptr;
    return animation->getKeyFrameNoRounding(getCurrentStateFrames()[static_cast<std::size_t>(index)]);
}

IriselAnimation::Frame IriselAnimation::getCurrentFrameDebug() {
    const int index = getCurrentFrameIndex();
    if (index < 0 || index >= static_cast<int>(getCurrentStateFrames().size()))
        gdx::Log::error("IriselAnimation", "frame index " + std::to_string(index) + " outside state " +
                                               std::to_string(currentState) + " of " + getName());
    return getCurrentFrame();
}

// Offsets are indexed by the animation's frame number, not by the position in the state, so a
// frame has the same offset in each state that uses it. A frame without an entry gets 0.
float IriselAnimation::getFrameOffsetX() const {
    const int index = getCurrentFrameIndex();
    if (index < 0) return 0.0f;
    const int frame = getCurrentStateFrames()[static_cast<std::size_t>(index)];
    return frame >= 0 && frame < static_cast<int>(offsetX->size()) ? (*offsetX)[static_cast<std::size_t>(frame)] : 0.0f;
}

float IriselAnimation::getFrameOffsetY() const {
    const int index = getCurrentFrameIndex();
    if (index < 0) return 0.0f;
    const int frame = getCurrentStateFrames()[static_cast<std::size_t>(index)];
    return frame >= 0 && frame < static_cast<int>(offsetY->size()) ? (*offsetY)[static_cast<std::size_t>(frame)] : 0.0f;
}

IriselAnimation::Frame IriselAnimation::getLastFrame() const {
    const auto& frames = getCurrentStateFrames();
    if (frames.empty() || !animation) return nullptr;
    return animation->getKeyFrameNoRounding(frames.back());
}

float IriselAnimation::getProgress() const {
    const float span = std::min(stateAnimationDuration, 1.0f);
    // A state without length has no span to divide by, so it jumps from 0 to 1 once any time has
    // passed.
    if (!(span > 0.0f)) return stateTime > 0.0f ? 1.0f : 0.0f;
    return std::min(stateTime / span, 1.0f);
}

// Lands on the start of the next frame and drops the time already spent in this one: with 0.25 per
// frame, 0.6 becomes 0.75.
void IriselAnimation::nextFrame() { stateTime = static_cast<float>(frameNumber(stateTime) + 1) * frameDuration(); }

void IriselAnimation::previousFrame() {
    const int n = frameNumber(stateTime) - 1;
    stateTime = n > 0 ? static_cast<float>(n) * frameDuration() : 0.0f;
}

void IriselAnimation::reset() {
    stateTime = 0.0f;
    done = false;
}

void IriselAnimation::resetDefaultState() {
    std::vector<int>& frames = states[DEFAULT_STATE];
    frames.clear();
    int count = 0;
    if (animation) {
        count = animation->getFrameCount();
        // Keeps the list to the whole frames that fit in the animation's duration.
        if (frameDuration() > 0.0f) count = std::min(count, frameNumber(animation->getAnimationDuration()));
    }
    for (int i = 0; i < count; ++i) frames.push_back(i);
    // Comes after the filling because setState() takes the duration from the list's size.
    setState(DEFAULT_STATE);
}

void IriselAnimation::setOffsetX(std::vector<float> offsets) {
    offsetX = std::make_shared<std::vector<float>>(std::move(offsets));
}

void IriselAnimation::setOffsetY(std::vector<float> offsets) {
    offsetY = std::make_shared<std::vector<float>>(std::move(offsets));
}

void IriselAnimation::shareOffsetX(std::shared_ptr<std::vector<float>> offsets) {
    // A null list becomes an empty one, because the offset code dereferences the pointer without a
    // check.
    offsetX = offsets ? std::move(offsets) : std::make_shared<std::vector<float>>();
}

void IriselAnimation::shareOffsetY(std::shared_ptr<std::vector<float>> offsets) {
    offsetY = offsets ? std::move(offsets) : std::make_shared<std::vector<float>>();
}

void IriselAnimation::setPlayMode(int mode) {
    // The mode is set on the animation object itself, so other holders of that object get it too.
    if (animation) animation->setPlayMode(mode);
}

// Selecting the state that is already current also rewinds it and clears done.
void IriselAnimation::setState(int state) {
    auto it = states.find(state);
    if (it == states.end()) {
        gdx::Log::error("IriselAnimation", "no state " + std::to_string(state) + " in " + toString());
        return;
    }
    currentState = state;
    stateAnimationDuration = static_cast<float>(it->second.size()) * frameDuration();
    reset();
}

// The frame here is a position in the state's list, not an animation frame number.
void IriselAnimation::setStateFrame(int frame) { stateTime = static_cast<float>(frame) * frameDuration(); }

void IriselAnimation::update(float delta) {
    if (!stopped) stateTime += delta;
}

void IriselAnimation::draw(gdx::Batch& batch, float /*parentAlpha*/) {
    // The flag was raised during an earlier draw, so the last frame is still shown once after the
    // time has run out.
    if (done && !loop && !stayInLastFrame) setVisible(false);
    // Leaving here also skips update(), so the time of a hidden actor stands still.
    if (!isVisible()) return;
    batch.setColor(getColor());
    if (!animation || animation->getFrameCount() == 0) return;
    if (Frame frame = getCurrentFrame()) {
        // Offsets are in unscaled picture units and so are multiplied by the scale. The origin 0,
        // 0 makes scaling and rotation pivot on the drawn position.
        batch.draw(*frame, getX() + getFrameOffsetX() * getScaleX(), getY() + getFrameOffsetY() * getScaleY(), 0, 0,
                   static_cast<float>(frame->getRegionWidth()), static_cast<float>(frame->getRegionHeight()),
                   getScaleX(), getScaleY(), getRotation());
    }
    // The time moves on after drawing, so a newly selected state is first shown at time 0.
    update(gdx::Gdx::graphics().getDeltaTime());
}

}  // namespace tarvox::actors
