#pragma once

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"

namespace KORVEL2::actors::editors::layers {

// The inert edit layer shared by the widgets of this family (its own instance, distinct from the
// plain layer's).
class QEVWidgetEditLayerParticles : public QEVWidgetEditLayer {
public:
    QEVWidgetEditLayerParticles(gdx::Actor* widget, const gdx::Skin* skin);

    static std::shared_ptr<QEVWidgetEditLayerParticles> create(gdx::Actor* widget, const gdx::Skin* skin);
    static const std::shared_ptr<QEVWidgetEditLayerParticles>& NONE();
};

}  // namespace KORVEL2::actors::editors::layers
