/*
 * Defers a widget's layout: invalidateHierarchy only flags the widget and the layouts above it,
 * and validate, reached from draw or pack, does the sizing and laying out.
 */
#include "gdx/scenes/scene2d/ui/Widget.hpp"

#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"

namespace gdx {

bool fillParentSize(const Actor& actor, float& width, float& height) {
    Group* parent = actor.getParent();
    if (parent == nullptr) return false;
    Stage* stage = actor.getStage();
    if (stage != nullptr && parent == stage->getRoot()) {
        width = stage->getWidth();
        height = stage->getHeight();
    } else {
        width = parent->getWidth();
        height = parent->getHeight();
    }
    return true;
}

void invalidateParentHierarchy(Actor& actor) {
    // The climb ends at a missing parent or at one that is not a Layout, such as a plain Group.
    if (auto* layout = dynamic_cast<Layout*>(actor.getParent())) layout->invalidateHierarchy();
}

void Widget::invalidateHierarchy() {
    if (!layoutEnabled_) return;
    invalidate();
    invalidateParentHierarchy(*this);
}

void Widget::validate() {
    if (!layoutEnabled_) return;
    if (fillParent_) {
        float w = 0, h = 0;
        if (fillParentSize(*this, w, h) && (getWidth() != w || getHeight() != h)) {
            setSize(w, h);
            invalidate();
        }
    }
    // A layout that invalidates itself again gets a few more passes, never an endless loop.
    for (int pass = 0; pass < 5 && needsLayout_; pass++) {
        // Cleared before layout() so that an invalidate made during it survives and causes another
        // pass.
        needsLayout_ = false;
        layout();
    }
}

void Widget::pack() {
    setSize(getPrefWidth(), getPrefHeight());
    validate();
}

void Widget::setLayoutEnabled(bool enabled) {
    // Set before the call below, since invalidateHierarchy returns early while layout is disabled.
    layoutEnabled_ = enabled;
    if (enabled) invalidateHierarchy();
}

void Widget::draw(Batch& /*batch*/, float /*parentAlpha*/) { validate(); }

}  // namespace gdx
