/*
 * Draws the image, then the current animation frame over it at the frame's own size. Time advances
 * inside draw, so the animation pauses while the widget is not drawn, and setAnimation restarts
 * it.
 */
#include "tarvox/actors/WidgetAnimation.hpp"

#include "gdx/Gdx.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/TextureRegion.hpp"

namespace tarvox::actors {

bool WidgetAnimation::isDrawable() const { return animation && animation->getFrameCount() > 0; }

void WidgetAnimation::setAnimation(std::shared_ptr<extra::AnimationExt> anim, std::string regionName) {
    animation = std::move(anim);
    animationRegionName = std::move(regionName);
    stateTime = 0.0f;
}

void WidgetAnimation::draw(gdx::Batch& batch, float parentAlpha) {
    gdx::Image::draw(batch, parentAlpha);
    if (!isDrawable()) return;
    if (auto frame = animation->getKeyFrame(stateTime, true)) {
        const float w = static_cast<float>(frame->getRegionWidth());
        const float h = static_cast<float>(frame->getRegionHeight());
        // A copy is faded, so the parent's alpha does not build up in the actor's own colour.
        gdx::Color c = getColor();
        c.a *= parentAlpha;
        batch.setColor(c);
        // A widget 100 wide and a frame 60 wide give an offset of 20; a larger frame sticks out
        // equally on both sides.
        batch.draw(*frame, getX() + (getWidth() - w) / 2, getY() + (getHeight() - h) / 2, w, h);
    }
    stateTime += gdx::Gdx::graphics().getDeltaTime();
}

}  // namespace tarvox::actors
