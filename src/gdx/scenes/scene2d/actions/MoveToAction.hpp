/*
 * Holds the end position and the alignment that says which point of the target is meant. Both the
 * start read in begin() and the positions set in update() use that alignment, so settle it before
 * the action starts.
 */
#pragma once

#include "gdx/scenes/scene2d/actions/TwoValueToAction.hpp"
#include "gdx/utils/Align.hpp"

namespace gdx {

// Moves the target so that its alignment point (bottom left by default) reaches a position.
class MoveToAction : public TwoValueToAction {
public:
    void reset() override {
        TwoValueToAction::reset();
        // Without this, a reused action would keep the alignment of its last use.
        alignment_ = Align::bottomLeft;
    }

    // begin() overwrites these values whenever there is a target.
    void setStartPosition(float x, float y) {
        startX_ = x;
        startY_ = y;
    }
    // Leaves the alignment as it is, unlike the overload below.
    void setPosition(float x, float y) {
        endX_ = x;
        endY_ = y;
    }
    void setPosition(float x, float y, int alignment) {
        endX_ = x;
        endY_ = y;
        alignment_ = alignment;
    }
    float getX() const { return endX_; }
    void setX(float x) { endX_ = x; }
    float getY() const { return endY_; }
    void setY(float y) { endY_ = y; }
    float getStartX() const { return startX_; }
    float getStartY() const { return startY_; }
    int getAlignment() const { return alignment_; }
    void setAlignment(int alignment) { alignment_ = alignment; }

protected:
    void begin() override;
    void update(float percent) override;

private:
    int alignment_ = Align::bottomLeft;
};

}  // namespace gdx
