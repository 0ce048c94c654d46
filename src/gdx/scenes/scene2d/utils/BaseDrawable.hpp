#pragma once

#include <string>

#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

// A drawable that draws nothing: it only carries the name, paddings and minimum size (all 0 at
// first). The other drawables build on it.
class BaseDrawable : public virtual Drawable {
public:
    BaseDrawable() = default;
    BaseDrawable(const BaseDrawable&) = default;
    BaseDrawable& operator=(const BaseDrawable&) = default;
    // Copies the paddings, minimum size and name of any drawable.
    explicit BaseDrawable(const Drawable& other);

    void draw(Batch& /*batch*/, float /*x*/, float /*y*/, float /*width*/, float /*height*/) override {}

    float getLeftWidth() const override { return leftWidth_; }
    void setLeftWidth(float v) override { leftWidth_ = v; }
    float getRightWidth() const override { return rightWidth_; }
    void setRightWidth(float v) override { rightWidth_ = v; }
    float getTopHeight() const override { return topHeight_; }
    void setTopHeight(float v) override { topHeight_ = v; }
    float getBottomHeight() const override { return bottomHeight_; }
    void setBottomHeight(float v) override { bottomHeight_ = v; }
    float getMinWidth() const override { return minWidth_; }
    void setMinWidth(float v) override { minWidth_ = v; }
    float getMinHeight() const override { return minHeight_; }
    void setMinHeight(float v) override { minHeight_ = v; }
    void setMinSize(float w, float h) {
        minWidth_ = w;
        minHeight_ = h;
    }
    void setPadding(float top, float left, float bottom, float right) {
        topHeight_ = top;
        leftWidth_ = left;
        bottomHeight_ = bottom;
        rightWidth_ = right;
    }

    const std::string& getName() const override { return name_; }
    void setName(std::string name) override { name_ = std::move(name); }
    std::string toString() const override { return name_.empty() ? kindName() : name_; }

protected:
    virtual std::string kindName() const { return "BaseDrawable"; }

private:
    std::string name_;
    float leftWidth_ = 0, rightWidth_ = 0, topHeight_ = 0, bottomHeight_ = 0;
    float minWidth_ = 0, minHeight_ = 0;
};

}  // namespace gdx
