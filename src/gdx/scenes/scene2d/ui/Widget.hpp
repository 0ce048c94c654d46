#pragma once

#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/utils/Layout.hpp"

namespace gdx {

// An actor that takes part in layout: it reports minimum, preferred and maximum sizes and lays
// itself out (once, when invalid) before it is drawn. Subclasses override layout() and the size
// getters; the minimum size is the preferred size unless a subclass says otherwise, a maximum of
// 0 means unlimited. Changing the size invalidates the layout.
class Widget : public Actor, public Layout {
public:
    Widget() = default;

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
    void setLayoutEnabled(bool enabled) override;
    bool isLayoutEnabled() const { return layoutEnabled_; }
    bool needsLayout() const { return needsLayout_; }

    // Lays out when invalid; subclasses call the base first.
    void draw(Batch& batch, float parentAlpha) override;

protected:
    void sizeChanged() override { invalidate(); }

private:
    bool needsLayout_ = true;
    bool fillParent_ = false;
    bool layoutEnabled_ = true;
};

// Shared by Widget and WidgetGroup: the size a widget that fills its parent takes.
bool fillParentSize(const Actor& actor, float& width, float& height);
// Calls invalidateHierarchy on the parent when it is a layout.
void invalidateParentHierarchy(Actor& actor);

}  // namespace gdx
