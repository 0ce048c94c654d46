#pragma once

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"

namespace KORVEL2::actors::editors::layers {

// The inert edit layer shared by the widgets of this family (its own instance, distinct from the
// plain layer's).
class QEVWidgetEditLayerAnimation : public QEVWidgetEditLayer {
public:
    QEVWidgetEditLayerAnimation(gdx::Actor* widget, const gdx::Skin* skin);

    static std::shared_ptr<QEVWidgetEditLayerAnimation> create(gdx::Actor* widget, const gdx::Skin* skin);
    static const std::shared_ptr<QEVWidgetEditLayerAnimation>& NONE();
};

}  // namespace KORVEL2::actors::editors::layers
