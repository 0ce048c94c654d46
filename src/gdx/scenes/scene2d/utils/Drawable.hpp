#pragma once

#include <string>

namespace gdx {

class Batch;

// Something that draws itself into a rectangle: a picture, a nine-patch, nothing at all. It has a
// minimum size and four paddings (the room its content leaves at each side, which widgets use to
// inset their contents). Drawables are shared (std::shared_ptr) between styles and widgets.
class Drawable {
public:
    virtual ~Drawable() = default;

    virtual void draw(Batch& batch, float x, float y, float width, float height) = 0;

    virtual float getLeftWidth() const = 0;
    virtual void setLeftWidth(float leftWidth) = 0;
    virtual float getRightWidth() const = 0;
    virtual void setRightWidth(float rightWidth) = 0;
    virtual float getTopHeight() const = 0;
    virtual void setTopHeight(float topHeight) = 0;
    virtual float getBottomHeight() const = 0;
    virtual void setBottomHeight(float bottomHeight) = 0;
    virtual float getMinWidth() const = 0;
    virtual void setMinWidth(float minWidth) = 0;
    virtual float getMinHeight() const = 0;
    virtual void setMinHeight(float minHeight) = 0;

    // The name a skin gave it ("button-up", "dialogDim (white, 00000073)"); empty when unnamed.
    virtual const std::string& getName() const = 0;
    virtual void setName(std::string name) = 0;
    // The name, or the kind of drawable when it has none.
    virtual std::string toString() const = 0;
};

}  // namespace gdx
