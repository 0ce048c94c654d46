#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/widgets/QEVSliderBase.hpp"

namespace KORVEL2::actors::widgets {

// The horizontal slider widget (kind SLIDERHORIZONTAL); see QEVSliderBase.
class QEVSliderHorizontal : public QEVSliderBase {
public:
    QEVSliderHorizontal(const std::string& skinName, const std::string& styleName);

    static void registerKind();

    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
};

}  // namespace KORVEL2::actors::widgets
