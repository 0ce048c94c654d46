/*
 * Gives the shared text entry widget its multi-line form: construction passes straight to
 * QEVTextFieldCommon, and registration pairs the TEXTAREA kind with the textField property table.
 */
#include "KORVEL2/actors/widgets/QEVTextArea.hpp"

#include "KORVEL2/types/PropertyTable.hpp"

namespace KORVEL2::actors::widgets {

QEVTextArea::QEVTextArea(const std::string& skinName_, const std::string& styleName_)
    : QEVTextFieldCommon<gdx::TextArea, QEVTextArea>(skinName_, styleName_) {}

QEVTextArea::~QEVTextArea() = default;

void QEVTextArea::registerKind() {
    types::registerWidgetClass<QEVTextArea>(types::WidgetType::TEXTAREA(), &types::PropertyTable<QEVTextArea>::textField);
}

}  // namespace KORVEL2::actors::widgets
