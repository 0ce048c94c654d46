#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gdx {
class Batch;
class TextureRegion;
}  // namespace gdx

namespace tarvox::extra {

// An older frame animation with an identifier; kept for completeness, the game draws its frame
// animations through AnimationExt.
class Animation {
public:
    using Frame = std::shared_ptr<gdx::TextureRegion>;

    Animation(std::string id, float frameDuration);
    virtual ~Animation() = default;

    // Appends a frame; the animation grows by one frame duration.
    virtual void addKeyFrame(Frame frame);
    virtual void copyValues(const Animation& other);
    // Draws the current frame at its size and advances the state time by delta seconds.
    virtual void draw(gdx::Batch& batch, float x, float y, float delta);
    virtual float getAnimationDuration() const { return animationDuration; }
    // The frame for the state time: wrapped when looping, else held on the last; nullptr without frames.
    virtual Frame getCurrentFrame() const;
    virtual int getFrameCount() const { return static_cast<int>(keyFrames.size()); }
    virtual float getFrameDuration() const { return frameDuration; }
    // Of the first frame; 0 without frames.
    virtual float getHeight() const;
    virtual const std::string& getID() const { return id; }
    virtual Frame getKeyFrame(float time, bool loop) const;
    virtual Frame getKeyFrame(int index) const;
    virtual float getWidth() const;
    virtual bool getLoop() const { return looping; }
    virtual bool isDone() const { return !looping && animationDuration <= stateTime; }
    virtual bool isDrawable() const { return !keyFrames.empty(); }
    virtual void reset() { stateTime = 0.0f; }
    virtual void setID(std::string value) { id = std::move(value); }
    virtual void setLoop(bool loop) { looping = loop; }

    float getStateTime() const { return stateTime; }

private:
    std::string id;
    std::vector<Frame> keyFrames;
    float frameDuration = 0.0f;
    float animationDuration = 0.0f;
    float stateTime = 0.0f;
    bool looping = false;
};

}  // namespace tarvox::extra
