/*
 * Gives the shared text entry widget its one-line form: construction passes straight to
 * QEVTextFieldCommon, and registration pairs the TEXTFIELD kind with the textField property table.
 */
#include "KORVEL2/actors/widgets/QEVTextField.hpp"

#include "KORVEL2/types/PropertyTable.hpp"

namespace KORVEL2::actors::widgets {

QEVTextField::QEVTextField(const std::string& skinName_, const std::string& styleName_)
    : QEVTextFieldCommon<gdx::TextField, QEVTextField>(skinName_, styleName_) {}

QEVTextField::~QEVTextField() = default;

void QEVTextField::registerKind() {
    types::registerWidgetClass<QEVTextField>(types::WidgetType::TEXTFIELD(), &types::PropertyTable<QEVTextField>::textField);
}

}  // namespace KORVEL2::actors::widgets
