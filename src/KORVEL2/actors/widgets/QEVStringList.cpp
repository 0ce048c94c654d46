/*
 * Shows a list of texts whose background, selection picture, font and colours can be set by name
 * or hex text. Each such change copies the current style, alters one field and sets the style
 * again; the setters' callbacks use the same apply methods. The selection's paddings are
 * different, because they belong to the drawable and not to the style. Their setters first call
 * ownSelection, which makes sure that this list may change the drawable.
 */
#include "KORVEL2/actors/widgets/QEVStringList.hpp"

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayer.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace KORVEL2::actors::widgets {

namespace {
constexpr const char* TAG = "QEVStringList";

// The result tells the caller whether the setter was aimed at something new; on false the style
// must stay as it is.
bool pointSetter(resources::DrawableSetter& setter, const std::string& name) {
    if (name.empty()) return false;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return false;
    setter.setResource(atlas, region);
    return true;
}

// A colour that the style does not have is given as an empty string, which the colour setters
// ignore when it is written back.
std::string hexOf(const std::optional<gdx::Color>& color) { return color ? color->toHexString() : std::string(); }
}  // namespace

// The names are stored after the delegated constructor has run, since it does not receive the
// skin's name; cloneWidget builds the copy from them.
QEVStringList::QEVStringList(const std::string& skinName_, const std::string& styleName_)
    : QEVStringList(patterns::Locator::getSkin(skinName_), styleName_) {
    if (!skin) gdx::Log::error(TAG, "No skin registered as \"" + skinName_ + "\"");
    skinName = skinName_;
    styleName = styleName_;
}

QEVStringList::QEVStringList(std::shared_ptr<gdx::Skin> skin_, const std::string& styleName_)
    : gdx::List(copySkinStyle<ListStyle>(skin_.get(), styleName_, TAG, true)), skin(std::move(skin_)) {
    setName("");
    // By now skin_ has been moved from, so the body has to read the member instead.
    editLayer = editors::layers::QEVWidgetEditLayer::create(this, skin.get());
    bgSetter =
        std::make_unique<resources::DrawableSetter>(tarvox::extra::SimpleCallback::of([this] { applyBackground(); }));
    selectionSetter =
        std::make_unique<resources::DrawableSetter>(tarvox::extra::SimpleCallback::of([this] { applySelection(); }));
    fontSetter = std::make_unique<resources::FontSetter>(tarvox::extra::SimpleCallback::of([this] { applyFont(); }));
}

QEVStringList::~QEVStringList() = default;

void QEVStringList::registerKind() {
    types::registerWidgetClass<QEVStringList>(types::WidgetType::STRINGLIST(),
                                              &types::PropertyTable<QEVStringList>::stringList);
}

std::shared_ptr<gdx::Actor> QEVStringList::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVStringList>(skinName, styleName), parent);
}

void QEVStringList::disableEditMode() { disableEditLayer(*this, *editLayer); }

// Only the three setters are released; the list keeps its skin reference and its style.
void QEVStringList::dispose() {
    bgSetter->remove();
    selectionSetter->remove();
    fontSetter->remove();
}

std::string QEVStringList::getBackground() const { return getStyle().background ? bgSetter->toString() : ""; }

std::string QEVStringList::getSelectionDrawable() const {
    return getStyle().selection ? selectionSetter->toString() : "";
}

void QEVStringList::setBackground(const std::string& name) {
    if (pointSetter(*bgSetter, name)) applyBackground();
}

void QEVStringList::setSelectionDrawable(const std::string& name) {
    if (pointSetter(*selectionSetter, name)) applySelection();
}

void QEVStringList::applyBackground() {
    ListStyle style = getStyle();
    style.background = bgSetter->get();
    setStyle(style);
}

void QEVStringList::applySelection() {
    ListStyle style = getStyle();
    style.selection = selectionSetter->get();
    // Remembering the installed drawable lets ownSelection change it directly, without making a
    // copy.
    installedSelection = style.selection;
    // The earlier private copy is about to leave the style, so it is no longer kept.
    selectionCopy.reset();
    setStyle(style);
}

std::string QEVStringList::getFont() const { return widgetFontName(getStyle().font, *fontSetter, skin.get()); }

void QEVStringList::setFont(const std::string& name) {
    if (name.empty()) return;
    fontSetter->setResource(name);
    // The font is applied whether or not the setter finds it; the check that follows only decides
    // on the log message.
    applyFont();
    if (!fontSetter->get()) gdx::Log::error(TAG, "No font " + name + " in the scene; using the default font");
}

