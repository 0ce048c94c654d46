/*
 * Shows a picture of which only a fraction is drawn, for bars that fill up. A glyph name is split
 * into atlas and region, the setter is pointed at them, and installGlyph puts the resulting
 * drawable into the image; the setter's callback runs the same installation. Drawing then reads
 * the two fill factors each time, so changing one needs no new installation.
 */
#include "KORVEL2/actors/widgets/QEVProgressBar.hpp"

#include <algorithm>
#include <typeinfo>

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/core/JavaText.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace KORVEL2::actors::widgets {

namespace {
constexpr const char* TAG = "QEVProgressBar";
}

QEVProgressBar::QEVProgressBar() : gdx::Image(nullptr, gdx::Scaling::stretch, gdx::Align::center) {
    setName("");
    editLayer = editors::layers::QEVWidgetEditLayer::create(this, patterns::Locator::getDefaultSkin().get());
    bgSetter =
        std::make_unique<resources::DrawableSetter>(tarvox::extra::SimpleCallback::of([this] { installGlyph(); }));
}

QEVProgressBar::~QEVProgressBar() = default;

void QEVProgressBar::registerKind() {
    types::registerWidgetClass<QEVProgressBar>(types::WidgetType::PROGRESSBAR(),
                                               &types::PropertyTable<QEVProgressBar>::progressBar);
}

void QEVProgressBar::autosize() {
    // After installGlyph the minimum size is the widget's size at that moment. A bar that was 200
    // by 20 then and was later resized to 300 by 20 goes back to 200 by 20 here.
    if (const std::shared_ptr<gdx::Drawable>& drawable = getDrawable())
        setSize(drawable->getMinWidth(), drawable->getMinHeight());
}

std::shared_ptr<gdx::Actor> QEVProgressBar::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVProgressBar>(), parent);
}

void QEVProgressBar::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVProgressBar::dispose() { bgSetter->remove(); }

// The name is reported only while a drawable is installed, so a name for which the setter found
// nothing reads back as empty.
std::string QEVProgressBar::getGlyph() const { return getDrawable() ? bgSetter->toString() : std::string(); }

void QEVProgressBar::setGlyph(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return;
    bgSetter->setResource(atlas, region);
    installGlyph();
}

void QEVProgressBar::installGlyph() {
    std::shared_ptr<gdx::Drawable> drawable = bgSetter->get();
    // A null drawable is installed as well, which takes the earlier picture away.
    setDrawable(drawable);
    if (drawable) {
        drawable->setMinWidth(getWidth());
        drawable->setMinHeight(getHeight());
    }
}

void QEVProgressBar::setHorizontalFillFactor(float factor) { horizontalFillFactor = std::clamp(factor, 0.0f, 1.0f); }

void QEVProgressBar::setVerticalFillFactor(float factor) { verticalFillFactor = std::clamp(factor, 0.0f, 1.0f); }

void QEVProgressBar::draw(gdx::Batch& batch, float parentAlpha) {
    // The edit layer comes first so that it lies under the picture, and it is drawn even when
    // there is no picture.
    editLayer->draw(batch, parentAlpha);
    const std::shared_ptr<gdx::Drawable>& drawable = getDrawable();
    if (!drawable) return;
    const gdx::Drawable& d = *drawable;
    // typeid compares the exact class, so a class derived from TextureRegionDrawable is not
    // cropped but takes the general path at the end.
    if (typeid(d) == typeid(gdx::TextureRegionDrawable)) {
        const gdx::TextureRegion& region = dynamic_cast<const gdx::TextureRegionDrawable&>(d).getRegion();
        const std::shared_ptr<gdx::Texture>& texture = region.getTexture();
        if (!texture) return;
        // Source sizes are whole pixels with the fraction cut off: 64 pixels at factor 0.3 give
        // 19, while the width on screen keeps its fraction.
        const int srcWidth = gdx::javaFloatToInt(static_cast<float>(region.getRegionWidth()) * horizontalFillFactor);
        const int srcHeight =
            gdx::javaFloatToInt(static_cast<float>(region.getRegionHeight()) * verticalFillFactor);
        // Source and target shrink by the same factor, which keeps the scale. The source starts at
        // the region's top-left corner, so a smaller height drops rows from the bottom of the
        // picture.
        batch.draw(*texture, getX(), getY(), getWidth() * horizontalFillFactor, getHeight() * verticalFillFactor,
                   region.getRegionX(), region.getRegionY(), srcWidth, srcHeight, false, false);
        return;
    }
    // Other kinds of drawable are drawn at full size and ignore the fill factors.
    drawable->draw(batch, getX(), getY(), getWidth(), getHeight());
}

}  // namespace KORVEL2::actors::widgets
