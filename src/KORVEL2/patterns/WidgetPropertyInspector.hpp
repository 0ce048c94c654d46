#pragma once

#include <memory>

namespace gdx {
class Actor;
}

namespace KORVEL2::patterns {

// The hook of an interactive property inspector. Nothing in the game installs one; NONE() does
// nothing and inspects no actor.
class WidgetPropertyInspector {
public:
    virtual ~WidgetPropertyInspector() = default;
    virtual void cancelInspection() = 0;
    virtual void displayFontViewer(const void* target) = 0;
    virtual void displayImageViewer(const void* target) = 0;
    virtual void displayParticlesViewer(const void* target) = 0;
    virtual gdx::Actor* getInspectedActor() = 0;
    virtual void inspect(gdx::Actor* actor) = 0;

    static const std::shared_ptr<WidgetPropertyInspector>& NONE();
};

}  // namespace KORVEL2::patterns
