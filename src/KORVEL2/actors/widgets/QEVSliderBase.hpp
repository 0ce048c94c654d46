#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "gdx/scenes/scene2d/ui/Slider.hpp"

namespace gdx {
class Skin;
}

namespace KORVEL2::actors::widgets {

// What the horizontal and the vertical slider widgets share: a slider over 0..100 in steps of 1
// from a private copy of a skin's slider style, with a named background and knob. Min and Max
// keep the range ordered: a minimum above the maximum is cut to it, a maximum below the minimum
// raised to it. Kinds SLIDERHORIZONTAL and SLIDERVERTICAL: Name, X, Y, Width, Height,
// Background, Knob, Min, Max, Step, Skin, Style.
class QEVSliderBase : public gdx::Slider, public QEVDisposableActor {
public:
    ~QEVSliderBase() override;

    // Does nothing.
    void autosize() override {}
    void disableEditMode() override;
    // Releases both setters.
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override { return editLayer; }

    // "atlas/region" when the style's background (knob) is present, else "".
    std::string getBackground() const;
    std::string getKnob() const;
    // "" changes nothing; a name without "/" is refused (logged).
    void setBackground(const std::string& name);
    void setKnob(const std::string& name);

    // The range becomes (min(m, max), max) / (min, max(min, m)).
    void setMin(float m);
    void setMax(float m);

    const std::string& getSkinAsString() const { return skinName; }
    const std::string& getStyleAsString() const { return styleName; }
    void setSkinAsString(const std::string& name) { skinName = name; }
    void setStyleAsString(const std::string& name) { styleName = name; }

    void draw(gdx::Batch& batch, float parentAlpha) override;

protected:
    QEVSliderBase(const std::string& skinName, const std::string& styleName, bool vertical);

    std::string skinName;
    std::string styleName;

private:
    QEVSliderBase(float min, float max, float stepSize, bool vertical, std::shared_ptr<gdx::Skin> skin,
                  const std::string& styleName);
    void applyBackground();
    void applyKnob();

    std::shared_ptr<editors::layers::QEVWidgetEditLayer> editLayer;
    std::shared_ptr<gdx::Skin> skin;
    std::unique_ptr<resources::DrawableSetter> bgSetter;
    std::unique_ptr<resources::DrawableSetter> knobSetter;
};

}  // namespace KORVEL2::actors::widgets
