#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/widgets/QEVSliderBase.hpp"

namespace KORVEL2::actors::widgets {

// The vertical slider widget (kind SLIDERVERTICAL); see QEVSliderBase.
class QEVSliderVertical : public QEVSliderBase {
public:
    QEVSliderVertical(const std::string& skinName, const std::string& styleName);

    static void registerKind();

    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
};

}  // namespace KORVEL2::actors::widgets
