#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "gdx/scenes/scene2d/ui/Image.hpp"

namespace KORVEL2::actors::widgets {

// A picture cropped to fill fractions: of a region picture it draws the left part
// (horizontally) and the top part (vertically), both anchored at the widget's lower-left corner
// and not stretched. The picture's minimum size becomes the widget's size when it is installed.
// Kind PROGRESSBAR: Name, X, Y, Width, Height, Glyph (the fill factors are not saved).
class QEVProgressBar : public gdx::Image, public QEVDisposableActor {
public:
    QEVProgressBar();
    ~QEVProgressBar() override;

    static void registerKind();

    // The drawable's minimum size, when there is one.
    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override { return editLayer; }

    std::string getGlyph() const;
    // As the image's glyph: "" changes nothing, a name without "/" is refused (logged).
    void setGlyph(const std::string& name);

    float getHorizontalFillFactor() const { return horizontalFillFactor; }
    float getVerticalFillFactor() const { return verticalFillFactor; }
    // Clamped into 0..1.
    void setHorizontalFillFactor(float factor);
    void setVerticalFillFactor(float factor);

    // Uses the batch's colour as it is (not the widget's colour or parentAlpha).
    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    void installGlyph();

    std::shared_ptr<editors::layers::QEVWidgetEditLayer> editLayer;
    std::unique_ptr<resources::DrawableSetter> bgSetter;
    float horizontalFillFactor = 1;
    float verticalFillFactor = 1;
};

}  // namespace KORVEL2::actors::widgets
