/*
 * Runs a scroll pane that holds one content actor and whose style pictures can be exchanged by
 * name. The four ways of adding an actor all lead to replaceContent, which hands the earlier
 * content to the pane's parent before it installs the new one. For a picture, pointSetter aims a
 * setter at an atlas region, and the matching apply method copies the current style, changes its
 * slot and sets the style again. Each setter's callback runs that same apply method.
 */
#include "KORVEL2/actors/widgets/QEVScrollPane.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayerGroup.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

namespace KORVEL2::actors::widgets {

namespace {
constexpr const char* TAG = "QEVScrollPane";
}

// The private constructor does the building from the skin found here. It is not given the skin's
// name, so both names are stored afterwards, ready for cloneWidget.
QEVScrollPane::QEVScrollPane(const std::string& skinName_, const std::string& styleName_)
    : QEVScrollPane(patterns::Locator::getSkin(skinName_), styleName_) {
    // This tests the member, which the delegated constructor has already filled. An unknown skin
    // is only logged, and the pane exists all the same.
    if (!skin) gdx::Log::error(TAG, "No skin registered as \"" + skinName_ + "\"");
    skinName = skinName_;
    styleName = styleName_;
}

// The base class is initialised before the members, so skin_ is still filled when the style is
// copied; the move into the member empties it only afterwards.
QEVScrollPane::QEVScrollPane(std::shared_ptr<gdx::Skin> skin_, const std::string& styleName_)
    : gdx::ScrollPane(nullptr, copySkinStyle<ScrollPaneStyle>(skin_.get(), styleName_, TAG, false)),
      skin(std::move(skin_)) {
    setName("");
    // The edit layer takes the default skin, not the skin this pane was given.
    editLayer = editors::layers::QEVWidgetEditLayerGroup::create(this, patterns::Locator::getDefaultSkin().get());
    editLayer->setVisible(true);
    // This callback and the three below hold a plain pointer to the pane and do not keep it alive.
    bgCornerSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyCorner(); }));
    bgBackgroundSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyBackground(); }));
    bgScrollBarSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyScrollBar(); }));
    bgScrollKnobSetter = std::make_unique<resources::DrawableSetter>(
        tarvox::extra::SimpleCallback::of([this] { applyScrollKnob(); }));
    setOverscroll(false, false);
    setFlickScroll(false);
    setFadeScrollBars(false);
    setVariableSizeKnobs(false);
}

QEVScrollPane::~QEVScrollPane() = default;

void QEVScrollPane::registerKind() {
    types::registerWidgetClass<QEVScrollPane>(types::WidgetType::SCROLLPANE(),
                                              &types::PropertyTable<QEVScrollPane>::scrollPane);
}

std::shared_ptr<editors::layers::QEVWidgetEditLayer> QEVScrollPane::getEditLayer() const { return editLayer; }

void QEVScrollPane::autosize() {
    const std::vector<std::shared_ptr<gdx::Actor>> children = getChildren();
    if (children.empty()) {
        setSize(200, 200);
        return;
    }
    // The bounds start inverted so that the first child replaces all four. The upper ones need
    // lowest(), because min() is the smallest positive float and would be wrong for children at
    // negative coordinates.
    float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();
    for (const auto& child : children) {
        minX = std::min(minX, child->getX());
        minY = std::min(minY, child->getY());
        maxX = std::max(maxX, child->getX() + child->getWidth());
        maxY = std::max(maxY, child->getY() + child->getHeight());
    }
    // Children covering x 10 to 110 and y 20 to 70 give a size of 100 by 50. They then move by -10
    // and -20, and the pane by 10 and 20, so the two shifts cancel out in the parent's
    // coordinates.
    setSize(maxX - minX, maxY - minY);
    for (const auto& child : children) child->moveBy(-minX, -minY);
    moveBy(minX, minY);
}

std::shared_ptr<gdx::Actor> QEVScrollPane::cloneWidget(gdx::Group& parent) {
    auto copy = std::make_shared<QEVScrollPane>(skinName, styleName);
    const std::vector<std::shared_ptr<gdx::Actor>> children = getChildren();
    // The content is cloned with the new pane as its parent. Children that are not
    // QEVDisposableActor are left out of the copy.
    for (const auto& child : children)
        if (auto* widget = dynamic_cast<QEVDisposableActor*>(child.get())) widget->cloneWidget(*copy);
    return finishClone(*this, copy, parent);
}

void QEVScrollPane::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVScrollPane::dispose() {
    bgCornerSetter->remove();
    bgBackgroundSetter->remove();
    bgScrollBarSetter->remove();
    bgScrollKnobSetter->remove();
}

void QEVScrollPane::replaceContent(std::shared_ptr<gdx::Actor> actor) {
    // Adding null keeps the present content.
    if (!actor) return;
    // This shared pointer keeps the earlier content alive between leaving the pane and joining the
    // parent. Without a parent, the content lives on only if something else holds it.
    std::shared_ptr<gdx::Actor> previous = getActorPtr();
    // Adding the present content again must not push it out to the parent, so that case goes
    // straight to setActor.
    if (previous && previous != actor) {
        setActor(nullptr);
        if (gdx::Group* parent = getParent())
            parent->addActor(previous);
        else
            gdx::Log::info(TAG, "The scroll pane has no parent yet: its earlier content " + previous->toString() +
                                    " is taken out of it");
    }
    setActor(std::move(actor));
}

