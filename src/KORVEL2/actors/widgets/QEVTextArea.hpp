#pragma once

#include <string>

#include "KORVEL2/actors/widgets/QEVTextFieldCommon.hpp"
#include "gdx/scenes/scene2d/ui/TextArea.hpp"

namespace KORVEL2::actors::widgets {

class QEVTextArea;

// A multi-line text entry from a skin's text-field style (kind TEXTAREA); see QEVTextFieldCommon.
class QEVTextArea : public QEVTextFieldCommon<gdx::TextArea, QEVTextArea> {
public:
    static constexpr const char* TAG = "QEVTextArea";

    QEVTextArea(const std::string& skinName, const std::string& styleName);
    ~QEVTextArea() override;

    static void registerKind();
};

}  // namespace KORVEL2::actors::widgets
