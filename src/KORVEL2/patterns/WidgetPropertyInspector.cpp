/*
 * Supplies one shared inspector whose actions do nothing, so the hook can be called when no real
 * one is installed.
 */
#include "KORVEL2/patterns/WidgetPropertyInspector.hpp"

namespace KORVEL2::patterns {

namespace {
class NoInspector : public WidgetPropertyInspector {
public:
    void cancelInspection() override {}
    void displayFontViewer(const void*) override {}
    void displayImageViewer(const void*) override {}
    void displayParticlesViewer(const void*) override {}
    // Stays null even right after inspect(), which does not keep its actor.
    gdx::Actor* getInspectedActor() override { return nullptr; }
    void inspect(gdx::Actor*) override {}
};
}  // namespace

const std::shared_ptr<WidgetPropertyInspector>& WidgetPropertyInspector::NONE() {
    static const std::shared_ptr<WidgetPropertyInspector> none = std::make_shared<NoInspector>();
    return none;
}

}  // namespace KORVEL2::patterns
