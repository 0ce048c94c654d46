/*
 * Shows one atlas region chosen by an "atlas/region" name. setGlyph splits the name, hands both
 * parts to the setter and installs the result through applyDrawable, which is also the setter's
 * callback, so both routes refresh the image in the same way.
 */
#include "KORVEL2/actors/widgets/QEVImage.hpp"

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace KORVEL2::actors::widgets {

// "ui/btn/x" gives atlas "ui" and region "btn"; "ui/btn" has no second slash, so the region runs
// to the end. Without a slash the outputs are left untouched. An empty part is accepted: "/btn"
// returns true with an empty atlas.
bool splitDrawableName(const std::string& name, std::string& atlas, std::string& region) {
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) return false;
    atlas = name.substr(0, slash);
    const std::size_t next = name.find('/', slash + 1);
    region = name.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
    return true;
}

QEVImage::QEVImage() : gdx::Image(nullptr, gdx::Scaling::stretch, gdx::Align::center) {
    editLayer = editors::layers::QEVWidgetEditLayer::create(this, patterns::Locator::getDefaultSkin().get());
    bgSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyDrawable(); }));
}

QEVImage::~QEVImage() = default;

void QEVImage::registerKind() {
    types::registerWidgetClass<QEVImage>(types::WidgetType::IMAGE(), &types::PropertyTable<QEVImage>::image);
}

void QEVImage::autosize() {
    const std::shared_ptr<gdx::Drawable>& drawable = getDrawable();
    if (!drawable) return;
    setSize(drawable->getMinWidth(), drawable->getMinHeight());
}

std::shared_ptr<gdx::Actor> QEVImage::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVImage>(), parent);
}

void QEVImage::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVImage::dispose() { bgSetter->remove(); }

// The name is reported only while a drawable is present, so one whose region gave no drawable
// reads back as "".
std::string QEVImage::getGlyph() const { return getDrawable() ? bgSetter->toString() : std::string(); }

void QEVImage::setGlyph(const std::string& name) {
    if (name.empty()) return;
    std::string atlas, region;
    // A refused name returns before the setter is touched, so the present picture stays.
    if (!splitDrawableName(name, atlas, region)) {
        gdx::Log::error("QEVImage", "Drawable name without \"/\": " + name);
        return;
    }
    bgSetter->setResource(atlas, region);
    applyDrawable();
}

void QEVImage::applyDrawable() {
    // The setter hands out one drawable object, so a new region may come in the same object.
    setDrawable(bgSetter->get());
    // Asks for a new layout explicitly, because an unchanged drawable pointer does not show that
    // the region's size has changed.
    invalidateHierarchy();
}

void QEVImage::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    gdx::Image::draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
