/*
 * Binds the widget classes to their kinds: each call runs one class's static registerKind(), which
 * by the contract in WidgetType.hpp binds the class, its constructors and its property table to a
 * constant. The 20 calls match the 20 constants other than NONE, which the kind table binds to
 * gdx::Actor itself. WidgetType::init() runs the function once, before it records the construction
 * signatures, because recording reads the skin constructor and the Skin and Style properties that
 * registration supplies.
 */
#include "KORVEL2/actors/widgets/QEVAnimation.hpp"
#include "KORVEL2/actors/widgets/QEVCheckBox.hpp"
#include "KORVEL2/actors/widgets/QEVDialog.hpp"
#include "KORVEL2/actors/widgets/QEVDragSimple.hpp"
#include "KORVEL2/actors/widgets/QEVDragSource.hpp"
#include "KORVEL2/actors/widgets/QEVDragTarget.hpp"
#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVProgressBar.hpp"
#include "KORVEL2/actors/widgets/QEVScrollPane.hpp"
#include "KORVEL2/actors/widgets/QEVSliderHorizontal.hpp"
#include "KORVEL2/actors/widgets/QEVSliderVertical.hpp"
#include "KORVEL2/actors/widgets/QEVStringList.hpp"
#include "KORVEL2/actors/widgets/QEVTextArea.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVTextField.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "KORVEL2/types/WidgetType.hpp"

namespace KORVEL2::types {

// Every widget class registers its kind here, one line each, in any order. A kind without a line
// has no class: lines naming it yield no widget.
void registerWidgetKinds() {
    // A new kind needs more than a call here: its constant is a row of the table in
    // WidgetType.cpp, plus an accessor that returns the element at that row's index.
    actors::widgets::QEVLabel::registerKind();
    actors::widgets::QEVImage::registerKind();
    actors::widgets::QEVGroup::registerKind();
    actors::widgets::QEVTextButton::registerKind();
    actors::widgets::QEVImageButton::registerKind();
    actors::widgets::QEVCheckBox::registerKind();
    actors::widgets::QEVTextField::registerKind();
    actors::widgets::QEVTextArea::registerKind();
    actors::widgets::QEVStringList::registerKind();
    actors::widgets::QEVSliderHorizontal::registerKind();
    actors::widgets::QEVSliderVertical::registerKind();
    actors::widgets::QEVProgressBar::registerKind();
    actors::widgets::QEVParticles::registerKind();
    actors::widgets::QEVAnimation::registerKind();
    actors::widgets::QEVWindow::registerKind();
    actors::widgets::QEVDialog::registerKind();
    actors::widgets::QEVScrollPane::registerKind();
    actors::widgets::QEVDragSimple::registerKind();
    actors::widgets::QEVDragSource::registerKind();
    actors::widgets::QEVDragTarget::registerKind();
    // Further widget classes: add their registerKind() call here.
}

}  // namespace KORVEL2::types
