/*
 * Holds a number confined to a stepped range and paints it as a bar. A change enters through
 * setValue, which snaps it, lets listeners veto it and, if a duration is set, starts a countdown
 * that act runs down. draw works from getVisualPercent, which blends the previously shown value
 * into the new one by that countdown, so the bar moves only while act is being called. Measuring
 * and drawing pick their drawables through the same virtual getters.
 */
#include "gdx/scenes/scene2d/ui/ProgressBar.hpp"

#include <algorithm>
#include <cmath>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

ProgressBar::ProgressBar(float min, float max, float stepSize, bool vertical, const ProgressBarStyle& style)
    : min_(min),
      max_(max),
      stepSize_(stepSize),
      value_(min),
      animateInterpolation_(&Interpolation::linear),
      visualInterpolation_(&Interpolation::linear),
      vertical_(vertical) {
    // Written as a negation so that a NaN step is caught too, since NaN > 0 is false.
    if (!(stepSize_ > 0)) {
        Log::error("ProgressBar", "the step size must be above 0; 1 is used");
        stepSize_ = 1;
    }
    // Making both limits equal keeps std::clamp's rule that the low bound is not above the high
    // one, and the percent getters then return 0.
    if (max_ < min_) {
        Log::error("ProgressBar", "the maximum is below the minimum; the range is empty");
        max_ = min_;
    }
    // The style must be in place before the size, because the preferred thickness is read from its
    // drawables. Virtual calls made in a constructor run this class's versions, so a subclass that
    // overrides the drawable getters has to set its size again itself.
    setStyle(style);
    setSize(getPrefWidth(), getPrefHeight());
}

ProgressBar::ProgressBar(float min, float max, float stepSize, bool vertical, const Skin& skin,
                         std::string_view styleName)
    : ProgressBar(min, max, stepSize, vertical, *skin.get<ProgressBarStyle>(styleName)) {}

ProgressBar::ProgressBar(float min, float max, float stepSize, bool vertical, const Skin& skin)
    : ProgressBar(min, max, stepSize, vertical, skin, vertical ? "default-vertical" : "default-horizontal") {}

// The copy shares the drawables through their pointers. A style type derived from ProgressBarStyle
// loses its extra fields here. Other drawables can mean another preferred size, hence the
// invalidation of the parents as well.
void ProgressBar::setStyle(const ProgressBarStyle& style) {
    style_ = style;
    invalidateHierarchy();
}

// Steps are counted from min_, not from 0. With min 1, max 10 and step 3, the value 5 gives
// round(4 / 3) = 1 step and so 4; the value 20 gives 6 steps, which is 19, and is clamped to 10.
float ProgressBar::snapAndClamp(float value) const {
    // NaN would pass through std::clamp unchanged, because comparisons with it are false.
    if (std::isnan(value)) value = min_;
    float snapped = min_ + std::round((value - min_) / stepSize_) * stepSize_;
    return std::clamp(snapped, min_, max_);
}

bool ProgressBar::setValue(float value) {
    value = snapAndClamp(value);
    const float oldValue = value_;
    // Compared after snapping, so an input that lands on the current step fires no event and
    // starts no animation.
    if (value == oldValue) return false;
    // Taken before value_ changes, because getVisualValue blends towards value_. A change during
    // an animation then starts from what is on screen and does not jump.
    const float oldVisual = getVisualValue();
    // Listeners already read the new value during the event. If one cancels, the old value is put
    // back and an animation that was running goes on untouched.
    value_ = value;
    if (programmaticChangeEvents_) {
        ChangeListener::ChangeEvent event;
        if (fire(event)) {
            value_ = oldValue;
            return false;
        }
    }
    if (animateDuration_ > 0) {
        animateFromValue_ = oldVisual;
        animateTime_ = animateDuration_;
    }
    return true;
}

void ProgressBar::setRange(float min, float max) {
    if (min > max) {
        Log::error("ProgressBar", "refusing a range whose minimum is above its maximum");
        return;
    }
    // Both limits are stored before setValue, which snaps against them. A value inside the new
    // range is left alone, even if it lies off the step grid counted from the new minimum.
    min_ = min;
    max_ = max;
    if (value_ < min)
        setValue(min);
    else if (value_ > max)
        setValue(max);
}

void ProgressBar::setStepSize(float stepSize) {
    if (!(stepSize > 0)) {
        Log::error("ProgressBar", "refusing a step size that is not above 0");
        return;
    }
    // The current value is not snapped to the new step here; that waits for the next setValue.
    stepSize_ = stepSize;
}

// animateTime_ counts down, so progress is one minus the remaining share. Going from 0 to 10 over
// 2 seconds with 0.5 seconds left gives a progress of 0.75, shown as 7.5 with linear
// interpolation.
float ProgressBar::getVisualValue() const {
    if (animateTime_ > 0 && animateDuration_ > 0)
        return animateInterpolation_->apply(animateFromValue_, value_, 1 - animateTime_ / animateDuration_);
    return value_;
}

float ProgressBar::getPercent() const {
    // An empty range would divide by zero.
    if (min_ == max_) return 0;
    return (value_ - min_) / (max_ - min_);
}

float ProgressBar::getVisualPercent() const {
    if (min_ == max_) return 0;
    return visualInterpolation_->apply((getVisualValue() - min_) / (max_ - min_));
}

