#pragma once

#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/utils/Layout.hpp"

namespace gdx {

// A group that takes part in layout (see Widget): it lays out its children in layout(), and adding
// or removing a child invalidates it and its ascendants. Sizes default to 0 (no maximum).
class WidgetGroup : public Group, public Layout {
public:
    WidgetGroup() = default;

    float getMinWidth() override { return getPrefWidth(); }
    float getMinHeight() override { return getPrefHeight(); }
    float getPrefWidth() override { return 0; }
    float getPrefHeight() override { return 0; }
    float getMaxWidth() override { return 0; }
    float getMaxHeight() override { return 0; }

    void layout() override {}
    void invalidate() override { needsLayout_ = true; }
    void invalidateHierarchy() override;
    void validate() override;
    void pack() override;
    void setFillParent(bool fillParent) override { fillParent_ = fillParent; }
    bool getFillParent() const { return fillParent_; }
    // Also switches the layouts of all descendants.
    void setLayoutEnabled(bool enabled) override;
    bool isLayoutEnabled() const { return layoutEnabled_; }
    bool needsLayout() const { return needsLayout_; }

    // Lays out when invalid, then draws like a group.
    void draw(Batch& batch, float parentAlpha) override;

protected:
    void sizeChanged() override { invalidate(); }
    void childrenChanged() override { invalidateHierarchy(); }

private:
    bool needsLayout_ = true;
    bool fillParent_ = false;
    bool layoutEnabled_ = true;
};

}  // namespace gdx
