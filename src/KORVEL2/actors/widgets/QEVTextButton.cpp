/*
 * Builds a text button on a private style copy and routes two named pictures into it, one slot
 * feeding both down and over, the other feeding up. The public constructor looks up the skin and
 * delegates, because the style copy and the base both need it.
 */
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"

#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/scenes/scene2d/Group.hpp"

namespace KORVEL2::actors::widgets {

QEVTextButton::QEVTextButton(const std::string& skinName_, const std::string& styleName_)
    : QEVTextButton(patterns::Locator::getSkin(skinName_), skinName_, styleName_) {}

QEVTextButton::QEVTextButton(const std::shared_ptr<gdx::Skin>& skin_, const std::string& skinName_,
                             const std::string& styleName_)
    : SkinnedWidget(skin_, "", copySkinStyle<TextButtonStyle>(skin_.get(), styleName_, TAG, true)),
      active(bindDrawable([](TextButtonStyle& style, const std::shared_ptr<gdx::Drawable>& drawable) {
          style.down = drawable;
          style.over = drawable;
          // The offsets come with the picture: until an active picture is installed, the skin
          // style's own offsets stay.
          style.pressedOffsetX = 3;
          style.pressedOffsetY = -3;
      })),
      inactive(bindDrawable(&TextButtonStyle::up)) {
    setName("");
    // getFont and setFont dereference the font setter unchecked, so it is made during
    // construction.
    bindFont();
    keepNames(skinName_, styleName_);
}

QEVTextButton::~QEVTextButton() = default;

void QEVTextButton::registerKind() {
    types::registerWidgetClass<QEVTextButton>(types::WidgetType::TEXTBUTTON(),
                                              &types::PropertyTable<QEVTextButton>::textButton);
}

void QEVTextButton::autosize() {
    if (const std::shared_ptr<gdx::Drawable>& up = getStyle().up) setSize(up->getMinWidth(), up->getMinHeight());
}

std::shared_ptr<gdx::Actor> QEVTextButton::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVTextButton>(skinName, styleName), parent);
}

}  // namespace KORVEL2::actors::widgets
