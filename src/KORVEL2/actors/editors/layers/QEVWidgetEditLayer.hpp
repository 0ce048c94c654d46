#pragma once

#include <memory>

#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/EventListener.hpp"

namespace gdx {
class Skin;
}

namespace KORVEL2::actors::editors::layers {

// The edit layer every widget holds. Without an editor it is inert: it draws nothing, its listener
// handles nothing, it is never put on a stage, and every widget that asks one factory gets the
// same shared instance. Visibility is the only state it has (widgets toggle it; nothing reads it).
class QEVWidgetEditLayer : public gdx::Actor {
public:
    // Both arguments are ignored.
    QEVWidgetEditLayer(gdx::Actor* widget, const gdx::Skin* skin);

    // The shared layer; arguments ignored.
    static std::shared_ptr<QEVWidgetEditLayer> create(gdx::Actor* widget, const gdx::Skin* skin);
    static const std::shared_ptr<QEVWidgetEditLayer>& NONE();
    static void cancelAllEditLayers() {}

    // Draws nothing: no batch call, no colour change.
    void draw(gdx::Batch& batch, float parentAlpha) override;
    // The one shared listener (it handles no event).
    virtual std::shared_ptr<gdx::EventListener> getListener() const;

    static const std::shared_ptr<gdx::EventListener>& listener();
};

}  // namespace KORVEL2::actors::editors::layers
