/*
 * A toolkit widget that shows a frame animation by driving an inner animation actor, which it
 * draws itself. Frames arrive from the drawable setter, either through its callback or when a
 * drawable name is set, and both ways end in the setFrames overload that takes the frame list. The
 * widget keeps its own copy of frames, offsets and frame duration, and passes position, size,
 * scale, colour and visibility on to the inner actor so that the two stay in step.
 */
#include "KORVEL2/actors/widgets/QEVAnimation.hpp"

#include <algorithm>

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayerAnimation.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "tarvox/actors/IriselAnimation.hpp"
#include "tarvox/extra/AnimationExt.hpp"

namespace KORVEL2::actors::widgets {

namespace {
constexpr const char* TAG = "QEVAnimation";
constexpr float framesScale = 1.5625f;
}  // namespace

// The inner actor is built around the same animation object, so later changes to its frames or
// duration reach the actor. The setter's callback captures this and reads bgSetter only when it
// runs, not while the setter is being constructed.
QEVAnimation::QEVAnimation()
    : animation(std::make_shared<tarvox::extra::AnimationExt>(0.0f, nullptr)),
      animationActor(std::make_shared<tarvox::actors::IriselAnimation>(animation)) {
    setName("");
    editLayer =
        editors::layers::QEVWidgetEditLayerAnimation::create(this, patterns::Locator::getDefaultSkin().get());
    editLayer->setVisible(true);
    bgSetter = std::make_unique<resources::DrawableAnimationSetter>(
        tarvox::extra::SimpleCallback::of([this] { setFrames(bgSetter->getFrames()); }));
    setSize(50, 50);
}

QEVAnimation::~QEVAnimation() = default;

void QEVAnimation::registerKind() {
    types::registerWidgetClass<QEVAnimation>(types::WidgetType::ANIMATION(),
                                             &types::PropertyTable<QEVAnimation>::animation);
}

std::shared_ptr<editors::layers::QEVWidgetEditLayer> QEVAnimation::getEditLayer() const { return editLayer; }

// Takes the size of the first frame, or 50 by 50 if that frame is null; with no frames the size
// stays as it is.
void QEVAnimation::autosize() {
    if (keyFrames.empty()) return;
    if (const std::shared_ptr<gdx::TextureRegion>& first = keyFrames.front())
        setSize(static_cast<float>(first->getRegionWidth()), static_cast<float>(first->getRegionHeight()));
    else
        setSize(50, 50);
}

std::shared_ptr<gdx::Actor> QEVAnimation::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVAnimation>(), parent);
}

void QEVAnimation::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVAnimation::dispose() { bgSetter->remove(); }

void QEVAnimation::handOverOffsetsAndPosition() {
    animationActor->setOffsetX(offsetX);
    animationActor->setOffsetY(offsetY);
    animationActor->setPosition(getX(), getY());
}

void QEVAnimation::setFrameDuration(float duration) {
    // Shorter durations are raised to minFrameDuration. The result is kept in the widget because
    // clearing the frames sets the animation's own duration to 0.
    frameDuration = std::max(duration, minFrameDuration);
    animation->setFrameDuration(frameDuration);
    handOverOffsetsAndPosition();
    animationActor->resetDefaultState();
}

std::string QEVAnimation::getFrames() const { return keyFrames.empty() ? std::string() : bgSetter->toString(); }

// An empty name, or one that does not split into atlas and region, leaves the current frames in
// place.
void QEVAnimation::setFrames(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return;
    bgSetter->setResource(atlas, region);
    setFrames(bgSetter->getFrames());
}

void QEVAnimation::setFrames(const std::optional<Frames>& frames) {
    // No frames, or an empty list, clears the widget; frameDuration is left alone so the next
    // frame set can restore it.
    if (!frames || frames->empty()) {
        keyFrames.clear();
        animation->setFrameDuration(0);
        animation->setFrames(keyFrames);
        animationActor->resetDefaultState();
        animationActor->reset();
        return;
    }
    keyFrames = *frames;
    // New frames start with zero offsets, one per frame: three frames give 0, 0, 0. Offsets for a
    // new frame set must therefore be given after it.
    offsetX.assign(keyFrames.size(), 0.0f);
    offsetY.assign(keyFrames.size(), 0.0f);
    // The frame duration went to 0 when the frames were cleared; the widget's own one holds.
    animation->setFrameDuration(frameDuration);
    animation->setFrames(keyFrames);
    animationActor->resetDefaultState();
    animationActor->reset();
    handOverOffsetsAndPosition();
    // Replaces a scale that setScale passed to the inner actor earlier; the widget's own scale is
    // not changed.
    animationActor->setScale(framesScale, framesScale);
}

// Null frames are skipped: widths 10, null and 32 give 32. With no frames the result is 0.
float QEVAnimation::getMaxFrameWidth() const {
    float width = 0;
    for (const auto& frame : keyFrames)
        if (frame) width = std::max(width, static_cast<float>(frame->getRegionWidth()));
    return width;
}

float QEVAnimation::getMaxFrameHeight() const {
    float height = 0;
    for (const auto& frame : keyFrames)
        if (frame) height = std::max(height, static_cast<float>(frame->getRegionHeight()));
    return height;
}

void QEVAnimation::setOffsetX(const std::vector<float>& offsets) {
    offsetX = offsets;
    animationActor->setOffsetX(offsetX);
}

void QEVAnimation::setOffsetY(const std::vector<float>& offsets) {
    offsetY = offsets;
    animationActor->setOffsetY(offsetY);
}

void QEVAnimation::setActive(bool active_) {
    active = active_;
    if (!keyFrames.empty()) handOverOffsetsAndPosition();
}

void QEVAnimation::setLoop(bool loop) { animationActor->setLoop(loop); }

void QEVAnimation::setStayInLastFrame(bool stay) { animationActor->setStayInLastFrame(stay); }

void QEVAnimation::reset() { animationActor->reset(); }

// Size is read from the inner actor, so callers see its value and not the one stored in the base
// class.
float QEVAnimation::getWidth() const { return animationActor->getWidth(); }

float QEVAnimation::getHeight() const { return animationActor->getHeight(); }

// The base getters are named explicitly because the overrides above read the inner actor, and
// calling them here would only hand it back its own size.
void QEVAnimation::sizeChanged() { animationActor->setSize(gdx::Actor::getWidth(), gdx::Actor::getHeight()); }

// The inner actor is drawn directly by draw, so it has to be moved along with the widget.
void QEVAnimation::setPosition(float x, float y) {
    gdx::Actor::setPosition(x, y);
    animationActor->setPosition(x, y);
}

void QEVAnimation::setScale(float scaleX, float scaleY) {
    gdx::Actor::setScale(scaleX, scaleY);
    animationActor->setScale(scaleX, scaleY);
}

void QEVAnimation::setVisible(bool visible) {
    gdx::Actor::setVisible(visible);
    animationActor->setVisible(visible);
}

void QEVAnimation::setColor(const gdx::Color& color) {
    gdx::Actor::setColor(color);
    animationActor->setColor(color);
}

void QEVAnimation::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    // The animation actor advances itself as it draws; an inactive one holds its frame.
    animationActor->setStopped(!active);
    animationActor->draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
