#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/widgets/SkinnedWidget.hpp"
#include "gdx/scenes/scene2d/ui/Slider.hpp"

namespace KORVEL2::actors::widgets {

// What the horizontal and the vertical slider widgets share: a slider over 0..100 in steps of 1
// from a private copy of a skin's slider style, with a named background and knob. Min and Max
// keep the range ordered: a minimum above the maximum is cut to it, a maximum below the minimum
// raised to it. Kinds SLIDERHORIZONTAL and SLIDERVERTICAL: Name, X, Y, Width, Height,
// Background, Knob, Min, Max, Step, Skin, Style.
class QEVSliderBase : public SkinnedWidget<gdx::Slider, QEVSliderBase, gdx::ProgressBar::ProgressBarStyle> {
public:
    static constexpr const char* TAG = "QEVSlider";

    ~QEVSliderBase() override;

    // Does nothing.
    void autosize() override {}

    // "atlas/region" when the style's background (knob) is present, else "".
    std::string getBackground() const { return drawableName(background, getStyle().background); }
    std::string getKnob() const { return drawableName(knob, getStyle().knob); }
    // "" changes nothing; a name without "/" is refused (logged).
    void setBackground(const std::string& name) { pointDrawable(background, name); }
    void setKnob(const std::string& name) { pointDrawable(knob, name); }

    // The range becomes (min(m, max), max) / (min, max(min, m)).
    void setMin(float m);
    void setMax(float m);

protected:
    QEVSliderBase(const std::string& skinName, const std::string& styleName, bool vertical);

private:
    QEVSliderBase(const std::shared_ptr<gdx::Skin>& skin, const std::string& skinName, const std::string& styleName,
                  bool vertical);

    DrawableSlot& background;
    DrawableSlot& knob;
};

}  // namespace KORVEL2::actors::widgets
