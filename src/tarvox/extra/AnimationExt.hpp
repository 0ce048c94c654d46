#pragma once

#include <memory>
#include <vector>

namespace gdx {
class TextureRegion;
}

namespace tarvox::extra {

// Key frames (texture regions) shown one after another at a fixed frame duration, in one of six
// play modes. The frame source of the frame-animation actor.
//
// Frame number n = stateTime / frameDuration truncated (Java's float-to-int: NaN gives 0, the
// infinities saturate, so a frame duration of 0 shows the first frame at time 0 and the "last"
// frame afterwards); a negative time counts as 0. With no frames there is no index (-1) and no
// frame (nullptr).
class AnimationExt {
public:
    using Frame = std::shared_ptr<gdx::TextureRegion>;
    using Frames = std::vector<Frame>;

    static constexpr int NORMAL = 0;
    static constexpr int REVERSED = 1;
    static constexpr int LOOP = 2;
    static constexpr int LOOP_REVERSED = 3;
    static constexpr int LOOP_PINGPONG = 4;
    static constexpr int LOOP_RANDOM = 5;

    AnimationExt(float frameDuration, const Frames* keyFrames);
    AnimationExt(float frameDuration, const Frames* keyFrames, int playMode);
    AnimationExt(float frameDuration, const Frames& keyFrames) : AnimationExt(frameDuration, &keyFrames) {}
    AnimationExt(float frameDuration, const Frames& keyFrames, int playMode)
        : AnimationExt(frameDuration, &keyFrames, playMode) {}
    virtual ~AnimationExt() = default;

    // A new animation without frames, with the given frame duration and source's play mode.
    static std::unique_ptr<AnimationExt> createCopy(float frameDuration, const AnimationExt& source);

    virtual float getAnimationDuration() const { return animationDuration; }
    virtual int getFrameCount() const { return static_cast<int>(keyFrames.size()); }
    virtual float getFrameDuration() const { return frameDuration; }
    virtual Frame getKeyFrame(float stateTime) const;
    // Switches the play mode to the looping flag first (the change stays).
    virtual Frame getKeyFrame(float stateTime, bool looping);
    virtual int getKeyFrameIndex(float stateTime) const;
    // The frame at that index; nullptr outside the frames.
    virtual Frame getKeyFrameNoRounding(int index) const;
    virtual Frame getKeyFrameNoRounding(int index, bool looping);
    virtual bool isAnimationFinished(float stateTime) const;
    virtual void setAnimationDuration(float duration) { animationDuration = duration; }
    virtual void setFrameDuration(float duration);
    virtual void setFrames(const Frames* frames);
    virtual void setPlayMode(int mode) { playMode = mode; }

    void setFrames(const Frames& frames) { setFrames(&frames); }
    int getPlayMode() const { return playMode; }
    const Frames& getKeyFrames() const { return keyFrames; }

    // The frame number for a time, as described above (never negative).
    int frameNumber(float stateTime) const;
    static int frameNumber(float stateTime, float frameDuration);

private:
    void adjustPlayMode(bool looping);
    void recomputeDuration();

    Frames keyFrames;
    float frameDuration = 0.0f;
    float animationDuration = 0.0f;
    int playMode = NORMAL;
};

}  // namespace tarvox::extra
