/*
 * Supplies a do-nothing edit layer and listener, each a single object built on first use and then
 * shared by all callers.
 */
#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"

namespace KORVEL2::actors::editors::layers {

namespace {
class InertListener : public gdx::EventListener {
public:
    // False reports the event as not handled.
    bool handle(gdx::Event& /*event*/) override { return false; }
};
}  // namespace

QEVWidgetEditLayer::QEVWidgetEditLayer(gdx::Actor* /*widget*/, const gdx::Skin* /*skin*/) {}

std::shared_ptr<QEVWidgetEditLayer> QEVWidgetEditLayer::create(gdx::Actor* /*widget*/, const gdx::Skin* /*skin*/) {
    return NONE();
}

const std::shared_ptr<QEVWidgetEditLayer>& QEVWidgetEditLayer::NONE() {
    static const std::shared_ptr<QEVWidgetEditLayer> none = std::make_shared<QEVWidgetEditLayer>(nullptr, nullptr);
    return none;
}

void QEVWidgetEditLayer::draw(gdx::Batch& /*batch*/, float /*parentAlpha*/) {}

// Returns the same object on each call, so a listener added to a widget from here can later be
// removed by passing this result again.
std::shared_ptr<gdx::EventListener> QEVWidgetEditLayer::getListener() const { return listener(); }

const std::shared_ptr<gdx::EventListener>& QEVWidgetEditLayer::listener() {
    static const std::shared_ptr<gdx::EventListener> shared = std::make_shared<InertListener>();
    return shared;
}

}  // namespace KORVEL2::actors::editors::layers
