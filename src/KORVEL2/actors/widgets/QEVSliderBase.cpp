/*
 * Builds a slider from a skin found by name and moves either end of its range. The protected
 * constructor looks the skin up once and hands it to the private one.
 */
#include "KORVEL2/actors/widgets/QEVSliderBase.hpp"

#include <algorithm>

namespace KORVEL2::actors::widgets {

QEVSliderBase::QEVSliderBase(const std::string& skinName_, const std::string& styleName_, bool vertical)
    : QEVSliderBase(patterns::Locator::getSkin(skinName_), skinName_, styleName_, vertical) {}

QEVSliderBase::QEVSliderBase(const std::shared_ptr<gdx::Skin>& skin_, const std::string& skinName_,
                             const std::string& styleName_, bool vertical)
    : SkinnedWidget(skin_, 0.0f, 100.0f, 1.0f, vertical, copySkinStyle<SliderStyle>(skin_.get(), styleName_, TAG, false)),
      background(bindDrawable(&ProgressBarStyle::background)),
      knob(bindDrawable(&ProgressBarStyle::knob)) {
    setName("");
    keepNames(skinName_, styleName_);
}

QEVSliderBase::~QEVSliderBase() = default;

// In a range of 0 to 100, a minimum of 120 becomes 100, leaving 100 to 100.
void QEVSliderBase::setMin(float m) { setRange(std::min(m, getMaxValue()), getMaxValue()); }

void QEVSliderBase::setMax(float m) { setRange(getMinValue(), std::max(getMinValue(), m)); }

}  // namespace KORVEL2::actors::widgets
