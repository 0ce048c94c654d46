#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "gdx/scenes/scene2d/ui/Image.hpp"

namespace KORVEL2::actors::widgets {

// A picture: one atlas region, named "atlas/region" (the Glyph property), stretched over the
// widget. Kind IMAGE: Name, X, Y, Width, Height, Glyph.
class QEVImage : public gdx::Image, public QEVDisposableActor {
public:
    QEVImage();
    ~QEVImage() override;

    static void registerKind();

    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override { return editLayer; }

    // "atlas/region" of the drawable set by name, or "" without a drawable.
    std::string getGlyph() const;
    // "" changes nothing; a name without "/" is refused (logged). Otherwise the image shows that
    // region of the scene's atlas (nothing when the atlas or region is missing). Parts after the
    // second are ignored.
    void setGlyph(const std::string& name);

    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    void applyDrawable();

    std::shared_ptr<editors::layers::QEVWidgetEditLayer> editLayer;
    std::unique_ptr<resources::DrawableSetter> bgSetter;
};

// Splits "atlas/region[/...]" into its first two parts; false when there is no "/".
bool splitDrawableName(const std::string& name, std::string& atlas, std::string& region);

}  // namespace KORVEL2::actors::widgets
