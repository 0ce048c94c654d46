#pragma once

#include "gdx/core/Color.hpp"
#include "gdx/scenes/scene2d/actions/TemporalAction.hpp"

namespace gdx {

// Changes the alpha of a colour (the target's colour unless one is set) to a value.
class AlphaAction : public TemporalAction {
public:
    void reset() override {
        TemporalAction::reset();
        color_ = nullptr;
    }

    // The colour to change; null: the target's colour. It must outlive the action.
    Color* getColor() const { return color_; }
    void setColor(Color* color) { color_ = color; }
    float getAlpha() const { return end_; }
    void setAlpha(float alpha) { end_ = alpha; }

protected:
    void begin() override;
    void update(float percent) override;

private:
    Color* colour() const;
    float start_ = 0, end_ = 0;
    Color* color_ = nullptr;
};

}  // namespace gdx
