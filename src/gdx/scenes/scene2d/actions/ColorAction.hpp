#pragma once

#include "gdx/core/Color.hpp"
#include "gdx/scenes/scene2d/actions/TemporalAction.hpp"

namespace gdx {

// Changes a colour (the target's colour unless one is set) to the end colour.
class ColorAction : public TemporalAction {
public:
    void reset() override {
        TemporalAction::reset();
        color_ = nullptr;
    }

    Color* getColor() const { return color_; }
    void setColor(Color* color) { color_ = color; }
    const Color& getEndColor() const { return end_; }
    void setEndColor(const Color& color) { end_ = color; }

protected:
    void begin() override;
    void update(float percent) override;

private:
    Color* colour() const;
    Color start_;
    Color end_;
    Color* color_ = nullptr;
};

}  // namespace gdx
