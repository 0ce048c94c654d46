/*
 * Gives a group the same deferred layout as a widget, except that a disabled group still marks
 * itself and its parents invalid; draw validates before handing over to Group::draw, so drawing
 * follows the new layout.
 */
#include "gdx/scenes/scene2d/ui/WidgetGroup.hpp"

#include "gdx/scenes/scene2d/ui/Widget.hpp"

namespace gdx {

void WidgetGroup::invalidateHierarchy() {
    invalidate();
    invalidateParentHierarchy(*this);
}

void WidgetGroup::validate() {
    if (!layoutEnabled_) return;
    if (fillParent_) {
        float w = 0, h = 0;
        if (fillParentSize(*this, w, h) && (getWidth() != w || getHeight() != h)) {
            setSize(w, h);
            invalidate();
        }
    }
    // After five passes a layout() that keeps invalidating itself leaves the flag set for the next
    // validate.
    for (int pass = 0; pass < 5 && needsLayout_; pass++) {
        needsLayout_ = false;
        layout();
    }
}

void WidgetGroup::pack() {
    setSize(getPrefWidth(), getPrefHeight());
    validate();
    // A layout may change the preferred size (wrapped text); one more pass settles it.
    if (needsLayout_) {
        setSize(getPrefWidth(), getPrefHeight());
        validate();
    }
}

static void setLayoutEnabledDeep(Group& group, bool enabled) {
    for (const auto& child : group.getChildren()) {
        // A nested WidgetGroup passes the switch on to its own descendants, so only plain groups
        // need walking through here.
        if (auto* layout = dynamic_cast<Layout*>(child.get()))
            layout->setLayoutEnabled(enabled);
        else if (auto* g = dynamic_cast<Group*>(child.get()))
            setLayoutEnabledDeep(*g, enabled);
    }
}

void WidgetGroup::setLayoutEnabled(bool enabled) {
    layoutEnabled_ = enabled;
    setLayoutEnabledDeep(*this, enabled);
    if (enabled) invalidateHierarchy();
}

void WidgetGroup::draw(Batch& batch, float parentAlpha) {
    validate();
    Group::draw(batch, parentAlpha);
}

}  // namespace gdx