void QEVScrollPane::releaseCurrentWidget() {
    std::shared_ptr<gdx::Actor> previous = getActorPtr();
    if (!previous) return;
    setActor(nullptr);
    if (gdx::Group* parent = getParent()) parent->addActor(previous);
}

void QEVScrollPane::addActor(std::shared_ptr<gdx::Actor> actor) { replaceContent(std::move(actor)); }

void QEVScrollPane::addActorAt(int, std::shared_ptr<gdx::Actor> actor) { replaceContent(std::move(actor)); }

void QEVScrollPane::addActorBefore(const gdx::Actor*, std::shared_ptr<gdx::Actor> actor) {
    replaceContent(std::move(actor));
}

void QEVScrollPane::addActorAfter(const gdx::Actor*, std::shared_ptr<gdx::Actor> actor) {
    replaceContent(std::move(actor));
}

// The style decides whether there is a name to report, but the text comes from the setter. A
// corner that came with the skin's style therefore does not report its own drawable name. The
// three getters below work the same way.
std::string QEVScrollPane::getCorner() const { return getStyle().corner ? bgCornerSetter->toString() : ""; }
std::string QEVScrollPane::getBackground() const {
    return getStyle().background ? bgBackgroundSetter->toString() : "";
}
// The horizontal slot answers for both bars, since applyScrollBar fills the two together.
std::string QEVScrollPane::getScrollBar() const { return getStyle().hScroll ? bgScrollBarSetter->toString() : ""; }
std::string QEVScrollPane::getScrollKnob() const {
    return getStyle().hScrollKnob ? bgScrollKnobSetter->toString() : "";
}

namespace {
// Returns true only once the setter has been aimed at a new region, so the callers leave the style
// untouched for an empty or refused name. "ui/corner" gives atlas "ui" and region "corner".
bool pointSetter(resources::DrawableSetter& setter, const std::string& name) {
    if (name.empty()) return false;
    std::string atlas, region;
    if (!splitWidgetDrawable(TAG, name, atlas, region)) return false;
    setter.setResource(atlas, region);
    return true;
}
}  // namespace

void QEVScrollPane::setCorner(const std::string& name) {
    if (pointSetter(*bgCornerSetter, name)) applyCorner();
}
void QEVScrollPane::setBackground(const std::string& name) {
    if (pointSetter(*bgBackgroundSetter, name)) applyBackground();
}
void QEVScrollPane::setScrollBar(const std::string& name) {
    if (pointSetter(*bgScrollBarSetter, name)) applyScrollBar();
}
void QEVScrollPane::setScrollKnob(const std::string& name) {
    if (pointSetter(*bgScrollKnobSetter, name)) applyScrollKnob();
}

void QEVScrollPane::applyCorner() {
    // Changing a copy and setting it whole keeps the other slots as they are.
    ScrollPaneStyle style = getStyle();
    // If the setter has no drawable, the slot becomes null and getCorner returns an empty string.
    style.corner = bgCornerSetter->get();
    setStyle(style);
}

void QEVScrollPane::applyBackground() {
    ScrollPaneStyle style = getStyle();
    style.background = bgBackgroundSetter->get();
    setStyle(style);
}

void QEVScrollPane::applyScrollBar() {
    ScrollPaneStyle style = getStyle();
    // Both bars share one drawable object, so changing its minimum size or paddings affects both.
    std::shared_ptr<gdx::Drawable> drawable = bgScrollBarSetter->get();
    style.hScroll = drawable;
    style.vScroll = drawable;
    setStyle(style);
}

void QEVScrollPane::applyScrollKnob() {
    ScrollPaneStyle style = getStyle();
    // The two knobs share one object in the same way.
    std::shared_ptr<gdx::Drawable> drawable = bgScrollKnobSetter->get();
    style.hScrollKnob = drawable;
    style.vScrollKnob = drawable;
    setStyle(style);
}

void QEVScrollPane::setHorizontalScroll(bool scroll) {
    // The member holds the opposite of the argument. Both directions are passed on together:
    // turning horizontal scrolling off while vertical is on passes true and false. The layout is
    // then invalidated because the room for the content may change.
    disabledX = !scroll;
    setScrollingDisabled(disabledX, disabledY);
    invalidate();
}

void QEVScrollPane::setVerticalScroll(bool scroll) {
    disabledY = !scroll;
    setScrollingDisabled(disabledX, disabledY);
    invalidate();
}

void QEVScrollPane::draw(gdx::Batch& batch, float parentAlpha) {
    // Drawn first, the edit layer lies beneath the pane and its content.
    editLayer->draw(batch, parentAlpha);
    gdx::ScrollPane::draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
