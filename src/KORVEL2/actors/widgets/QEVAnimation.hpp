#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableAnimationSetter.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {
class TextureRegion;
}
namespace tarvox::actors {
class IriselAnimation;
}
namespace tarvox::extra {
class AnimationExt;
}
namespace KORVEL2::actors::editors::layers {
class QEVWidgetEditLayerAnimation;
}

namespace KORVEL2::actors::widgets {

// A frame animation cut from an atlas: every region of one name ("atlas/name", the Frames
// property), shown at a frame duration of at least 0.01 seconds with per-frame drawing offsets.
// It wraps a frame-animation actor that follows the widget's position, size, scale, visibility
// and colour; new frames set that actor's scale to 1.5625. An inactive animation keeps showing
// its current frame. Kind ANIMATION: Active, Name, X, Y, Frames, Frame Duration, Width, Height,
// OffsetX, OffsetY.
class QEVAnimation : public gdx::Actor, public QEVDisposableActor {
public:
    using Frames = std::vector<std::shared_ptr<gdx::TextureRegion>>;
    static constexpr float minFrameDuration = 0.01f;

    QEVAnimation();
    ~QEVAnimation() override;

    static void registerKind();

    // The first frame's region size (nothing without frames).
    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override;

    float getFrameDuration() const { return frameDuration; }
    // At least 0.01; the animation actor returns to its default state.
    void setFrameDuration(float duration);

    // "atlas/name" when there are frames, else "".
    std::string getFrames() const;
    // "" changes nothing; a name without "/" is refused (logged).
    void setFrames(const std::string& name);
    // No frames clear the animation (offsets stay); frames replace the offsets by zeros.
    void setFrames(const std::optional<Frames>& frames);

    float getMaxFrameWidth() const;
    float getMaxFrameHeight() const;

    // One offset per frame (empty before any frames or offsets).
    const std::vector<float>& getOffsetX() const { return offsetX; }
    const std::vector<float>& getOffsetY() const { return offsetY; }
    void setOffsetX(const std::vector<float>& offsets);
    void setOffsetY(const std::vector<float>& offsets);

    bool isActive() const { return active; }
    void setActive(bool active);
    void setLoop(bool loop);
    void setStayInLastFrame(bool stay);
    void reset();

    // The animation actor's size.
    float getWidth() const;
    float getHeight() const;

    void setPosition(float x, float y) override;
    void setScale(float scaleX, float scaleY) override;
    using gdx::Actor::setScale;
    void setVisible(bool visible) override;
    void setColor(const gdx::Color& color) override;
    using gdx::Actor::setColor;

    void draw(gdx::Batch& batch, float parentAlpha) override;

    const std::shared_ptr<tarvox::actors::IriselAnimation>& getAnimationActor() const { return animationActor; }

protected:
    const Frames& getFrameRegions() const { return keyFrames; }
    void sizeChanged() override;

private:
    void handOverOffsetsAndPosition();

    std::shared_ptr<editors::layers::QEVWidgetEditLayerAnimation> editLayer;
    std::unique_ptr<resources::DrawableAnimationSetter> bgSetter;
    float frameDuration = minFrameDuration;
    bool active = true;
    Frames keyFrames;
    std::shared_ptr<tarvox::extra::AnimationExt> animation;
    std::shared_ptr<tarvox::actors::IriselAnimation> animationActor;
    std::vector<float> offsetX;
    std::vector<float> offsetY;
};

}  // namespace KORVEL2::actors::widgets
