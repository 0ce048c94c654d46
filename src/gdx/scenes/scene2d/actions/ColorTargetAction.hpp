#pragma once

#include "gdx/core/Color.hpp"
#include "gdx/scenes/scene2d/actions/TemporalAction.hpp"

namespace gdx {

// Shared part of the actions that change a colour: the target's colour unless one is set.
class ColorTargetAction : public TemporalAction {
public:
    void reset() override {
        TemporalAction::reset();
        color_ = nullptr;
    }

    // The colour to change; null: the target's colour. It must outlive the action.
    Color* getColor() const { return color_; }
    void setColor(Color* color) { color_ = color; }

protected:
    // The colour to change now, or null without a set colour or a target.
    Color* colour() const;

private:
    Color* color_ = nullptr;
};

}  // namespace gdx
