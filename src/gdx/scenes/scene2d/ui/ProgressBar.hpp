#pragma once

#include <memory>

#include "gdx/scenes/scene2d/ui/Widget.hpp"

namespace gdx {

class Drawable;
class Interpolation;
class Skin;

// A value in a range [min, max], snapped to multiples of the step size from min and clamped into
// the range, shown as a bar (the background) with an optional knob and fills before and after it.
// Changing the value fires a ChangeEvent (a cancel keeps the old value). With an animate duration
// the shown value moves to a new value over that time. Horizontal or vertical; the preferred
// length is 140, the thickness that of the knob or background.
class ProgressBar : public Widget {
public:
    struct ProgressBarStyle {
        std::shared_ptr<Drawable> background, disabledBackground, knob, disabledKnob, knobBefore, knobAfter,
            disabledKnobBefore, disabledKnobAfter;

        ProgressBarStyle() = default;
        ProgressBarStyle(std::shared_ptr<Drawable> bg, std::shared_ptr<Drawable> k)
            : background(std::move(bg)), knob(std::move(k)) {}
        ProgressBarStyle(const ProgressBarStyle&) = default;
        ProgressBarStyle& operator=(const ProgressBarStyle&) = default;
        virtual ~ProgressBarStyle() = default;
    };

    // A non-positive step becomes 1 and a max below min becomes min (both logged).
    ProgressBar(float min, float max, float stepSize, bool vertical, const ProgressBarStyle& style);
    ProgressBar(float min, float max, float stepSize, bool vertical, const Skin& skin, std::string_view styleName);
    // The skin's "default-vertical" or "default-horizontal" style.
    ProgressBar(float min, float max, float stepSize, bool vertical, const Skin& skin);

    virtual void setStyle(const ProgressBarStyle& style);
    const ProgressBarStyle& getStyle() const { return style_; }

    float getValue() const { return value_; }
    // The value shown now (between the old and the new value while animating).
    float getVisualValue() const;
    // Finishes a running animation.
    void updateVisualValue() { animateTime_ = 0; }
    float getPercent() const;
    float getVisualPercent() const;
    // Snaps, clamps and sets the value; true when it changed.
    bool setValue(float value);
    float getMinValue() const { return min_; }
    float getMaxValue() const { return max_; }
    // Refused (logged) when min > max; the value is clamped into the new range.
    void setRange(float min, float max);
    float getStepSize() const { return stepSize_; }
    // Refused (logged) when not positive.
    void setStepSize(float stepSize);
    bool isVertical() const { return vertical_; }

    void setAnimateDuration(float seconds) { animateDuration_ = seconds; }
    void setAnimateInterpolation(const Interpolation& interpolation) { animateInterpolation_ = &interpolation; }
    void setVisualInterpolation(const Interpolation& interpolation) { visualInterpolation_ = &interpolation; }
    bool isAnimating() const { return animateTime_ > 0; }
    void setProgrammaticChangeEvents(bool on) { programmaticChangeEvents_ = on; }

    bool isDisabled() const { return disabled_; }
    void setDisabled(bool disabled) { disabled_ = disabled; }

    void act(float delta) override;
    void draw(Batch& batch, float parentAlpha) override;
    float getPrefWidth() override;
    float getPrefHeight() override;

    // The knob's offset along the bar after the last draw.
    float getKnobPosition() const { return position_; }

protected:
    virtual std::shared_ptr<Drawable> getBackgroundDrawable() const;
    virtual std::shared_ptr<Drawable> getKnobDrawable() const;
    virtual std::shared_ptr<Drawable> getKnobBeforeDrawable() const;
    virtual std::shared_ptr<Drawable> getKnobAfterDrawable() const;
    float snapAndClamp(float value) const;

    float position_ = 0;

private:
    ProgressBarStyle style_;
    float min_ = 0, max_ = 1, stepSize_ = 1, value_ = 0;
    float animateFromValue_ = 0, animateDuration_ = 0, animateTime_ = 0;
    const Interpolation* animateInterpolation_;
    const Interpolation* visualInterpolation_;
    bool vertical_ = false, disabled_ = false, programmaticChangeEvents_ = true;
};

}  // namespace gdx
