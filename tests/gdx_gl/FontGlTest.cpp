#include <gtest/gtest.h>

#include "SpriteGlCanvas.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"

using namespace gdx;

namespace {
class FontGl : public SpriteGlCanvas {};
}  // namespace

TEST_F(FontGl, DefaultFontDrawsItsLetters) {
    auto font = BitmapFont::createDefault();
    ASSERT_NE(font, nullptr);
    batch_->begin();
    // "H" with its capitals' top at y = 80: 10 wide, 14 high (y 66 to 80); posts 2 wide at x 10
    // and 18, crossbar at rows 6 and 7 from the top (y 72 and 73).
    GlyphLayout layout = font->draw(*batch_, "H", 10, 80);
    batch_->end();
    EXPECT_FLOAT_EQ(layout.width, 10);
    EXPECT_TRUE(near(px(11, 70), WHITE));
    EXPECT_TRUE(near(px(19, 70), WHITE));
    EXPECT_TRUE(near(px(15, 72), WHITE));
    EXPECT_TRUE(near(px(15, 77), BLACK));
    EXPECT_TRUE(near(px(15, 67), BLACK));
    EXPECT_TRUE(near(px(11, 82), BLACK));
    EXPECT_TRUE(near(px(11, 64), BLACK));
}

TEST_F(FontGl, MarkupColoursAndFontColourReachThePixels) {
    auto font = BitmapFont::createDefault();
    ASSERT_NE(font, nullptr);
    font->getData().markupEnabled = true;
    font->setColor(0, 0, 1, 1);
    batch_->begin();
    font->draw(*batch_, "I[RED]I[]I[[", 10, 80);
    batch_->end();
    // "I" has a full-height stem in its middle column (x + 4 .. x + 5); letters 12 apart.
    EXPECT_TRUE(near(px(15, 72), BLUE));
    EXPECT_TRUE(near(px(27, 72), RED));
    EXPECT_TRUE(near(px(39, 72), BLUE));
    // "[[" draws one bracket: its upright at x + 2 .. x + 3 of the fourth cell.
    EXPECT_TRUE(near(px(49, 72), BLUE));
    EXPECT_TRUE(near(px(60 + 3, 72), BLACK));
}
