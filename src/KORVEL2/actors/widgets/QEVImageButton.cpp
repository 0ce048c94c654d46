/*
 * Builds a picture button out of a plain button style and lets its two pictures be replaced by
 * name. An installed picture goes through its slot's two functions: the first puts it into the
 * style, the second, fillButton, stretches its minimum size to the button. Those minimum sizes
 * then feed autosize and the preferred size, so the button's size at the time of installing
 * matters later.
 */
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"

#include <algorithm>

#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace KORVEL2::actors::widgets {

gdx::ImageButton::ImageButtonStyle QEVImageButton::makeStyle(const gdx::Skin* skin, const std::string& styleName) {
    const ButtonStyle button = copySkinStyle<ButtonStyle>(skin, styleName, TAG, false);
    ImageButtonStyle style;
    style.imageDown = button.down;
    style.imageOver = button.down;
    style.imageUp = button.up;
    style.pressedOffsetX = 3;
    style.pressedOffsetY = -3;
    return style;
}

QEVImageButton::QEVImageButton(const std::string& skinName_, const std::string& styleName_)
    : QEVImageButton(patterns::Locator::getSkin(skinName_), skinName_, styleName_) {}

// Takes the skin already looked up, so the base class and makeStyle work from the same one after a
// single lookup.
QEVImageButton::QEVImageButton(const std::shared_ptr<gdx::Skin>& skin_, const std::string& skinName_,
                               const std::string& styleName_)
    : SkinnedWidget(skin_, makeStyle(skin_.get(), styleName_)),
      active(bindDrawable(
          [](ImageButtonStyle& style, const std::shared_ptr<gdx::Drawable>& drawable) {
              style.imageDown = drawable;
              style.imageOver = drawable;
              style.pressedOffsetX = 3;
              style.pressedOffsetY = -3;
          },
          [this](const std::shared_ptr<gdx::Drawable>& drawable) { fillButton(drawable); })),
      inactive(bindDrawable([](ImageButtonStyle& style, const std::shared_ptr<gdx::Drawable>& drawable) { style.imageUp = drawable; },
                            [this](const std::shared_ptr<gdx::Drawable>& drawable) { fillButton(drawable); })) {
    setName("");
    setSize(100, 70);
    keepNames(skinName_, styleName_);
}

QEVImageButton::~QEVImageButton() = default;

void QEVImageButton::registerKind() {
    types::registerWidgetClass<QEVImageButton>(types::WidgetType::IMAGEBUTTON(),
                                               &types::PropertyTable<QEVImageButton>::imageButton);
}

// An installed picture carries the size the button had at that moment. If it was installed at 100
// by 70 and the button was then resized to 200 by 90, this goes back to 100 by 70.
void QEVImageButton::autosize() {
    if (const std::shared_ptr<gdx::Drawable>& down = getStyle().imageDown)
        setSize(down->getMinWidth(), down->getMinHeight());
}

std::shared_ptr<gdx::Actor> QEVImageButton::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVImageButton>(skinName, styleName), parent);
}

// Runs when a picture is installed, not when the button is resized, so a later setSize leaves the
// picture's minimum size as it was.
void QEVImageButton::fillButton(const std::shared_ptr<gdx::Drawable>& drawable) {
    if (!drawable) return;
    drawable->setMinWidth(getWidth());
    drawable->setMinHeight(getHeight());
    invalidateHierarchy();
}

float QEVImageButton::getPrefWidth() {
    float width = gdx::ImageButton::getPrefWidth();
    const ImageButtonStyle& style = getStyle();
    // Measures the pictures of several states, so there is room whichever one shows: a base width
    // of 40 with pictures 100 and 120 wide gives 120. imageOver needs no check, because makeStyle
    // and the active slot both set it to the same drawable as imageDown.
    for (const std::shared_ptr<gdx::Drawable>& d : {style.imageUp, style.imageDown, style.imageChecked})
        if (d) width = std::max(width, d->getMinWidth());
    return width;
}

float QEVImageButton::getPrefHeight() {
    float height = gdx::ImageButton::getPrefHeight();
    const ImageButtonStyle& style = getStyle();
    for (const std::shared_ptr<gdx::Drawable>& d : {style.imageUp, style.imageDown, style.imageChecked})
        if (d) height = std::max(height, d->getMinHeight());
    return height;
}

}  // namespace KORVEL2::actors::widgets
