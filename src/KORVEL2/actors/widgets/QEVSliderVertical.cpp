/*
 * Ties the shared slider to the vertical direction and to its own widget kind.
 */
#include "KORVEL2/actors/widgets/QEVSliderVertical.hpp"

#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/scenes/scene2d/Group.hpp"

namespace KORVEL2::actors::widgets {

QEVSliderVertical::QEVSliderVertical(const std::string& skinName_, const std::string& styleName_)
    : QEVSliderBase(skinName_, styleName_, true) {}

void QEVSliderVertical::registerKind() {
    types::registerWidgetClass<QEVSliderVertical>(types::WidgetType::SLIDERVERTICAL(),
                                                    &types::PropertyTable<QEVSliderVertical>::slider);
}

// The stored names decide which skin and style the new slider gets; finishClone then receives both
// sliders along with the parent.
std::shared_ptr<gdx::Actor> QEVSliderVertical::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVSliderVertical>(skinName, styleName), parent);
}

}  // namespace KORVEL2::actors::widgets
