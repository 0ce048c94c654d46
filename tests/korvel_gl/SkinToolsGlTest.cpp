/*
 * Packs loose images into atlases, builds skins over them and draws buttons in a headless window
 * to see which region and font were really used. QEVSkin is tested with a common and a custom
 * atlas folder and its update, SkinBuilder with a tree of skin folders and atlases held by a small
 * manager. The first fixture owns the window for a whole suite and a stage for each test, and the
 * second adds the folders and the loader. Tests write their files first, then build, then draw and
 * read pixels back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "KORVEL2/types/QEVSkin.hpp"
#include "KORVEL2/types/SkinBuilder.hpp"
#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"
#include "gdx/utils/viewport/ScreenViewport.hpp"
#include "korvel/SkinTestSupport.hpp"
#include "tarvox/resources/managers/AtlasManager.hpp"
#include "tarvox/resources/managers/TextureCompiler.hpp"

using KORVEL2::types::QEVSkin;
using KORVEL2::types::SkinBuilder;
using skin_test::readText;
using skin_test::writeText;

namespace {

constexpr int W = 160, H = 120;
// Packed with red in the top byte and alpha in the lowest, the same order in which pixels are read
// back from the screen.
constexpr std::uint32_t RED = 0xff0000ffu, GREEN = 0x00ff00ffu, BLUE = 0x0000ffffu, WHITE = 0xffffffffu,
                        BLACK = 0x000000ffu;

gdx::FileHandle absolute(const std::string& path) { return gdx::FileHandle(path, gdx::FileType::Absolute); }

// Creates the missing folders first. A failed write ends only this helper and marks the test as
// failed; the calling test runs on.
void writeImage(const std::string& path, int w, int h, std::uint32_t rgba) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    gdx::Pixmap p(w, h);
    p.setColor(gdx::Color::fromRgba8888(rgba));
    p.fillRectangle(0, 0, w, h);
    ASSERT_TRUE(p.writePng(path)) << path;
}

// A font of three capital letters, each a filled 5 x 6 box on a white page, beside the skin file.
void writeFont(const std::string& folder, const std::string& name) {
    // The characters are the space, A, B and O. Each letter covers 5 by 6 = 30 pixels, which the
    // pixel counts below build on, and the line height of 8 is checked by the font loading test.
    writeText(folder + "/" + name + ".fnt",
              "info face=\"Boxes\" size=8 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=0 aa=1 "
              "padding=0,0,0,0 spacing=1,1\n"
              "common lineHeight=8 base=7 scaleW=32 scaleH=32 pages=1 packed=0\n"
              "page id=0 file=\"" + name + ".png\"\n"
              "chars count=4\n"
              "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0 chnl=15\n"
              "char id=65 x=0 y=0 width=5 height=6 xoffset=0 yoffset=1 xadvance=6 page=0 chnl=15\n"
              "char id=66 x=8 y=0 width=5 height=6 xoffset=0 yoffset=1 xadvance=6 page=0 chnl=15\n"
              "char id=79 x=16 y=0 width=5 height=6 xoffset=0 yoffset=1 xadvance=6 page=0 chnl=15\n");
    // The page is white all over, so each letter comes out as a full box in the font colour.
    writeImage(folder + "/" + name + ".png", 32, 32, WHITE);
}

// A text button skin over regions named button-up and button-down, with the font "boxes".
const char* kButtonSkin = R"({
BitmapFont: { boxes: { file: boxes.fnt } },
Color: { paper: { r: 1, g: 1, b: 1, a: 1 } },
TextButtonStyle: { default: { up: button-up, down: button-down, font: boxes, fontColor: paper } },
ButtonStyle: { plain: { up: button-down } },
})";

// Creating a window is slow, so one serves the whole suite, while the stage and the temporary
// folder are new for each test.
class SkinToolsGl : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window_ = std::make_unique<gdx::HeadlessWindow>(W, H); }
    static void TearDownTestSuite() { window_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(window_ && window_->ok()) << "no GL window: " << (window_ ? window_->error() : "");
        // The sprite batch made below creates GL objects and needs a current context.
        window_->makeCurrent();
        viewport_ = std::make_shared<gdx::ScreenViewport>();
        stage_ = std::make_unique<gdx::Stage>(viewport_, std::make_unique<gdx::SpriteBatch>());
        // The last argument centres the camera. With a screen viewport one unit is one pixel and
        // (0, 0) is the corner of the window, so actor positions can be used as pixel positions.
        viewport_->update(W, H, true);
    }
    // The stage and its batch have to go while the window still exists, because their GL objects
    // belong to its context.
    void TearDown() override { stage_.reset(); }

    // Draws the actor alone at (20, 20), 80 x 40, on black.
    void drawAlone(const std::shared_ptr<gdx::Actor>& actor) {
        stage_->clear();
        // The actor covers x 20 to 100 and y 20 to 60, so (60, 40) is its centre and (10, 10) lies
        // outside it.
        actor->setBounds(20, 20, 80, 40);
        stage_->addActor(actor);
        glViewport(0, 0, W, H);
        gdx::ScreenUtils::clear(0, 0, 0, 1);
        stage_->act(0);
        stage_->draw();
        // Takes the actor off the stage again, so the stage does not keep its skin's drawables
        // alive after the drawing.
        stage_->clear();
    }

    static std::uint32_t px(int x, int y) { return gdx::ScreenUtils::getFrameBufferPixel(x, y); }
    // Compares red, green and blue with a tolerance of 4 each and ignores alpha, the byte at shift
    // 0. Against RED, 0xfb0000ff passes with a difference of 4 and 0xfa0000ff fails with 5.
    static ::testing::AssertionResult near(std::uint32_t got, std::uint32_t want) {
        for (int shift : {24, 16, 8}) {
            const int a = static_cast<int>((got >> shift) & 0xff), b = static_cast<int>((want >> shift) & 0xff);
            if (std::abs(a - b) > 4) {
                std::ostringstream s;
                s << std::hex << "got 0x" << got << ", want 0x" << want;
                return ::testing::AssertionFailure() << s.str();
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Static because it is made before the first test object of the suite exists and is released
    // after the last.
    static inline std::unique_ptr<gdx::HeadlessWindow> window_;
    std::shared_ptr<gdx::ScreenViewport> viewport_;
    std::unique_ptr<gdx::Stage> stage_;
    skin_test::TempDir dir;
};

// Loose images of two atlases and a skin folder:
//   atlases/common    button-up (red), button-down (green)
//   atlases/custom    button-up (blue), replacing the common one
//   skins/custom      custom.json and the font boxes
class QEVSkinGl : public SkinToolsGl {
protected:
    void SetUp() override {
        SkinToolsGl::SetUp();
        writeImage(dir.path("atlases/common/button-up.png"), 8, 8, RED);
        writeImage(dir.path("atlases/common/button-down.png"), 8, 8, GREEN);
        writeImage(dir.path("atlases/custom/button-up.png"), 8, 8, BLUE);
        writeText(dir.path("skins/custom/custom.json"), kButtonSkin);
        // The skin JSON names boxes.fnt without a folder, so the font has to lie beside it.
        writeFont(dir.path("skins/custom"), "boxes");
        // Only hands over the three folders. Packing and loading wait for update, so a test can
        // still change the files before that call.
        loader = std::make_unique<QEVSkin>(absolute(dir.path("atlases/common")), absolute(dir.path("atlases/custom")),
                                           absolute(dir.path("skins/custom")));
    }
    void TearDown() override {
        // The loader's textures are released before the base fixture takes down the stage, while
        // the window is still there.
        loader.reset();
        SkinToolsGl::TearDown();
    }
    std::unique_ptr<QEVSkin> loader;
};

}  // namespace

TEST_F(QEVSkinGl, PacksTheImagesLoadsTheSkinAndDrawsAButton) {
    EXPECT_THROW(loader->get<gdx::Color>("paper"), gdx::SkinError);  // nothing loaded yet
    std::string error;
    ASSERT_TRUE(loader->update(&error)) << error;
    // Each atlas is named after its folder and written into it, next to the images it was packed
    // from.
    EXPECT_TRUE(std::filesystem::exists(dir.path("atlases/common/common.atlas")));
    EXPECT_TRUE(std::filesystem::exists(dir.path("atlases/custom/custom.atlas")));
    EXPECT_EQ(loader->get<gdx::Color>("paper")->toRgba8888(), WHITE);

    // The skin atlas's button-up replaces the common one; button-down comes from the common atlas.
    auto button = std::make_shared<gdx::TextButton>("", *loader->getSkin());
    // An empty text leaves the centre of the button free of letters, so the pixel there shows the
    // background region alone.
    drawAlone(button);
    EXPECT_TRUE(near(px(60, 40), BLUE));
    EXPECT_TRUE(near(px(10, 10), BLACK));
    // The plain style uses button-down, which only the common folder has, so green proves that
    // both atlases feed one skin.
    drawAlone(std::make_shared<gdx::Button>(*loader->getSkin(), "plain"));
    EXPECT_TRUE(near(px(60, 40), GREEN));

    // The font from the skin folder draws its boxes in the font colour over the button.
    auto label = std::make_shared<gdx::TextButton>("OOOO", *loader->getSkin());
    drawAlone(label);
    int white = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 100; ++x)
            if (near(px(x, y), WHITE)) ++white;
    // Four letters of 30 pixels make 120. The bound of 80 still holds when some edge pixels are
    // blended.
    EXPECT_GT(white, 4 * 20);
}

TEST_F(QEVSkinGl, UpdatingAgainPacksNothingAndReleasesTheOldAtlases) {
    ASSERT_TRUE(loader->update());
    const std::string atlasText = readText(dir.path("atlases/common/common.atlas"));
    // Weak pointers watch the old page and skin without keeping them alive. A shared pointer held
    // here would make the expiry checks below fail.
    std::weak_ptr<gdx::Texture> oldPage = loader->get<gdx::TextureRegion>("button-down")->getTexture();
    std::weak_ptr<gdx::Skin> oldSkin = loader->getSkin();

    writeImage(dir.path("atlases/common/late.png"), 4, 4, WHITE);  // an atlas that exists stays as it is
    std::string error;
    ASSERT_TRUE(loader->update(&error)) << error;
    // The same atlas text, and no region named late, show that the second update loaded the atlas
    // as it was.
    EXPECT_EQ(readText(dir.path("atlases/common/common.atlas")), atlasText);
    EXPECT_FALSE(loader->getSkin()->has<gdx::TextureRegion>("late"));
    EXPECT_TRUE(oldSkin.expired());
    EXPECT_TRUE(oldPage.expired());

    drawAlone(std::make_shared<gdx::TextButton>("", *loader->getSkin()));
    EXPECT_TRUE(near(px(60, 40), BLUE));
}

TEST_F(QEVSkinGl, AFailedUpdateKeepsTheSkinInUse) {
    ASSERT_TRUE(loader->update());
    // Held so that the checks after each failure can compare the pointer: the same skin object
    // must stay in use, not an equal one.
    const auto skin = loader->getSkin();
    skin_test::LogLines log;

    // The JSON itself is well formed and only the region it names is missing, so the failure comes
    // while the style is being built.
    writeText(dir.path("skins/custom/custom.json"), "{ ButtonStyle: { plain: { up: no-such-region } } }");
    std::string error;
    EXPECT_FALSE(loader->update(&error));
    EXPECT_NE(error.find("no-such-region"), std::string::npos) << error;
    EXPECT_EQ(loader->getSkin(), skin);
    // Drawing shows that the old skin still has its textures and was not half replaced.
    drawAlone(std::make_shared<gdx::Button>(*loader->getSkin(), "plain"));
    EXPECT_TRUE(near(px(60, 40), GREEN));

    // A folder the packer cannot read: the compiler's error, the skin still the old one.
    writeText(dir.path("skins/custom/custom.json"), kButtonSkin);
    // An atlas that exists is not packed again, so it has to be deleted for the packer to meet the
    // bad image at all.
    std::filesystem::remove(dir.path("atlases/custom/custom.atlas"));
    writeText(dir.path("atlases/custom/broken.png"), "not an image");
    EXPECT_FALSE(loader->update(&error));
    EXPECT_NE(error.find("Error packing images."), std::string::npos) << error;
    EXPECT_EQ(loader->getSkin(), skin);
}

namespace {

// Atlases handed in by the test, by name.
class HeldAtlases : public tarvox::resources::managers::AtlasManager {
public:
    // Works without loading anything: the test puts finished atlases straight into the resource
    // table, and the overrides that would load or watch files do nothing.
    HeldAtlases() : AtlasManager(nullptr) {}
    void hold(const std::string& name, std::shared_ptr<gdx::TextureAtlas> atlas) { resources.put(name, std::move(atlas)); }
    void onLoadingCompleted() override {}
    void request(const std::string&, Monitor) override {}
    void updateMonitors() override {}

protected:
    void reloadResource(const std::string&, const Monitor&) override {}
};

// Brings loadFonts into the public part, so a test can call it by itself without building a whole
// skin, and takes over the base constructors.
class FontLoadingBuilder : public SkinBuilder {
public:
    using SkinBuilder::loadFonts;
    using SkinBuilder::SkinBuilder;
};

}  // namespace

TEST_F(SkinToolsGl, BuildsSkinsFromAFolderTreeAndDrawsAButton) {
    // The atlases, packed from loose images with the texture compiler, as an atlas manager holds them.
    writeImage(dir.path("textures/menu/button-up.png"), 8, 8, RED);
    writeImage(dir.path("textures/menu/button-down.png"), 8, 8, GREEN);
    writeImage(dir.path("textures/bare/dot.png"), 2, 2, WHITE);
    auto atlases = std::make_shared<HeldAtlases>();
    for (const char* name : {"menu", "bare"}) {
        const std::string folder = dir.path(std::string("textures/") + name);
        // The atlas is written into the folder of its own images under the folder's name, and the
        // next lines load it from there.
        tarvox::resources::managers::TextureCompiler::compile(folder, folder, name);
        std::string error;
        std::shared_ptr<gdx::TextureAtlas> atlas = gdx::TextureAtlas::load(folder + "/" + name + ".atlas", &error);
        ASSERT_TRUE(atlas) << error;
        // The name matters: the skin of a folder takes its regions from the atlas held under the
        // same name, as dot in the skin bare shows.
        atlases->hold(name, atlas);
    }
    writeText(dir.path("skins/menu/menu.json"), kButtonSkin);
    writeFont(dir.path("skins/menu"), "boxes");
    // An empty skin folder: the builder has to write bare.json itself and still give a skin with
    // the atlas's regions.
    std::filesystem::create_directories(dir.path("skins/bare"));

    SkinBuilder builder(dir.path("skins"), atlases);
    ASSERT_TRUE(builder.buildAll());
    // Compares the order too, so the names must come out as bare before menu although the atlases
    // were added the other way round.
    EXPECT_EQ(builder.getSkins().keys(), (std::vector<std::string>{"bare", "menu"}));
    EXPECT_TRUE(builder.getSkin("bare")->has<gdx::TextureRegion>("dot"));
    EXPECT_TRUE(std::filesystem::exists(dir.path("skins/bare/bare.json")));

    auto button = std::make_shared<gdx::TextButton>("AB", *builder.getSkin("menu"));
    drawAlone(button);
    // Read near the corner, because the letters lie in the middle of the button and would hide its
    // background there.
    EXPECT_TRUE(near(px(25, 25), RED));
    EXPECT_TRUE(near(px(10, 10), BLACK));
    int white = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 100; ++x)
            if (near(px(x, y), WHITE)) ++white;
    EXPECT_GT(white, 2 * 20);  // the two letter boxes
}

TEST_F(SkinToolsGl, LoadsTheFontsOfAFolderItHasNoFontOf) {
    writeFont(dir.path("fonts"), "boxes");
    // Its name is already used in the skin below, so this file must not replace the font that is
    // there.
    writeFont(dir.path("fonts"), "taken");
    writeText(dir.path("fonts/broken.fnt"), "not a font");
    auto existing = std::shared_ptr<gdx::BitmapFont>(gdx::BitmapFont::createDefault());
    gdx::Skin skin;
    skin.add<gdx::BitmapFont>("taken", existing);
    skin_test::LogLines log;
    // No atlas manager is given, since the fonts bring their own page images.
    FontLoadingBuilder builder(dir.path("skins"), nullptr);
    builder.loadFonts(skin, absolute(dir.path("fonts")));
    ASSERT_TRUE(skin.has<gdx::BitmapFont>("boxes"));
    EXPECT_EQ(skin.getFont("boxes")->getLineHeight(), 8);
    // The loader has to switch on whole pixel positions, which keeps the letters sharp.
    EXPECT_TRUE(skin.getFont("boxes")->usesIntegerPositions());
    // The same pointer as before, so the font of the skin wins over the file of that name.
    EXPECT_EQ(skin.getFont("taken"), existing);
    // A file that cannot be read as a font is left out and named in the log, and the good font is
    // loaded all the same.
    EXPECT_FALSE(skin.has<gdx::BitmapFont>("broken"));
    EXPECT_TRUE(log.contains("broken.fnt"));
}
