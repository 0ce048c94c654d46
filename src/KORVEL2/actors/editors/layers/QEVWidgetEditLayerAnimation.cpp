/*
 * Gives animation widgets their own shared inert layer, built on first use.
 */
#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayerAnimation.hpp"

namespace KORVEL2::actors::editors::layers {

QEVWidgetEditLayerAnimation::QEVWidgetEditLayerAnimation(gdx::Actor* widget, const gdx::Skin* skin)
    : QEVWidgetEditLayer(widget, skin) {}

// Hides the base class's static create, so a call through this class yields a pointer of this type
// and not the plain layer.
std::shared_ptr<QEVWidgetEditLayerAnimation> QEVWidgetEditLayerAnimation::create(gdx::Actor* /*widget*/, const gdx::Skin* /*skin*/) {
    return NONE();
}

const std::shared_ptr<QEVWidgetEditLayerAnimation>& QEVWidgetEditLayerAnimation::NONE() {
    static const std::shared_ptr<QEVWidgetEditLayerAnimation> none =
        std::make_shared<QEVWidgetEditLayerAnimation>(nullptr, nullptr);
    return none;
}

}  // namespace KORVEL2::actors::editors::layers
