#include <gtest/gtest.h>

#include "SpriteGlCanvas.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/utils/viewport/FitViewport.hpp"
#include "gdx/utils/viewport/StretchViewport.hpp"

using namespace gdx;

namespace {
class ViewportGl : public SpriteGlCanvas {};
}  // namespace

TEST_F(ViewportGl, FitViewportLetterboxesTheWorld) {
    // 1920 x 1200 in a 200 x 100 window: 160 x 100 pixels, bars of 20 at the left and right.
    FitViewport viewport(1920, 1200);
    viewport.update(W, H, true);
    EXPECT_EQ(viewport.getScreenX(), 20);
    EXPECT_EQ(viewport.getScreenWidth(), 160);
    TextureRegion white(solid(WHITE));
    TextureRegion red(solid(RED));
    batch_->setProjectionMatrix(viewport.getCamera().combined);
    batch_->begin();
    batch_->draw(white, 0, 0, 1920, 1200);
    batch_->draw(red, 960 - 60, 600 - 60, 120, 120);  // a 10-pixel square at the world's centre
    batch_->draw(red, 0, 0, 120, 120);                // and one at its bottom left corner
    batch_->end();
    EXPECT_TRUE(near(px(10, 50), BLACK));
    EXPECT_TRUE(near(px(190, 50), BLACK));
    EXPECT_TRUE(near(px(22, 95), WHITE));
    EXPECT_TRUE(near(px(177, 2), WHITE));
    EXPECT_TRUE(near(px(100, 50), RED));
    EXPECT_TRUE(near(px(23, 3), RED));
    // A click on the centre pixel maps back to the world's centre.
    Vector2 world = viewport.unproject({100, 50});
    EXPECT_NEAR(world.x, 960, 1);
    EXPECT_NEAR(world.y, 600, 1);
}

TEST_F(ViewportGl, StretchViewportFillsTheWindow) {
    StretchViewport viewport(1920, 1200);
    viewport.update(W, H, true);
    TextureRegion white(solid(WHITE));
    batch_->setProjectionMatrix(viewport.getCamera().combined);
    batch_->begin();
    batch_->draw(white, 0, 0, 1920, 1200);
    batch_->end();
    EXPECT_TRUE(near(px(1, 50), WHITE));
    EXPECT_TRUE(near(px(198, 98), WHITE));
}
