#pragma once

// Shared pieces of the headless widget tests: fonts with known metrics, drawables with chosen
// sizes and paddings, and styles built from them.

#include <memory>
#include <string>
#include <vector>

#include "FontTestSupport.hpp"
#include "SceneTestSupport.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/utils/BaseDrawable.hpp"

namespace widgettest {

// A drawable with a minimum size and paddings that records where it was drawn.
class BoxDrawable : public gdx::BaseDrawable {
public:
    struct Draw {
        float x, y, width, height;
    };
    BoxDrawable(float minWidth, float minHeight, float left = 0, float right = 0, float top = 0, float bottom = 0) {
        setMinSize(minWidth, minHeight);
        setLeftWidth(left);
        setRightWidth(right);
        setTopHeight(top);
        setBottomHeight(bottom);
    }
    void draw(gdx::Batch&, float x, float y, float width, float height) override { draws.push_back({x, y, width, height}); }
    std::vector<Draw> draws;
};

inline std::shared_ptr<BoxDrawable> box(float w, float h, float l = 0, float r = 0, float t = 0, float b = 0) {
    return std::make_shared<BoxDrawable>(w, h, l, r, t, b);
}

// The tiny test font (see FontTestSupport.hpp): "A" 6 wide advancing 7, "B" 5 wide advancing 6,
// capitals 7 high, lines 10 apart, descent 2.
inline std::shared_ptr<gdx::BitmapFont> tinyFont() { return std::shared_ptr<gdx::BitmapFont>(loadTinyFont()); }

// The built-in pixel font: every ASCII character advances the same width.
inline std::shared_ptr<gdx::BitmapFont> monoFont() { return std::shared_ptr<gdx::BitmapFont>(gdx::BitmapFont::createDefault()); }

}  // namespace widgettest
