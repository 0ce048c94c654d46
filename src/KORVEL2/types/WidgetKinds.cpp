#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/types/WidgetType.hpp"

namespace KORVEL2::types {

// Every widget class registers its kind here, one line each, in any order. A kind without a line
// has no class: lines naming it yield no widget.
void registerWidgetKinds() {
    actors::widgets::QEVLabel::registerKind();
    actors::widgets::QEVImage::registerKind();
    actors::widgets::QEVGroup::registerKind();
    // Further widget classes: add their registerKind() call here.
}

}  // namespace KORVEL2::types
