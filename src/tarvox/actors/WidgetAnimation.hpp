#pragma once

#include <memory>
#include <string>

#include "gdx/scenes/scene2d/ui/Image.hpp"
#include "tarvox/extra/AnimationExt.hpp"

namespace tarvox::actors {

// An image with a looping frame animation drawn over it, centred, advancing while drawn.
class WidgetAnimation : public gdx::Image {
public:
    WidgetAnimation() = default;

    void draw(gdx::Batch& batch, float parentAlpha) override;

    const std::shared_ptr<extra::AnimationExt>& getAnimation() const { return animation; }
    const std::string& getRegionName() const { return animationRegionName; }
    // True when there is an animation with frames.
    bool isDrawable() const;
    void setAnimation(std::shared_ptr<extra::AnimationExt> anim, std::string regionName);
    float getStateTime() const { return stateTime; }

private:
    std::shared_ptr<extra::AnimationExt> animation;
    float stateTime = 0.0f;
    std::string animationRegionName;
};

}  // namespace tarvox::actors
