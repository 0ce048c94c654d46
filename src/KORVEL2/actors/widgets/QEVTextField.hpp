#pragma once

#include <string>

#include "KORVEL2/actors/widgets/QEVTextFieldCommon.hpp"
#include "gdx/scenes/scene2d/ui/TextField.hpp"

namespace KORVEL2::actors::widgets {

class QEVTextField;

// A one-line text entry from a skin's text-field style (kind TEXTFIELD); see QEVTextFieldCommon.
class QEVTextField : public QEVTextFieldCommon<gdx::TextField, QEVTextField> {
public:
    static constexpr const char* TAG = "QEVTextField";

    QEVTextField(const std::string& skinName, const std::string& styleName);
    ~QEVTextField() override;

    static void registerKind();
};

}  // namespace KORVEL2::actors::widgets
