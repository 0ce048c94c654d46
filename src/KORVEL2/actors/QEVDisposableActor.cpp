/*
 * Shared steps for toolkit widgets, called from their own cloneWidget and disableEditMode
 * overrides.
 */
#include "KORVEL2/actors/QEVDisposableActor.hpp"

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/trackers/WidgetTracker.hpp"
#include "KORVEL2/types/WidgetType.hpp"
#include "gdx/scenes/scene2d/Group.hpp"

namespace KORVEL2::actors {

std::shared_ptr<gdx::Actor> QEVDisposableActor::finishClone(gdx::Actor& source, std::shared_ptr<gdx::Actor> copy,
                                                            gdx::Group& parent) {
    if (!copy) return nullptr;
    const types::WidgetType& kind = types::WidgetType::getType(source);
    kind.copyProperties(source, *copy);
    // Name and position are set after copyProperties so that copied values cannot replace them,
    // and the name is chosen before addActor, while the copy is not yet among the parent's
    // children.
    copy->setName(trackers::WidgetTracker::getName(kind, parent));
    copy->setPosition(source.getX() + 20, source.getY() + 20);
    parent.addActor(copy);
    return copy;
}

void QEVDisposableActor::disableEditLayer(gdx::Actor& widget, editors::layers::QEVWidgetEditLayer& layer) {
    layer.setVisible(false);
    widget.removeListener(layer.getListener());
}

}  // namespace KORVEL2::actors
