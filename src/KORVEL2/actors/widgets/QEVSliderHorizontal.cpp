/*
 * Ties the shared slider to the horizontal direction and to its own widget kind.
 */
#include "KORVEL2/actors/widgets/QEVSliderHorizontal.hpp"

#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/scenes/scene2d/Group.hpp"

namespace KORVEL2::actors::widgets {

QEVSliderHorizontal::QEVSliderHorizontal(const std::string& skinName_, const std::string& styleName_)
    : QEVSliderBase(skinName_, styleName_, false) {}

void QEVSliderHorizontal::registerKind() {
    types::registerWidgetClass<QEVSliderHorizontal>(types::WidgetType::SLIDERHORIZONTAL(),
                                                    &types::PropertyTable<QEVSliderHorizontal>::slider);
}

// The new slider is built from the stored names, so the skin is looked up again; finishClone then
// receives both sliders and the parent.
std::shared_ptr<gdx::Actor> QEVSliderHorizontal::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVSliderHorizontal>(skinName, styleName), parent);
}

}  // namespace KORVEL2::actors::widgets
