/*
 * Gives particle widgets their own shared inert layer, handed out by create whatever the
 * arguments.
 */
#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayerParticles.hpp"

namespace KORVEL2::actors::editors::layers {

QEVWidgetEditLayerParticles::QEVWidgetEditLayerParticles(gdx::Actor* widget, const gdx::Skin* skin)
    : QEVWidgetEditLayer(widget, skin) {}

std::shared_ptr<QEVWidgetEditLayerParticles> QEVWidgetEditLayerParticles::create(gdx::Actor* /*widget*/, const gdx::Skin* /*skin*/) {
    return NONE();
}

// The static is initialised on the first call, and C++ makes that initialisation happen once even
// with several threads.
const std::shared_ptr<QEVWidgetEditLayerParticles>& QEVWidgetEditLayerParticles::NONE() {
    static const std::shared_ptr<QEVWidgetEditLayerParticles> none =
        std::make_shared<QEVWidgetEditLayerParticles>(nullptr, nullptr);
    return none;
}

}  // namespace KORVEL2::actors::editors::layers
