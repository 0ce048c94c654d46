#pragma once

namespace gdx {

// What layout widgets share: minimum, preferred and maximum sizes (a maximum of 0 means none), a
// layout that is redone only when invalid, and filling the parent.
//  - invalidate(): this widget must lay out again before it is next drawn;
//  - invalidateHierarchy(): also every ascendant (the sizes it reports have changed);
//  - validate(): lays out now when invalid (sized to the parent first when filling it);
//  - pack(): sizes the widget to its preferred size and lays it out.
class Layout {
public:
    virtual ~Layout() = default;

    virtual void layout() = 0;
    virtual void invalidate() = 0;
    virtual void invalidateHierarchy() = 0;
    virtual void validate() = 0;
    virtual void pack() = 0;
    virtual void setFillParent(bool fillParent) = 0;
    // Off: invalidateHierarchy stops here and validate does nothing (the size is set by hand).
    virtual void setLayoutEnabled(bool enabled) = 0;

    virtual float getMinWidth() = 0;
    virtual float getMinHeight() = 0;
    virtual float getPrefWidth() = 0;
    virtual float getPrefHeight() = 0;
    virtual float getMaxWidth() = 0;
    virtual float getMaxHeight() = 0;
};

}  // namespace gdx
