/*
 * Runs scenes of a test game in a real window and judges them by their actors, their log lines and
 * the pixels on screen. Each test starts a rig, and enter writes a generated archive into the
 * rig's folder, waits for the start scene, asks the scene manager for the wanted scene and returns
 * it once it is set up and free of fades. The scene class counts set-ups, sounds and clicks, and
 * the tests compare these counts after feeding touches to its input multiplexer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/scenes/scene2d/InputEvent.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "tarvox_gl/SceneTestSupport.hpp"

namespace {

namespace fs = std::filesystem;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVTextButton;

// A game scene on the scene base: counts its set-ups and the touch-down sounds it plays.
class SceneWidgets : public KORVEL2::scenes::SceneSuper {
public:
    using SceneSuper::SceneSuper;
    // Registers one listener twice on purpose: a press must still count as one click. A scene
    // without btnPlay only counts the set-up.
    void init() override {
        ++inits;
        if (auto button = getActor<QEVTextButton>("btnPlay")) {
            auto click = std::make_shared<Clicks>(clicks);
            registerListener(*button, click);
            registerListener(*button, click);
        }
    }
    // The listener refers to the clicks counter directly, so it must not be used after the scene
    // is gone.
    int inits = 0, sounds = 0, clicks = 0;

protected:
    // Counts first and then runs the base version, which logs that the sound is missing from the
    // archive.
    void playButtonTouchDown() override {
        ++sounds;
        SceneSuper::playButtonTouchDown();
    }

private:
    struct Clicks : gdx::ClickListener {
        explicit Clicks(int& n) : n(n) {}
        void clicked(gdx::InputEvent&, float, float) override { ++n; }
        int& n;
    };
};

// Writes a font whose only character is 65, the letter A, as a filled square of 96 by 96. The
// square is white, so drawing it tinted gives exactly the label's colour.
void writeBlockFont(const fs::path& dir) {
    fs::create_directories(dir);
    gdx::Pixmap page(128, 128);
    page.setColor(1, 1, 1, 1);
    page.fillRectangle(0, 0, 96, 96);
    page.writePng((dir / "block.png").string());
    // The unnamed stream is closed at the end of the statement, so the file is complete on disk
    // before anything reads it. The atlas and skin files below are written in the same way.
    std::ofstream(dir / "block.fnt")
        << "info face=\"Block\" size=96 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=0 aa=1 "
           "padding=0,0,0,0 spacing=0,0\n"
           "common lineHeight=100 base=96 scaleW=128 scaleH=128 pages=1 packed=0\n"
           "page id=0 file=\"block.png\"\n"
           "chars count=1\n"
           "char id=65 x=0 y=0 width=96 height=96 xoffset=0 yoffset=0 xadvance=100 page=0 chnl=0\n";
}

// The generated archive of the test scenes: an atlas with a red and a blue square, a block font
// (the letter A is a filled square) and a skin whose label and text-button styles use it.
void writeArchive(const fs::path& root) {
    // Copies the scene folders of the test data into the archive; whatever is already there is
    // kept or overwritten, so the copy does not fail on an existing folder.
    fs::copy(fs::path(GLIMMER_TEST_DATA) / "korvel" / "scenes", root / "scenes",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path atlasDir = root / "textures" / "widgets";
    fs::create_directories(atlasDir);
    gdx::Pixmap page(32, 16);
    page.setColor(1, 0, 0, 1);
    // Red fills the left 16 columns and blue the right 16. The atlas text below names the same
    // places, so the two have to change together.
    page.fillRectangle(0, 0, 16, 16);
    page.setColor(0, 0, 1, 1);
    page.fillRectangle(16, 0, 16, 16);
    page.writePng((atlasDir / "widgets.png").string());
    std::ofstream(atlasDir / "widgets.atlas")
        << "\nwidgets.png\nsize: 32, 16\nformat: RGBA8888\nfilter: Nearest, Nearest\nrepeat: none\n"
           "red\n  rotate: false\n  xy: 0, 0\n  size: 16, 16\n  orig: 16, 16\n  offset: 0, 0\n  index: -1\n"
           "blue\n  rotate: false\n  xy: 16, 0\n  size: 16, 16\n  orig: 16, 16\n  offset: 0, 0\n  index: -1\n";
    // The font is needed twice: in the fonts folder, where labels find it by the name block, and
    // beside the skin, whose JSON names the file without a folder.
    writeBlockFont(root / "fonts");
    writeBlockFont(root / "skins" / "uiskin");
    std::ofstream(root / "skins" / "uiskin" / "uiskin.json")
        << "{\nBitmapFont: { default-font: { file: block.fnt } },\n"
           "LabelStyle: { default: { font: default-font } },\n"
           "TextButtonStyle: { default: { font: default-font } }\n}\n";
}

struct Rgb {
    int r, g, b;
};
// Splits a packed pixel with red in the top byte and leaves out alpha: 0xff0000ff gives 255, 0, 0.
Rgb pixel(int x, int y) {
    const std::uint32_t p = gdx::ScreenUtils::getFrameBufferPixel(x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
}

class SceneBaseGl : public ::testing::Test {
protected:
    void SetUp() override {
        // One class stands behind three scene names, so the tests differ only in the scene's data
        // and not in its code.
        tarvox::app::scenes::SceneRegistry::add<SceneWidgets>(scenetest::PACKAGE, "SceneWidgets");
        tarvox::app::scenes::SceneRegistry::add<SceneWidgets>(scenetest::PACKAGE, "SceneBroken");
        tarvox::app::scenes::SceneRegistry::add<SceneWidgets>(scenetest::PACKAGE, "SceneNoAtlas");
        // The locator keeps its contents across tests, so it is emptied before and after each one.
        KORVEL2::patterns::Locator::reset();
    }
    void TearDown() override { KORVEL2::patterns::Locator::reset(); }

    // Enters the scene from the start scene through the scene manager and waits until it is built,
    // shown and no fade lies over it.
    SceneWidgets* enter(scenetest::GameRig& rig, const std::string& name) {
        // The archive has to be on disk before the first frames run, because the game reads from
        // this folder.
        writeArchive(rig.root.path);
        // A negative result means that the start scene never came to rest, and the caller then
        // gets null.
        if (rig.runUntil([&] { return rig.currentIs("SceneStart") && !rig.scenes().inTransition(); }) < 0) return nullptr;
        rig.scenes().gotoScene(name);
        SceneWidgets* scene = nullptr;
        rig.runUntil([&] {
            // Looked up anew on every check, because the current scene changes during the wait.
            // The cast gives null while another scene is still current. The pointer stays owned by
            // the rig's scene, so it must not outlive the rig.
            scene = dynamic_cast<SceneWidgets*>(rig.current().get());
            return scene && scene->inits > 0 && !rig.scenes().inTransition();
        });
        // One more frame puts the finished scene on the screen, so pixels read afterwards show no
        // rest of the fade.
        if (scene) rig.frame();
        return scene;
    }
};

TEST_F(SceneBaseGl, ASceneFolderDrawsItsImagesAndAColouredLabelFromTheGeneratedArchive) {
    scenetest::GameRig rig;
    SceneWidgets* scene = enter(rig, "SceneWidgets");
    ASSERT_TRUE(scene) << "the scene was not entered";
    EXPECT_EQ(scene->inits, 1);
    EXPECT_TRUE(scene->getActorListErrors().empty());
    ASSERT_TRUE(scene->getActor<QEVImage>("imgRed"));
    EXPECT_EQ(scene->getActor<QEVImage>("imgRed")->getGlyph(), "widgets/red");
    auto label = scene->getActor<QEVLabel>("lblGreen");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getFont(), "block");
    EXPECT_EQ(label->getFontColor(), "00ff00ff");
    EXPECT_TRUE(scene->getActor("btnInner")) << "actors inside groups are found too";

    // The 1920 x 1200 scene fits the 320 x 200 window: one window pixel is six scene units.
    const Rgb red = pixel(40, 50), blue = pixel(280, 150), empty = pixel(280, 50);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.b, 50);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 50);
    EXPECT_LT(empty.r + empty.g + empty.b, 30);
    int green = 0, other = 0;
    // Scans the window area of the label and sorts its pixels into clearly green, dark, and
    // anything else.
    for (int y = 117; y < 167; ++y)
        for (int x = 10; x < 143; ++x) {
            const Rgb p = pixel(x, y);
            if (p.g > 200 && p.r < 60 && p.b < 60) ++green;
            else if (p.r + p.g + p.b > 60) ++other;
        }
    // At scale 1 a letter of 96 scene units is 96 / 6 = 16 window pixels wide. The bound asks for
    // 12 by 12 of each of the four letters, 576 pixels in all, which leaves room for the edges.
    EXPECT_GT(green, 4 * 12 * 12) << "four block letters in the label's colour";
    // Even half-lit edge pixels would count here, so the letters must be drawn sharp and in a
    // single colour.
    EXPECT_EQ(other, 0);

    // The image region of a named image.
    auto region = scene->getImageRegion("imgBlue");
    ASSERT_TRUE(region);
    // 16 is the width of the blue region in the generated atlas, not the width of the widget.
    EXPECT_EQ(region->getRegionWidth(), 16);
    // A label is found by its name but is no image, so there is no region to give.
    EXPECT_EQ(scene->getImageRegion("lblGreen"), nullptr);
}

TEST_F(SceneBaseGl, ATopLevelButtonPlaysTheTouchDownSoundAndStillReportsItsClick) {
    scenetest::GameRig rig;
    SceneWidgets* scene = enter(rig, "SceneWidgets");
    ASSERT_TRUE(scene);
    gdx::InputProcessor& input = scene->getInputMultiplexer();
    // btnPlay covers window pixels x 160..240 and (from the top) 150..200.
    for (int press = 1; press <= 2; ++press) {
        // The press causes the sound, and the release at the same point completes the click.
        input.touchDown(200, 180, 0, 0);
        input.touchUp(200, 180, 0, 0);
        EXPECT_EQ(scene->sounds, press);
        EXPECT_EQ(scene->clicks, press) << "the listener registered twice counts once";
    }
    // btnInner lies inside a group: the scene base gives it no sound.
    input.touchDown(300, 180, 0, 0);
    input.touchUp(300, 180, 0, 0);
    // Still the two sounds of btnPlay, although btnInner was pressed as well.
    EXPECT_EQ(scene->sounds, 2);
    EXPECT_TRUE(rig.logged("has no sound buttonTouchDown")) << "the archive has no such sound";
}

TEST_F(SceneBaseGl, LookUpsOfMissingOrOtherKindsOfActorsGiveNothingAndSaySo) {
    scenetest::GameRig rig;
    SceneWidgets* scene = enter(rig, "SceneWidgets");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->getActor("nothing"), nullptr);
    EXPECT_TRUE(rig.logged("Scene SceneWidgets has no actor named nothing"));
    // The actor exists but is no label. This gives null like a missing name, and only the log
    // tells the two apart.
    EXPECT_EQ(scene->getActor<QEVLabel>("imgRed"), nullptr);
    EXPECT_TRUE(rig.logged("Scene SceneWidgets: actor imgRed is of another kind (QEVImage)"));
    // In spite of its name this look-up also returns null for a missing actor, so its result needs
    // a check too.
    EXPECT_EQ(scene->getActorOrFail<QEVImage>("imgGone"), nullptr);

    scene->hideAll();
    for (const auto& child : scene->getDefaultRoot()->getChildren()) EXPECT_FALSE(child->isVisible());
    // Hiding changes only the actors; the screen follows with the next frame.
    rig.frame();
    EXPECT_LT(pixel(40, 50).r, 30) << "hidden widgets are not drawn";
}

TEST_F(SceneBaseGl, ABadLineStopsOnlyItsActorListAndTheSecondStageDrawsOnTop) {
    scenetest::GameRig rig;
    SceneWidgets* scene = enter(rig, "SceneBroken");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->inits, 1) << "the scene is set up all the same";
    ASSERT_EQ(scene->getActorListErrors().size(), 1u);
    // The error names the list and the line it stopped at, here the third.
    EXPECT_NE(scene->getActorListErrors()[0].find("SceneBroken/default.actors:3: "), std::string::npos)
        << scene->getActorListErrors()[0];
    // Actors from the lines before the bad one stay in the scene, and those after it are never
    // read.
    EXPECT_TRUE(scene->getActor("imgFirst"));
    EXPECT_EQ(scene->getActor("imgAfter"), nullptr);
    ASSERT_EQ(scene->getStages().size(), 2u);
    // The default stage comes first, so the overlay is drawn after it and lies on top.
    EXPECT_EQ(scene->getStages().begin()->first, "default");
    EXPECT_EQ(scene->getInputMultiplexer().size(), 2);
    EXPECT_GT(pixel(40, 50).r, 200);
    EXPECT_GT(pixel(280, 150).b, 200) << "the overlay stage's image";
}

// An atlas whose folder is not in the archive: the scene is built all the same (the watcher of the
// atlas folder must not stop the program).
TEST_F(SceneBaseGl, AnAtlasWithoutItsFolderLeavesTheSceneBuilt) {
    scenetest::GameRig rig;
    SceneWidgets* scene = enter(rig, "SceneNoAtlas");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->inits, 1);
    EXPECT_TRUE(scene->getActor("imgRed"));
}

}  // namespace
