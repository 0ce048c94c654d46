/*
 * Holds child widgets and handles them as one: it shrinks or grows to fit them, clones them along
 * with itself and draws them over its edit layer. Cloning goes down the tree, because a child that
 * is itself a group clones its own children through the same virtual call.
 */
#include "KORVEL2/actors/widgets/QEVGroup.hpp"

#include <algorithm>
#include <limits>

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayerGroup.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"

namespace KORVEL2::actors::widgets {

QEVGroup::QEVGroup() {
    editLayer = editors::layers::QEVWidgetEditLayerGroup::create(this, patterns::Locator::getDefaultSkin().get());
    editLayer->setVisible(true);
}

QEVGroup::~QEVGroup() = default;

void QEVGroup::registerKind() {
    types::registerWidgetClass<QEVGroup>(types::WidgetType::GROUP(), &types::PropertyTable<QEVGroup>::group);
}

// Defined here because turning the pointer into one to the base layer needs the full class, which
// the header only declares.
std::shared_ptr<editors::layers::QEVWidgetEditLayer> QEVGroup::getEditLayer() const { return editLayer; }

void QEVGroup::autosize() {
    const auto& children = getChildren();
    if (children.empty()) {
        setSize(200, 200);
        return;
    }
    float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
    // The start value must be lowest(), since min() is the smallest positive float and would win
    // over children lying wholly at negative coordinates.
    float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();
    for (const auto& child : children) {
        minX = std::min(minX, child->getX());
        minY = std::min(minY, child->getY());
        maxX = std::max(maxX, child->getX() + child->getWidth());
        maxY = std::max(maxY, child->getY() + child->getHeight());
    }
    setSize(maxX - minX, maxY - minY);
    // Children at x 20 (30 wide) and x 60 (40 wide) give a width of 100 - 20 = 80. They move to 0
    // and 40 while the group moves by 20, so the two shifts cancel out as long as the group is
    // neither scaled nor rotated.
    for (const auto& child : children) child->moveBy(-minX, -minY);
    moveBy(minX, minY);
}

std::shared_ptr<QEVGroup> QEVGroup::newInstance() const { return std::make_shared<QEVGroup>(); }

std::shared_ptr<gdx::Actor> QEVGroup::cloneWidget(gdx::Group& parent) {
    std::shared_ptr<QEVGroup> copy = newInstance();
    // Children may change while they are cloned into the copy; walk the list as it was.
    const std::vector<std::shared_ptr<gdx::Actor>> children = getChildren();
    // Children that are not toolkit widgets fail the cast and are left out of the copy.
    for (const auto& child : children)
        if (auto* widget = dynamic_cast<QEVDisposableActor*>(child.get())) widget->cloneWidget(*copy);
    return finishClone(*this, copy, parent);
}

void QEVGroup::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVGroup::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    gdx::Group::draw(batch, parentAlpha);
}

}  // namespace KORVEL2::actors::widgets
