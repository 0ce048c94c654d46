#pragma once

#include <memory>

#include "KORVEL2/actors/widgets/QEVDragBase.hpp"

namespace KORVEL2::actors::widgets {

class QEVDragTarget;

// A picture dragged onto a drop target. It counts as dragged (Active picture) only once it is
// more than 3 units from where the drag began on both axes; meanwhile its target lights up while
// the source is over it. Released over the target it fades out and then runs the drag-done
// callback; released elsewhere it bounces back to where it began (jumps back when it was never
// dragged far enough). Kind DRAGSOURCE: Name, X, Y, Width, Height, Active, Inactive, Invalid,
// LeftBound, RightBound, TopBound, BottomBound.
class QEVDragSource : public QEVDragBase {
public:
    QEVDragSource();

    static void registerKind();

    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;

    void setDragTarget(std::shared_ptr<QEVDragTarget> target) { dragTarget = std::move(target); }
    const std::shared_ptr<QEVDragTarget>& getDragTarget() const { return dragTarget; }

    // The position (x, y) outside the bound.
    bool isInvalid() const override;

    // The picture, then the invalid picture over it while out of bounds.
    void draw(gdx::Batch& batch, float parentAlpha) override;

protected:
    void dragMoved() override;
    void dragEnd() override;

private:
    std::shared_ptr<QEVDragTarget> dragTarget;
};

}  // namespace KORVEL2::actors::widgets
