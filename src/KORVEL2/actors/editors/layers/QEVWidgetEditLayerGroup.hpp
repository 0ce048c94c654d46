#pragma once

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"

namespace KORVEL2::actors::editors::layers {

// The inert edit layer shared by the widgets of this family (its own instance, distinct from the
// plain layer's).
class QEVWidgetEditLayerGroup : public QEVWidgetEditLayer {
public:
    QEVWidgetEditLayerGroup(gdx::Actor* widget, const gdx::Skin* skin);
    // The window and dialog pass an absent third value; all arguments are ignored.
    QEVWidgetEditLayerGroup(gdx::Actor* widget, const gdx::Skin* skin, const void* third);
    static std::shared_ptr<QEVWidgetEditLayerGroup> create(gdx::Actor* widget, const gdx::Skin* skin, const void* third);

    static std::shared_ptr<QEVWidgetEditLayerGroup> create(gdx::Actor* widget, const gdx::Skin* skin);
    static const std::shared_ptr<QEVWidgetEditLayerGroup>& NONE();
};

}  // namespace KORVEL2::actors::editors::layers
