/*
 * Gives group-like widgets their own shared inert layer; both create overloads lead to the same
 * instance, whatever is passed.
 */
#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayerGroup.hpp"

namespace KORVEL2::actors::editors::layers {

QEVWidgetEditLayerGroup::QEVWidgetEditLayerGroup(gdx::Actor* widget, const gdx::Skin* skin)
    : QEVWidgetEditLayer(widget, skin) {}

QEVWidgetEditLayerGroup::QEVWidgetEditLayerGroup(gdx::Actor* widget, const gdx::Skin* skin, const void* /*third*/)
    : QEVWidgetEditLayer(widget, skin) {}

// The third argument only selects this overload and is not read, so null is fine here.
std::shared_ptr<QEVWidgetEditLayerGroup> QEVWidgetEditLayerGroup::create(gdx::Actor* /*widget*/, const gdx::Skin* /*skin*/,
                                                                const void* /*third*/) {
    return NONE();
}

std::shared_ptr<QEVWidgetEditLayerGroup> QEVWidgetEditLayerGroup::create(gdx::Actor* /*widget*/, const gdx::Skin* /*skin*/) {
    return NONE();
}

// The instance is made by the two-argument constructor, once, on the first call, and lives until
// the program ends.
const std::shared_ptr<QEVWidgetEditLayerGroup>& QEVWidgetEditLayerGroup::NONE() {
    static const std::shared_ptr<QEVWidgetEditLayerGroup> none =
        std::make_shared<QEVWidgetEditLayerGroup>(nullptr, nullptr);
    return none;
}

}  // namespace KORVEL2::actors::editors::layers