void QEVStringList::applyFont() {
    ListStyle style = getStyle();
    // The present font is passed along with the setter when the font to use is worked out.
    style.font = resolvedWidgetFont(*fontSetter, style.font);
    setStyle(style);
}

std::string QEVStringList::getFontColorSelected() const { return hexOf(getStyle().fontColorSelected); }

std::string QEVStringList::getFontColorUnselected() const { return hexOf(getStyle().fontColorUnselected); }

// Empty text is skipped silently and unreadable text is logged; in both cases the present colour
// stays.
void QEVStringList::setFontColorSelected(const std::string& hex) {
    if (hex.empty()) return;
    const std::optional<gdx::Color> color = readWidgetColor(hex);
    if (!color) {
        gdx::Log::error(TAG, "Not a colour: " + hex);
        return;
    }
    ListStyle style = getStyle();
    style.fontColorSelected = *color;
    setStyle(style);
}

void QEVStringList::setFontColorUnselected(const std::string& hex) {
    if (hex.empty()) return;
    const std::optional<gdx::Color> color = readWidgetColor(hex);
    if (!color) {
        gdx::Log::error(TAG, "Not a colour: " + hex);
        return;
    }
    ListStyle style = getStyle();
    style.fontColorUnselected = *color;
    setStyle(style);
}

// Only the first item is reported, or an empty string for an empty list.
std::string QEVStringList::getItemAsString() const { return getItems().empty() ? std::string() : getItems().front(); }

// The whole list is replaced by this one item. For a list of a, b and c, writing back the "a" that
// getItemAsString returned leaves only a, and an empty string gives one empty item, not an empty
// list.
void QEVStringList::setItemAsString(const std::string& item) { setItems({item}); }

// Returns a selection drawable that this list may change, or null if it has none or cannot copy
// it. Setting the left width and then the top height on a skin's selection copies it once: the
// second call finds selectionCopy in the style and returns it.
gdx::Drawable* QEVStringList::ownSelection() {
    const std::shared_ptr<gdx::Drawable>& selection = getStyle().selection;
    if (!selection) return nullptr;
    if (selection == installedSelection || selection == selectionCopy) return selection.get();
    // The skin's drawable is shared by every list of the skin: change a copy of it.
    std::shared_ptr<gdx::Drawable> copy;
    // The name must lead back to this very drawable in the skin. Otherwise newDrawable would copy
    // a different picture that merely has the same name.
    if (skin && !selection->getName().empty() && skin->findDrawable(selection->getName()) == selection)
        copy = skin->newDrawable(selection->getName());
    if (!copy) {
        gdx::Log::error(TAG, "Cannot copy the selection drawable " + selection->toString() + "; its paddings stay");
        return nullptr;
    }
    // The copy is remembered so that the next call recognises it and does not copy again.
    selectionCopy = copy;
    ListStyle style = getStyle();
    style.selection = copy;
    setStyle(style);
    return copy.get();
}

// A style without a selection reports a padding of 0, as do the two getters below.
float QEVStringList::getSelectionLeftWidth() const {
    return getStyle().selection ? getStyle().selection->getLeftWidth() : 0;
}
float QEVStringList::getSelectionBottomHeight() const {
    return getStyle().selection ? getStyle().selection->getBottomHeight() : 0;
}
float QEVStringList::getSelectionTopHeight() const {
    return getStyle().selection ? getStyle().selection->getTopHeight() : 0;
}

void QEVStringList::setSelectionLeftWidth(float value) {
    // On null nothing is changed; ownSelection has already logged a failed copy.
    if (gdx::Drawable* selection = ownSelection()) {
        selection->setLeftWidth(value);
        // The drawable was changed in place, so the style still points to the same object. Setting
        // the style again makes the list work out its layout with the new padding.
        ListStyle style = getStyle();
        setStyle(style);
    }
}

void QEVStringList::setSelectionBottomHeight(float value) {
    if (gdx::Drawable* selection = ownSelection()) {
        selection->setBottomHeight(value);
        ListStyle style = getStyle();
        setStyle(style);
    }
}

// Top and bottom paddings both add to the height of a row: 3 above and 2 below make each row 5
// taller than the text needs.
void QEVStringList::setSelectionTopHeight(float value) {
    if (gdx::Drawable* selection = ownSelection()) {
        selection->setTopHeight(value);
        ListStyle style = getStyle();
        setStyle(style);
    }
}

void QEVStringList::draw(gdx::Batch& batch, float parentAlpha) {
    // The edit layer goes first so that the list's background and items cover it.
    editLayer->draw(batch, parentAlpha);
    gdx::List::draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
