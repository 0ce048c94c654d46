#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gdx/scenes/scene2d/Actor.hpp"
#include "tarvox/extra/AnimationExt.hpp"

namespace tarvox::actors {

// A frame-animation actor with named states: each state (an int) is an ordered list of frame
// numbers into the animation's frames. It draws the current state's current frame at its
// position (plus a per-frame offset) and advances while it is drawn, by the frame delta time.
// A non-looping state that has run past its end hides the actor at the next draw, unless it is
// set to stay in its last frame.
//
// An animation without frames, or with a zero frame duration, draws nothing harmful: no frame
// (or the first one) and no division by zero.
class IriselAnimation : public gdx::Actor {
public:
    using Frame = extra::AnimationExt::Frame;

    // How a frame range is appended to a state.
    enum class Action { NONE, REPEAT, REPEATYOYO };

    static constexpr int DEFAULT_STATE = -1;

    // State -1 holds every frame of the animation in order and is selected; colour white.
    explicit IriselAnimation(std::shared_ptr<extra::AnimationExt> animation, bool loop = true);

    // A new looping animation over a new, empty frame list with frameDuration and source's play
    // mode; it shares source's offset lists, takes its loop flag and is named name.
    static std::shared_ptr<IriselAnimation> createCopy(const IriselAnimation& source, std::string name,
                                                       float frameDuration);

    void addGlobalOffsetX(float d);
    void addGlobalOffsetY(float d);
    // Adds the state with no frames (an existing one is emptied).
    void addState(int state);
    // Appends from..to (both included, counting down when to < from) to an existing state.
    void addStateFrames(int state, int from, int to);
    // NONE: once; REPEAT: count times; REPEATYOYO: count times, every odd time from to back to from.
    void addStateFrames(int state, int from, int to, Action action, int count);
    bool hasState(int state) const { return states.count(state) != 0; }

    // Marks the animation done when its state has run past its end; then the frame at the
    // current frame index (nullptr without one).
    Frame getCurrentFrame();
    // The same; a frame index outside the state's list is logged.
    Frame getCurrentFrameDebug();
    // n mod count when looping, else min(n, count - 1), for frame number n and the state's frame
    // count; -1 for a state without frames.
    int getCurrentFrameIndex() const;
    const std::vector<int>& getCurrentStateFrames() const;
    float getFrameOffsetX() const;
    float getFrameOffsetY() const;
    Frame getLastFrame() const;
    // stateTime / min(state duration, 1), at most 1.
    float getProgress() const;
    int getState() const { return currentState; }
    bool isDone() const { return done; }
    void nextFrame();
    // Back one frame; from the first or second frame back to time 0.
    void previousFrame();
    // stateTime 0, not done.
    void reset();
    // State -1 refilled with every frame of the animation, and selected.
    void resetDefaultState();
    void setLoop(bool l) { loop = l; }
    bool isLoop() const { return loop; }
    void setOffsetX(std::vector<float> offsets);
    void setOffsetY(std::vector<float> offsets);
    // The same lists as the caller's (a widget and its copies share their offsets).
    void shareOffsetX(std::shared_ptr<std::vector<float>> offsets);
    void shareOffsetY(std::shared_ptr<std::vector<float>> offsets);
    const std::vector<float>& getOffsetX() const { return *offsetX; }
    const std::vector<float>& getOffsetY() const { return *offsetY; }
    const std::shared_ptr<std::vector<float>>& getSharedOffsetX() const { return offsetX; }
    const std::shared_ptr<std::vector<float>>& getSharedOffsetY() const { return offsetY; }
    void setPlayMode(int mode);
    // Selects an existing state from its start; an unknown state is logged and ignored.
    void setState(int state);
    void setStateFrame(int frame);
    void setStayInLastFrame(bool stay) { stayInLastFrame = stay; }
    bool isStayInLastFrame() const { return stayInLastFrame; }
    void setStopped(bool stop) { stopped = stop; }
    bool isStopped() const { return stopped; }
    void translate(float dx, float dy) { moveBy(dx, dy); }
    // Advances the state time unless stopped.
    virtual void update(float delta);

    float getStateTime() const { return stateTime; }
    float getStateAnimationDuration() const { return stateAnimationDuration; }
    const std::shared_ptr<extra::AnimationExt>& getAnimation() const { return animation; }

    void draw(gdx::Batch& batch, float parentAlpha) override;

protected:
    // The largest n with n x frameDuration <= time (0 for a zero frame duration): a time set to
    // a whole number of frames always lands on that frame despite float rounding.
    int frameNumber(float time) const;
    float frameDuration() const;

    std::shared_ptr<extra::AnimationExt> animation;
    std::map<int, std::vector<int>> states;
    bool loop;
    bool stayInLastFrame = false;
    float stateTime = 0.0f;
    std::shared_ptr<std::vector<float>> offsetX = std::make_shared<std::vector<float>>();
    std::shared_ptr<std::vector<float>> offsetY = std::make_shared<std::vector<float>>();
    int currentState = DEFAULT_STATE;
    float stateAnimationDuration = 0.0f;
    bool done = false;
    bool stopped = false;
};

}  // namespace tarvox::actors
