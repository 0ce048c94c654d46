#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "gdx/scenes/scene2d/ui/Image.hpp"

namespace KORVEL2::actors::widgets {

// The drop target of a drag source: it shows its Inactive picture, and its Active picture while
// highlighted (a source hovering over it). Kind DRAGTARGET: Name, X, Y, Width, Height, Active,
// Inactive, TargetRadius.
class QEVDragTarget : public gdx::Image, public QEVDisposableActor {
public:
    QEVDragTarget();
    ~QEVDragTarget() override;

    static void registerKind();

    // The drawable's minimum size, when there is one.
    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    // Releases both picture setters.
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override { return editLayer; }

    // "atlas/region" when the image has a drawable, else "".
    std::string getActiveBackground() const;
    std::string getInactiveBackground() const;
    // "" changes nothing; a name without "/" is refused (logged). The picture is shown at once.
    void setActiveBackground(const std::string& name);
    void setInactiveBackground(const std::string& name);

    float getTargetRadius() const { return targetRadius; }
    void setTargetRadius(float radius) { targetRadius = radius; }

    // True when the centres of this target and the actor are less than the radius apart on both
    // axes (both in their parents' coordinates).
    bool contains(const gdx::Actor& actor) const;
    // Shows the active picture (once).
    void highlight();
    // Shows the inactive picture again (once).
    void cancelHighlight();
    bool isHighlighted() const { return highlighted; }

    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    void showActive();
    void showInactive();

    std::shared_ptr<editors::layers::QEVWidgetEditLayer> editLayer;
    std::unique_ptr<resources::DrawableSetter> bgActiveSetter;
    std::unique_ptr<resources::DrawableSetter> bgInactiveSetter;
    float targetRadius = 10;
    bool highlighted = false;
};

}  // namespace KORVEL2::actors::widgets
