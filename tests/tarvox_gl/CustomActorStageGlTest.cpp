/*
 * Draws a typed label, a shader-filled bar, a state animation and a partly filled image in a real
 * GL context and checks the pixels they leave. Each test builds one actor, adds it to the
 * fixture's stage, draws frames with chosen times and reads colours back through px and scan. The
 * textures are plain colour columns, so a sampled pixel tells which part of the texture landed
 * there. Drawing and acting are separate: frame only draws, so the test that uses an action has to
 * call stage->act itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "common/PixelNear.hpp"
#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/ShaderProgram.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"
#include "gdx/utils/viewport/ScreenViewport.hpp"
#include "tarvox/actors/IriselAnimation.hpp"
#include "tarvox/actors/ImagePartial.hpp"
#include "tarvox/actors/ShaderFill.hpp"
#include "tarvox/actors/WidthAction.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

using namespace tarvox::actors;
using tarvox::external::TypewriterLabel;

namespace {

// Packed as RGBA with red in the top byte and alpha in the lowest, so opaque black is 0x000000ff
// and not 0.
constexpr std::uint32_t RED = 0xff0000ffu, GREEN = 0x00ff00ffu, BLUE = 0x0000ffffu, WHITE = 0xffffffffu,
                        BLACK = 0x000000ffu;

// A test stage in a hidden 320 x 240 window; every frame clears to black, draws the stage with
// the given frame time and leaves the pixels to read back.
class CustomActorStageGl : public ::testing::Test {
protected:
    static constexpr int W = 320, H = 240;

    // The window comes first because the batch needs its GL context. If the window is not ok, the
    // fatal assertion leaves SetUp; gtest then skips the test body but still runs TearDown, where
    // resetting null pointers does nothing.
    void SetUp() override {
        window = std::make_unique<gdx::HeadlessWindow>(W, H);
        ASSERT_TRUE(window->ok()) << window->error();
        batch = std::make_unique<gdx::SpriteBatch>();
        stage = std::make_unique<gdx::Stage>(std::make_shared<gdx::ScreenViewport>(), *batch);
    }
    // Reverse order of SetUp: the stage was given the batch by reference, and GL objects have to
    // be released while the window's context still exists.
    void TearDown() override {
        stage.reset();
        batch.reset();
        window.reset();
    }

    // The delta is set before drawing because the label and the animation move on with the frame
    // time here, without any act; actions stand still.
    void frame(float delta) {
        window->graphics().setDeltaTime(delta);
        gdx::ScreenUtils::clear(0, 0, 0, 1);
        stage->draw();
    }

    // A texture whose columns have the given colours (each column one texel wide), rows high.
    static std::shared_ptr<gdx::Texture> columns(const std::vector<std::uint32_t>& colours, int rows) {
        gdx::Pixmap p(static_cast<int>(colours.size()), rows);
        for (int x = 0; x < static_cast<int>(colours.size()); ++x)
            for (int y = 0; y < rows; ++y) p.setPixel(x, y, colours[static_cast<std::size_t>(x)]);
        // Nearest filtering keeps the column borders sharp when a texture is stretched; linear
        // filtering would blend neighbouring colours.
        return std::make_shared<gdx::Texture>(p, gdx::Texture::Filter::Nearest, gdx::Texture::Filter::Nearest);
    }

    static std::uint32_t px(int x, int y) { return gdx::ScreenUtils::getFrameBufferPixel(x, y); }

    static ::testing::AssertionResult near(std::uint32_t got, std::uint32_t want, int tolerance = 4) {
        return pixelNear(got, want, tolerance);
    }

    // Lit pixels of a colour in a rectangle, and the rightmost column holding one (-1: none).
    struct Scan {
        int count = 0;
        int right = -1;
    };
    // The upper bounds are exclusive. The tolerance of 40, against 4 for single samples, also
    // counts pixels a little off the colour.
    static Scan scan(int x0, int y0, int x1, int y1, std::uint32_t colour) {
        Scan s;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (near(px(x, y), colour, 40)) {
                    ++s.count;
                    s.right = std::max(s.right, x);
                }
        return s;
    }

    std::unique_ptr<gdx::HeadlessWindow> window;
    std::unique_ptr<gdx::SpriteBatch> batch;
    std::unique_ptr<gdx::Stage> stage;
};

}  // namespace

// The expected steps fit about 0.025 s a character: 0.05 s gives two letters, and 0.05 + 0.13 =
// 0.18 s gives seven characters, the colour tags not counted.
TEST_F(CustomActorStageGl, TypingLabelShowsMoreOfItsTextEachFrameInItsColours) {
    std::shared_ptr<gdx::BitmapFont> font = gdx::BitmapFont::createDefault();
    auto label = std::make_shared<TypewriterLabel>(font);
    label->setPosition(10, 200);
    label->setWidth(300);
    label->setText("[RED]HELLO[] WORLD");
    stage->addActor(label);

    frame(0);
    EXPECT_EQ(scan(0, 150, W, H, RED).count + scan(0, 150, W, H, WHITE).count, 0) << "nothing typed yet";

    frame(0.05f);  // two characters
    const Scan twoRed = scan(0, 150, W, H, RED);
    EXPECT_GT(twoRed.count, 10);
    EXPECT_EQ(scan(0, 150, W, H, WHITE).count, 0);

    frame(0.13f);  // HELLO, a space and W
    const Scan fiveRed = scan(0, 150, W, H, RED);
    const Scan white = scan(0, 150, W, H, WHITE);
    EXPECT_GT(fiveRed.right, twoRed.right + 20);
    EXPECT_GT(white.count, 5);
    EXPECT_GT(white.right, fiveRed.right);

    frame(1);
    const Scan all = scan(0, 150, W, H, WHITE);
    EXPECT_GT(all.right, white.right + 40);
    EXPECT_EQ(scan(0, 150, W, H, RED).right, fiveRed.right);  // the red word did not move
}

TEST_F(CustomActorStageGl, ShaderFillBarWidensUnderWidthAction) {
    // Column 1 green, the last 16 columns blue, everything else red: the shader fills the bar with
    // column 1 up to its right end.
    std::vector<std::uint32_t> cols(64, RED);
    cols[1] = GREEN;
    for (int i = 48; i < 64; ++i) cols[static_cast<std::size_t>(i)] = BLUE;
    auto texture = columns(cols, 8);
    auto shader = std::make_shared<gdx::ShaderProgram>(ShaderFill::VERTEX_SHADER, ShaderFill::FRAGMENT_SHADER);
    ASSERT_TRUE(shader->isCompiled()) << shader->getLog();

    // keepColumnsAtRight 25: autofill_width = (64 / 0.64 - 25) / (64 / 0.64) = 0.75.
    auto bar = std::make_shared<ShaderFill>(shader, gdx::TextureRegion(texture), 25.0f);
    EXPECT_FLOAT_EQ(bar->getWidth(), 64);
    EXPECT_NEAR(bar->autofillWidth(), 0.75f, 1e-6f);
    bar->setPosition(20, 50);
    // The action starts from the current width, so from 0 towards 200 in 1 s it stands at 100
    // after half a second.
    bar->setWidth(0);
    bar->addAction(WidthAction::widthTo(200, 1));
    stage->addActor(bar);

    stage->act(0.5f);
    EXPECT_FLOAT_EQ(bar->getWidth(), 100);
    frame(0);
    const int row = 55;  // the bar is 8 / 0.64 = 12.5 high
    // The bar now covers x from 20 to 120 and its green part ends at 20 + 0.75 * 100 = 95, so 90
    // is green and 100 is blue.
    EXPECT_TRUE(near(px(22, row), GREEN));
    EXPECT_TRUE(near(px(90, row), GREEN));
    EXPECT_TRUE(near(px(100, row), BLUE));
    EXPECT_TRUE(near(px(118, row), BLUE));
    EXPECT_TRUE(near(px(125, row), BLACK));
    // The bar ends at y = 50 + 12.5 = 62.5, so y = 64 lies outside it.
    EXPECT_TRUE(near(px(60, 50 + 14), BLACK));

    stage->act(0.5f);
    frame(0);
    // At full width the colour border moves to 20 + 0.75 * 200 = 170 and the bar ends at 220.
    EXPECT_TRUE(near(px(160, row), GREEN));
    EXPECT_TRUE(near(px(210, row), BLUE));
    EXPECT_TRUE(near(px(225, row), BLACK));
    EXPECT_EQ(scan(20, 50, 220, 62, RED).count, 0) << "the shader replaced the red columns";
}

TEST_F(CustomActorStageGl, AnimationSwitchesStates) {
    auto texture = columns({RED, GREEN, BLUE, WHITE}, 1);
    tarvox::extra::AnimationExt::Frames frames;
    for (int i = 0; i < 4; ++i) frames.push_back(std::make_shared<gdx::TextureRegion>(texture, i, 0, 1, 1));
    auto animation = std::make_shared<IriselAnimation>(std::make_shared<tarvox::extra::AnimationExt>(0.1f, frames));
    animation->setPosition(100, 100);
    animation->setScale(20);
    animation->addState(1);
    // State 1 plays frames 2 to 3, the blue and the white column.
    animation->addStateFrames(1, 2, 3);
    stage->addActor(animation);

    // A draw shows the picture for the time before its own delta: red at 0, then green at 0.1 s.
    frame(0.1f);
    EXPECT_TRUE(near(px(110, 110), RED));
    frame(0.1f);
    EXPECT_TRUE(near(px(110, 110), GREEN));
    animation->setState(1);
    frame(0.1f);
    EXPECT_TRUE(near(px(110, 110), BLUE));
    frame(0.1f);
    EXPECT_TRUE(near(px(110, 110), WHITE));
    // The state's two frames loop, so blue follows white.
    frame(0.1f);
    EXPECT_TRUE(near(px(110, 110), BLUE));
    EXPECT_TRUE(near(px(125, 110), BLACK));  // one 20 x 20 frame
}

TEST_F(CustomActorStageGl, HalfFilledImagePartial) {
    std::vector<std::uint32_t> cols(40, RED);
    for (int i = 20; i < 40; ++i) cols[static_cast<std::size_t>(i)] = GREEN;
    auto texture = columns(cols, 10);
    auto image = std::make_shared<ImagePartial>(std::make_shared<gdx::TextureRegionDrawable>(gdx::TextureRegion(texture)));
    // 40 texels over 160 pixels make 4 pixels a texel: red covers x from 40 to 119, green from 120
    // to 199.
    image->setBounds(40, 120, 160, 40);
    stage->addActor(image);

    frame(0);
    EXPECT_TRUE(near(px(60, 140), RED));
    EXPECT_TRUE(near(px(180, 140), GREEN));

    image->setHorizontalFillFactor(0.5f);
    frame(0);
    EXPECT_TRUE(near(px(60, 140), RED));
    // The fill factor cuts the picture off and does not squeeze it. Half of 160 leaves x from 40
    // to 119, which is red only; a squeezed picture would show green from 80 on.
    EXPECT_TRUE(near(px(115, 140), RED));
    EXPECT_TRUE(near(px(125, 140), BLACK));
    EXPECT_TRUE(near(px(180, 140), BLACK));
    EXPECT_EQ(scan(40, 120, 200, 160, GREEN).count, 0);
    EXPECT_EQ(scan(40, 120, 200, 160, RED).right, 119);
}
