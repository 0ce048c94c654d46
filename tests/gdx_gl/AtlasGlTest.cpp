#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SpriteGlCanvas.hpp"
#include "gdx/graphics/g2d/NinePatch.hpp"
#include "gdx/graphics/g2d/Sprite.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"

using namespace gdx;

namespace {

// A 32 x 16 page: "flag" at (0, 0), 8 x 8, green left half and blue right half; "turned" at
// (8, 0), an 8 wide 4 high picture (red top row, green below) stored turned a quarter
// counter-clockwise (4 wide, 8 high); "frame" at (16, 0), 9 x 9 with a red 3-pixel border round a
// white centre, splits 3.
std::string writeAtlas() {
    const std::string dir = std::string(GLIMMER_BINARY_DIR) + "/g2d-gl-atlas";
    std::filesystem::create_directories(dir);
    Pixmap page(32, 16);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) page.setPixel(x, y, x < 4 ? 0x00ff00ffu : 0x0000ffffu);
    // Upright picture (8 x 4): row 0 red, rows 1-3 green. Turned counter-clockwise, picture pixel
    // (px, py) lands at page (8 + py, 7 - px).
    for (int py = 0; py < 4; ++py)
        for (int pxl = 0; pxl < 8; ++pxl) page.setPixel(8 + py, 7 - pxl, py == 0 ? 0xff0000ffu : 0x00ff00ffu);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const bool border = x < 3 || x >= 6 || y < 3 || y >= 6;
            page.setPixel(16 + x, y, border ? 0xff0000ffu : 0xffffffffu);
        }
    EXPECT_TRUE(page.writePng(dir + "/page.png"));
    std::ofstream atlas(dir + "/test.atlas");
    atlas << "page.png\nsize: 32, 16\nfilter: Nearest, Nearest\nrepeat: none\n"
             "flag\n  bounds: 0, 0, 8, 8\n"
             "turned\n  rotate: 90\n  bounds: 8, 0, 8, 4\n"
             "frame\n  bounds: 16, 0, 9, 9\n  split: 3, 3, 3, 3\n";
    return dir + "/test.atlas";
}

class AtlasGl : public SpriteGlCanvas {};

}  // namespace

TEST_F(AtlasGl, RegionsSpritesAndNinePatchesLandWhereDrawn) {
    std::string error;
    auto atlas = TextureAtlas::load(writeAtlas(), &error);
    ASSERT_NE(atlas, nullptr) << error;
    const AtlasRegion* flag = atlas->findRegion("flag");
    ASSERT_NE(flag, nullptr);
    auto turned = atlas->createSprite("turned");
    ASSERT_NE(turned, nullptr);
    auto frame = atlas->createNinePatch("frame");
    ASSERT_NE(frame, nullptr);

    turned->setBounds(80, 10, 32, 16);
    batch_->begin();
    batch_->draw(*flag, 10, 10, 32, 32);
    turned->draw(*batch_);
    frame->draw(*batch_, 120, 10, 60, 60);
    batch_->end();

    EXPECT_TRUE(near(px(18, 26), GREEN));
    EXPECT_TRUE(near(px(34, 26), BLUE));
    EXPECT_TRUE(near(px(50, 26), BLACK));
    // The sprite shows the picture upright: its top quarter red, the rest green.
    EXPECT_TRUE(near(px(96, 24), RED));
    EXPECT_TRUE(near(px(96, 14), GREEN));
    EXPECT_TRUE(near(px(82, 24), RED));
    // The nine-patch keeps its 3-pixel border at any size; the centre stretches.
    EXPECT_TRUE(near(px(121, 40), RED));
    EXPECT_TRUE(near(px(150, 68), RED));
    EXPECT_TRUE(near(px(150, 40), WHITE));
    EXPECT_TRUE(near(px(124, 40), WHITE));
    EXPECT_TRUE(near(px(185, 40), BLACK));
}
