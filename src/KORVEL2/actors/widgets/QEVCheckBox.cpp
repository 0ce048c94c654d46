/*
 * Builds a check box whose two pictures and font can be changed through bindings to its own style.
 * The public constructor resolves the skin by name and delegates to the private one, which copies
 * the style, binds both pictures, then the font, and last keeps the names that cloning reads.
 * Padding changes go to the label's cell and are laid out at once.
 */
#include "KORVEL2/actors/widgets/QEVCheckBox.hpp"

#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Cell.hpp"

namespace KORVEL2::actors::widgets {

QEVCheckBox::QEVCheckBox(const std::string& skinName_, const std::string& styleName_)
    : QEVCheckBox(patterns::Locator::getSkin(skinName_), skinName_, styleName_) {}

QEVCheckBox::QEVCheckBox(const std::shared_ptr<gdx::Skin>& skin_, const std::string& skinName_,
                         const std::string& styleName_)
    : SkinnedWidget(skin_, "", copySkinStyle<CheckBoxStyle>(skin_.get(), styleName_, TAG, true)),
      activeCheck(bindDrawable(&CheckBoxStyle::checkboxOn)),
      inactiveCheck(bindDrawable(&CheckBoxStyle::checkboxOff)) {
    setName("");
    bindFont();
    keepNames(skinName_, styleName_);
}

QEVCheckBox::~QEVCheckBox() = default;

void QEVCheckBox::registerKind() {
    types::registerWidgetClass<QEVCheckBox>(types::WidgetType::CHECKBOX(), &types::PropertyTable<QEVCheckBox>::checkBox);
}

void QEVCheckBox::autosize() {
    if (getStyle().checkboxOff) setSize(getPrefWidth(), getPrefHeight());
}

std::shared_ptr<gdx::Actor> QEVCheckBox::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVCheckBox>(skinName, styleName), parent);
}

float QEVCheckBox::getTextLeftPad() const {
    const gdx::Cell* cell = getLabelCell();
    // Without a label cell the padding reads as 0.
    return cell ? cell->getPadLeft() : 0;
}

float QEVCheckBox::getTextTopPad() const {
    const gdx::Cell* cell = getLabelCell();
    return cell ? cell->getPadTop() : 0;
}

void QEVCheckBox::setTextLeftPad(float pad) {
    if (gdx::Cell* cell = getLabelCell()) cell->padLeft(pad);
    // Drops the sizes the table has cached, since layout would otherwise place the label with the
    // old padding.
    invalidate();
    layout();
}

void QEVCheckBox::setTextTopPad(float pad) {
    if (gdx::Cell* cell = getLabelCell()) cell->padTop(pad);
    invalidate();
    layout();
}

}  // namespace KORVEL2::actors::widgets
