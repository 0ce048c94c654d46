#pragma once

#include "gdx/core/Color.hpp"
#include "gdx/scenes/scene2d/actions/ColorTargetAction.hpp"

namespace gdx {

// Changes the alpha of a colour (the target's colour unless one is set) to a value.
class AlphaAction : public ColorTargetAction {
public:
    float getAlpha() const { return end_; }
    void setAlpha(float alpha) { end_ = alpha; }

protected:
    void begin() override;
    void update(float percent) override;

private:
    float start_ = 0, end_ = 0;
};

}  // namespace gdx