void ProgressBar::act(float delta) {
    Widget::act(delta);
    // Stops at exactly 0, which getVisualValue and isAnimating read as finished.
    if (animateTime_ > 0) animateTime_ = std::max(0.0f, animateTime_ - delta);
}

// A disabled bar falls back to the normal drawable for each part that has no disabled one.
std::shared_ptr<Drawable> ProgressBar::getBackgroundDrawable() const {
    if (disabled_ && style_.disabledBackground) return style_.disabledBackground;
    return style_.background;
}
std::shared_ptr<Drawable> ProgressBar::getKnobDrawable() const {
    if (disabled_ && style_.disabledKnob) return style_.disabledKnob;
    return style_.knob;
}
std::shared_ptr<Drawable> ProgressBar::getKnobBeforeDrawable() const {
    if (disabled_ && style_.disabledKnobBefore) return style_.disabledKnobBefore;
    return style_.knobBefore;
}
std::shared_ptr<Drawable> ProgressBar::getKnobAfterDrawable() const {
    if (disabled_ && style_.disabledKnobAfter) return style_.disabledKnobAfter;
    return style_.knobAfter;
}

float ProgressBar::getPrefWidth() {
    if (!vertical_) return 140;
    auto knob = getKnobDrawable();
    auto bg = getBackgroundDrawable();
    return std::max(knob ? knob->getMinWidth() : 0.0f, bg ? bg->getMinWidth() : 0.0f);
}

float ProgressBar::getPrefHeight() {
    if (vertical_) return 140;
    auto knob = getKnobDrawable();
    auto bg = getBackgroundDrawable();
    return std::max(knob ? knob->getMinHeight() : 0.0f, bg ? bg->getMinHeight() : 0.0f);
}

void ProgressBar::draw(Batch& batch, float parentAlpha) {
    validate();
    auto knob = getKnobDrawable();
    auto bg = getBackgroundDrawable();
    auto before = getKnobBeforeDrawable();
    auto after = getKnobAfterDrawable();
    // A copy, because the batch's colour changes before it is restored at the end.
    const Color old = batch.getColor();
    const Color& c = getColor();
    batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
    const float x = getX(), y = getY(), width = getWidth(), height = getHeight();
    const float knobWidth = knob ? knob->getMinWidth() : 0, knobHeight = knob ? knob->getMinHeight() : 0;
    const float percent = getVisualPercent();

    if (vertical_) {
        float length = height, bgBottom = 0;
        if (bg) {
            bg->draw(batch, std::round(x + (width - bg->getMinWidth()) * 0.5f), y, std::round(bg->getMinWidth()), height);
            bgBottom = bg->getBottomHeight();
            length -= bg->getTopHeight() + bgBottom;
        }
        float half;
        // The knob's lower edge travels over the inner length less the knob's height. For a height
        // of 100, paddings of 5 and a knob of 10, the length is 90 and the travel 80, so half way
        // gives position_ = 40 + 5 = 45. std::min holds it at the end if an interpolation
        // overshoots 1.
        if (knob) {
            half = knobHeight * 0.5f;
            position_ = std::min(length - knobHeight, (length - knobHeight) * percent) + bgBottom;
        } else {
            half = before ? before->getMinHeight() * 0.5f : 0;
            position_ = std::min(length - half, (length - half) * percent);
        }
        // Lower bound for an interpolation that dips below 0 or a bar shorter than its knob.
        position_ = std::max(std::min(0.0f, bgBottom), position_);
        // The two fills meet at the knob's centre and the knob is drawn last, over the seam. In
        // the numbers above, the lower fill is 45 + 5 = 50 high and the upper one takes the other
        // 50.
        if (before)
            before->draw(batch, std::round(x + (width - before->getMinWidth()) * 0.5f), y,
                         std::round(before->getMinWidth()), std::round(position_ + half));
        if (after)
            after->draw(batch, std::round(x + (width - after->getMinWidth()) * 0.5f), std::round(y + position_ + half),
                        std::round(after->getMinWidth()), std::round(height - position_ - half));
        if (knob)
            knob->draw(batch, std::round(x + (width - knobWidth) * 0.5f), std::round(y + position_), knobWidth,
                       knobHeight);
    } else {
        // The same computation along x, with the left padding in the part of the bottom one.
        float length = width, bgLeft = 0;
        if (bg) {
            bg->draw(batch, x, std::round(y + (height - bg->getMinHeight()) * 0.5f), width, std::round(bg->getMinHeight()));
            bgLeft = bg->getLeftWidth();
            length -= bgLeft + bg->getRightWidth();
        }
        float half;
        if (knob) {
            half = knobWidth * 0.5f;
            position_ = std::min(length - knobWidth, (length - knobWidth) * percent) + bgLeft;
        } else {
            half = before ? before->getMinWidth() * 0.5f : 0;
            position_ = std::min(length - half, (length - half) * percent);
        }
        position_ = std::max(std::min(0.0f, bgLeft), position_);
        if (before)
            before->draw(batch, x, std::round(y + (height - before->getMinHeight()) * 0.5f), std::round(position_ + half),
                         std::round(before->getMinHeight()));
        if (after)
            after->draw(batch, std::round(x + position_ + half), std::round(y + (height - after->getMinHeight()) * 0.5f),
                        std::round(width - position_ - half), std::round(after->getMinHeight()));
        if (knob)
            knob->draw(batch, std::round(x + position_), std::round(y + (height - knobHeight) * 0.5f), knobWidth,
                       knobHeight);
    }
    batch.setColor(old);
}

}  // namespace gdx
