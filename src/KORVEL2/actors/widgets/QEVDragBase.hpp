#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "gdx/core/Rectangle.hpp"
#include "gdx/scenes/scene2d/ui/Image.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace KORVEL2::actors::widgets {

// What the two draggable picture widgets share: the Active, Inactive and Invalid pictures, the
// rectangle the widget is dragged within (left x, "top" y, right x + width, "bottom" y + height;
// (0, 0) to (1920, 1200) at start), the drag-moved and drag-done callbacks and the drag listener.
// Pressing grabs the widget where it was touched; dragging keeps that point under the pointer,
// clamped so that the widget stays within the bound (where the bound is narrower than the
// widget, its right or bottom edge wins). Subclasses decide what a move and a release do.
class QEVDragBase : public gdx::Image, public QEVDisposableActor {
public:
    ~QEVDragBase() override;

    // The drawable's minimum size, when there is one.
    void autosize() override;
    void disableEditMode() override;
    // Releases the three picture setters.
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override { return editLayer; }

    // "atlas/region" when the image has a drawable (the invalid one: when it is present), else "".
    std::string getActiveBackground() const;
    std::string getInactiveBackground() const;
    std::string getInvalidBackground() const;
    // "" changes nothing; a name without "/" is refused (logged). The active and inactive pictures
    // are shown at once; the invalid one is only kept.
    void setActiveBackground(const std::string& name);
    void setInactiveBackground(const std::string& name);
    void setInvalidBackground(const std::string& name);

    float getLeftBound() const { return dragBound.x; }
    float getRightBound() const { return dragBound.x + dragBound.width; }
    float getTopBound() const { return dragBound.y; }
    float getBottomBound() const { return dragBound.y + dragBound.height; }
    // Left and top move the rectangle (keeping its size); right and bottom size it.
    void setLeftBound(float v) { dragBound.x = v; }
    void setRightBound(float v) { dragBound.width = v - dragBound.x; }
    void setTopBound(float v) { dragBound.y = v; }
    void setBottomBound(float v) { dragBound.height = v - dragBound.y; }
    const gdx::Rectangle& getDragBound() const { return dragBound; }

    // Run with the new x (a float) after every move.
    void setDragMovedCallback(tarvox::extra::SimpleCallbackPtr callback);
    // Run without a value when a drag completes (the subclass says when).
    void setDragDoneCallback(tarvox::extra::SimpleCallbackPtr callback);

    // Whether the widget shows its active picture because it is being dragged.
    bool isDragActive() const { return active; }

    // Out of bounds (each subclass has its own test).
    virtual bool isInvalid() const = 0;

protected:
    QEVDragBase();

    // The listener's three steps.
    void dragStart(float x, float y);
    void dragMove(float x, float y);
    virtual void dragMoved() = 0;
    virtual void dragEnd() = 0;

    void setActive(bool active);
    void showActive();
    void showInactive();

    std::shared_ptr<editors::layers::QEVWidgetEditLayer> editLayer;
    std::shared_ptr<gdx::Drawable> invalidDrawable;
    tarvox::extra::SimpleCallbackPtr dragMovedCallback;
    tarvox::extra::SimpleCallbackPtr dragDoneCallback;
    std::unique_ptr<resources::DrawableSetter> bgActiveSetter;
    std::unique_ptr<resources::DrawableSetter> bgInactiveSetter;
    std::unique_ptr<resources::DrawableSetter> bgInvalidSetter;
    gdx::Rectangle dragBound{0, 0, 1920, 1200};
    float startX = 0, startY = 0;
    float factorX = 0, factorY = 0;
    bool active = false;

private:
    friend class QEVDragListener;
    const char* tag() const;
};

}  // namespace KORVEL2::actors::widgets
