#pragma once

#include "gdx/core/Color.hpp"
#include "gdx/scenes/scene2d/actions/ColorTargetAction.hpp"

namespace gdx {

// Changes a colour (the target's colour unless one is set) to the end colour.
class ColorAction : public ColorTargetAction {
public:
    const Color& getEndColor() const { return end_; }
    void setEndColor(const Color& color) { end_ = color; }

protected:
    void begin() override;
    void update(float percent) override;

private:
    Color start_;
    Color end_;
};

}  // namespace gdx
