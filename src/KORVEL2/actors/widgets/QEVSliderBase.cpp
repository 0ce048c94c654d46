#include "KORVEL2/actors/widgets/QEVSliderBase.hpp"

#include <algorithm>

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace KORVEL2::actors::widgets {

namespace {
constexpr const char* TAG = "QEVSlider";
}

QEVSliderBase::QEVSliderBase(const std::string& skinName_, const std::string& styleName_, bool vertical)
    : QEVSliderBase(0, 100, 1, vertical, patterns::Locator::getSkin(skinName_), styleName_) {
    if (!skin) gdx::Log::error(TAG, "No skin registered as \"" + skinName_ + "\"");
    skinName = skinName_;
    styleName = styleName_;
}

QEVSliderBase::QEVSliderBase(float min, float max, float stepSize, bool vertical, std::shared_ptr<gdx::Skin> skin_,
                             const std::string& styleName_)
    : gdx::Slider(min, max, stepSize, vertical, copySkinStyle<SliderStyle>(skin_.get(), styleName_, TAG, false)),
      skin(std::move(skin_)) {
    setName("");
    editLayer = editors::layers::QEVWidgetEditLayer::create(this, skin.get());
    bgSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyBackground(); }));
    knobSetter =
        std::make_unique<resources::DrawableSetter>(tarvox::extra::SimpleCallback::of([this] { applyKnob(); }));
}

QEVSliderBase::~QEVSliderBase() = default;

void QEVSliderBase::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVSliderBase::dispose() {
    bgSetter->remove();
    knobSetter->remove();
}

std::string QEVSliderBase::getBackground() const { return getStyle().background ? bgSetter->toString() : ""; }

std::string QEVSliderBase::getKnob() const { return getStyle().knob ? knobSetter->toString() : ""; }

void QEVSliderBase::setBackground(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return;
    bgSetter->setResource(atlas, region);
    applyBackground();
}

void QEVSliderBase::setKnob(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return;
    knobSetter->setResource(atlas, region);
    applyKnob();
}

void QEVSliderBase::applyBackground() {
    ProgressBarStyle style = getStyle();
    style.background = bgSetter->get();
    setStyle(style);
}

void QEVSliderBase::applyKnob() {
    ProgressBarStyle style = getStyle();
    style.knob = knobSetter->get();
    setStyle(style);
}

void QEVSliderBase::setMin(float m) { setRange(std::min(m, getMaxValue()), getMaxValue()); }

void QEVSliderBase::setMax(float m) { setRange(getMinValue(), std::max(getMinValue(), m)); }

void QEVSliderBase::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    gdx::Slider::draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
