#pragma once

#include <memory>

#include "KORVEL2/actors/widgets/QEVDragBase.hpp"

namespace KORVEL2::actors::widgets {

// A picture dragged freely within its bound. While dragged it shows its Active picture; released
// after a move it stays where it was dropped, released without one it jumps back. With auto-scale
// the picture is full size at the bound's top y and shrinks linearly as y grows: scale =
// (top + scaleFactor x height - y) / (scaleFactor x height). Kind DRAGSIMPLE: Name, X, Y, Active,
// Inactive, Invalid, LeftBound, RightBound, TopBound, BottomBound, AutoScale (no size: it comes
// from the picture).
class QEVDragSimple : public QEVDragBase {
public:
    QEVDragSimple();

    static void registerKind();

    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;

    bool getAutoScale() const { return autoscale; }
    void setAutoScale(bool autoScale) { autoscale = autoScale; }
    float getScaleFactor() const { return scaleFactor; }
    void setScaleFactor(float factor) { scaleFactor = factor; }
    // The picture's scale after the last draw.
    float getPictureScale() const { return scale; }

    // The whole rectangle (x, y, x + width, y + height) not inside the bound.
    bool isInvalid() const override;

    void draw(gdx::Batch& batch, float parentAlpha) override;

protected:
    void dragMoved() override;
    void dragEnd() override;

private:
    void computeScale();

    float scale = 1;
    float scaleFactor = 1.5f;
    bool autoscale = true;
};

}  // namespace KORVEL2::actors::widgets
