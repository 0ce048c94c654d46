#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "AppLogCapture.hpp"
#include "gdx/assets/AssetManager.hpp"
#include "gdx/assets/PrefixFileHandleResolver.hpp"
#include "gdx/assets/loaders/TextureLoader.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/scenes/scene2d/ui/CheckBox.hpp"
#include "gdx/scenes/scene2d/ui/ImageButton.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/scenes/scene2d/ui/List.hpp"
#include "gdx/scenes/scene2d/ui/ProgressBar.hpp"
#include "gdx/scenes/scene2d/ui/ScrollPane.hpp"
#include "gdx/scenes/scene2d/ui/SelectBox.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/ui/SkinStyleClass.hpp"
#include "gdx/scenes/scene2d/ui/Slider.hpp"
#include "gdx/scenes/scene2d/ui/SplitPaneStyle.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"
#include "gdx/scenes/scene2d/ui/TextField.hpp"
#include "gdx/scenes/scene2d/ui/TouchpadStyle.hpp"
#include "gdx/scenes/scene2d/ui/TreeStyle.hpp"
#include "gdx/scenes/scene2d/ui/Window.hpp"
#include "gdx/scenes/scene2d/utils/NinePatchDrawable.hpp"
#include "gdx/scenes/scene2d/utils/SpriteDrawable.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"

using namespace gdx;

namespace {

// The explicit std::string is needed because two plain character arrays cannot be joined with +.
const std::string kData = std::string(GLIMMER_TEST_DATA) + "/widgets";

// Replaces both sources of page textures. The font hook ignores the path it is given and makes a
// new 64 x 64 texture on each call, so no font page image has to exist.
Skin::LoadOptions headless() {
    Skin::LoadOptions o;
    o.atlasPages = &TextureAtlas::headlessPageTexture;
    o.fontPages = [](const std::string&) { return std::make_shared<Texture>(64, 64); };
    return o;
}

// May return null: the ASSERT macros cannot be used in a function that returns a value, so a
// failed load is only recorded here with its message. Callers must check the pointer before using
// it.
std::unique_ptr<Skin> testSkin() {
    std::string error;
    auto skin = Skin::fromFile(kData + "/testskin.json", headless(), &error);
    EXPECT_TRUE(skin) << error;
    return skin;
}

// Compares all four channels with a tolerance far below one 8-bit step (1 / 255 is about 0.0039),
// so rounding passes but a colour that is off by one byte value does not.
bool near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

}  // namespace

TEST(SkinLoad, ReadsEverySectionKind) {
    // Created before the load, because the last check looks for a message logged while the skin
    // was being read.
    AppLogCapture log;
    auto skin = testSkin();
    ASSERT_TRUE(skin);

    // Fonts: both from the same file; the page is the atlas region named after the font.
    auto small = skin->getFont("small");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->getRegion().getTexture(), skin->getRegion("tiny")->getTexture());
    EXPECT_FALSE(small->isMarkupEnabled());
    EXPECT_TRUE(skin->getFont("marked")->isMarkupEnabled());
    ASSERT_NE(skin->getFontFileName(*small), nullptr);
    // The path is the relative one, not joined with the directory of the skin.
    EXPECT_EQ(*skin->getFontFileName(*small), "../g2d/tiny.fnt");

    // Colours: components (alpha 1 when left out) or hex.
    EXPECT_TRUE(near(skin->getColor("half"), Color(1, 0.5f, 0, 1)));
    // The digits are in the order red, green, blue, alpha, so the alpha here is cc, or 204 / 255 =
    // 0.8.
    EXPECT_TRUE(near(skin->getColor("fromHex"), Color::fromRgba8888(0x336699cc)));

    // Drawables: a region with splits is a nine-patch with the atlas's paddings.
    auto frame = skin->getDrawable("frame");
    auto* patch = dynamic_cast<NinePatchDrawable*>(frame.get());
    ASSERT_NE(patch, nullptr);
    EXPECT_FLOAT_EQ(patch->getMinWidth(), 12);
    EXPECT_FLOAT_EQ(patch->getMinHeight(), 10);
    // Four different paddings, so that two swapped sides would be noticed.
    EXPECT_FLOAT_EQ(patch->getLeftWidth(), 1);
    EXPECT_FLOAT_EQ(patch->getRightWidth(), 2);
    EXPECT_FLOAT_EQ(patch->getTopHeight(), 3);
    EXPECT_FLOAT_EQ(patch->getBottomHeight(), 4);
    EXPECT_EQ(frame->getName(), "frame");
    EXPECT_EQ(skin->getDrawable("frame"), frame);  // one shared drawable per name
    auto white = skin->getDrawable("white");
    EXPECT_NE(dynamic_cast<TextureRegionDrawable*>(white.get()), nullptr);
    EXPECT_FLOAT_EQ(white->getMinWidth(), 4);

    // Tinted drawables, named with their source and colour.
    auto shade = skin->getDrawable("shade");
    // The name is built from the drawable's own name, then its source and the tint as eight hex
    // digits in brackets.
    EXPECT_EQ(shade->getName(), "shade (white, 00000073)");
    auto* sprite = dynamic_cast<SpriteDrawable*>(shade.get());
    ASSERT_NE(sprite, nullptr);
    // The tint's last byte is 0x73 = 115, and 115 / 255 = 0.4509804.
    EXPECT_TRUE(near(sprite->getSprite().getColor(), Color(0, 0, 0, 0.4509804f)));
    auto inlineTint = skin->getDrawable("inlineTint");
    EXPECT_EQ(inlineTint->getName(), "inlineTint (frame, 00ff00ff)");
    EXPECT_FLOAT_EQ(inlineTint->getLeftWidth(), 1);  // a tinted nine-patch keeps its paddings

    // Styles by reference, inline colours, parents, numbers, nested styles.
    auto framed = skin->get<Label::LabelStyle>("framed");
    EXPECT_EQ(framed->font, small);  // from the parent
    // Pointer equality: the style holds the very drawable that a lookup by name returns, not an
    // equal copy.
    EXPECT_EQ(framed->background, frame);
    EXPECT_TRUE(near(*framed->fontColor, Color(1, 0, 0, 1)));
    auto button = skin->get<Button::ButtonStyle>("default");
    EXPECT_FLOAT_EQ(button->pressedOffsetX, 2);
    EXPECT_FLOAT_EQ(button->pressedOffsetY, -1);
    EXPECT_EQ(button->down, shade);
    // Colours in styles are optional, and one that was not set stays without a value rather than
    // turning into some default colour.
    EXPECT_FALSE(skin->get<TextButton::TextButtonStyle>("default")->downFontColor.has_value());
    auto select = skin->get<SelectBox::SelectBoxStyle>("default");
    // The nested scroll and list styles are members of the select box style itself, yet the
    // drawables and fonts inside them are still the skin's shared ones.
    EXPECT_EQ(select->scrollStyle.background, frame);
    EXPECT_EQ(select->listStyle.font, skin->getFont("marked"));
    EXPECT_TRUE(near(*select->listStyle.fontColorSelected, skin->getColor("fromHex")));
    EXPECT_EQ(skin->get<Window::WindowStyle>("default")->stageBackground, shade);
    EXPECT_EQ(skin->get<TextField::TextFieldStyle>("default")->messageFont, skin->getFont("marked"));
    // From here on only presence is checked. Names are kept per type, which is why "default" can
    // stand for many different styles at once.
    EXPECT_TRUE(skin->has<Slider::SliderStyle>("default-horizontal"));
    EXPECT_TRUE(skin->has<ProgressBar::ProgressBarStyle>("default-horizontal"));
    EXPECT_TRUE(skin->has<CheckBox::CheckBoxStyle>("default"));
    EXPECT_TRUE(skin->has<ImageButton::ImageButtonStyle>("default"));
    EXPECT_TRUE(skin->has<List::ListStyle>("default"));
    EXPECT_TRUE(skin->has<ScrollPane::ScrollPaneStyle>("default"));
    EXPECT_TRUE(skin->has<TreeStyle>("default"));
    EXPECT_TRUE(skin->has<TouchpadStyle>("default"));
    EXPECT_TRUE(skin->has<SplitPaneStyle>("default"));

    // The unknown section is skipped with a message.
    EXPECT_TRUE(log.contains("com.example.NotAWidget$Style"));
}

// Covers the three ways to ask for a resource: get throws SkinError when the name is unknown, find
// returns null and has returns false.
TEST(SkinLoad, LookupsAddAllAndStylesByClass) {
    auto skin = testSkin();
    ASSERT_TRUE(skin);
    EXPECT_THROW(skin->get<Label::LabelStyle>("missing"), SkinError);
    // Written out by hand instead of with EXPECT_THROW because the message is checked too; FAIL
    // catches the case where nothing is thrown.
    try {
        skin->getDrawable("nothing");
        FAIL();
    } catch (const SkinError& e) {
        EXPECT_NE(std::string(e.what()).find("nothing"), std::string::npos);
    }
    EXPECT_EQ(skin->find<Label::LabelStyle>("missing"), nullptr);
    EXPECT_FALSE(skin->has<Label::LabelStyle>("missing"));

    // getAll keeps the order of the file; add replaces in place.
    auto labels = skin->getAll<Label::LabelStyle>();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].first, "default");
    EXPECT_EQ(labels[1].first, "framed");
    // A copy of the old style, so only the pointer tells the two apart.
    auto replacement = std::make_shared<Label::LabelStyle>(*labels[0].second);
    skin->add<Label::LabelStyle>("default", replacement);
    // Fetched again, since the earlier list still holds the pointer to the replaced style.
    labels = skin->getAll<Label::LabelStyle>();
    EXPECT_EQ(labels[0].second, replacement);
    EXPECT_EQ(labels.size(), 2u);

    // A tinted copy made in code.
    auto tinted = skin->newDrawable("white", Color(1, 0, 0, 1));
    // A copy has no name of its own, so the result starts with the source name; compare "shade
    // (white, 00000073)" for a tint defined in the skin file.
    EXPECT_EQ(tinted->getName(), "white (ff0000ff)");
    EXPECT_NE(tinted, skin->getDrawable("white"));
    // A copy of a drawable has its own paddings.
    auto copy = skin->newDrawable("frame");
    copy->setLeftWidth(30);
    EXPECT_FLOAT_EQ(skin->getDrawable("frame")->getLeftWidth(), 1);

    // Style classes enumerate their members with values: base-style members first.
    const SkinStyleClass* textButton = SkinStyleClass::of<TextButton::TextButtonStyle>();
    ASSERT_NE(textButton, nullptr);
    EXPECT_EQ(textButton->fullName, "com.badlogic.gdx.scenes.scene2d.ui.TextButton$TextButtonStyle");
    // "up" belongs to the button style that the text button style extends, which shows that
    // inherited members lead the list.
    EXPECT_EQ(textButton->fields.front().name, "up");
    auto style = skin->get<TextButton::TextButtonStyle>("default");
    const auto* over = textButton->field("overFontColor");
    ASSERT_NE(over, nullptr);
    // The accessor is given a bare pointer to the style, so the object must be of the class that
    // the field list describes. An optional colour without a value is reported as not present.
    EXPECT_TRUE(over->get(style.get()).present);
    EXPECT_FALSE(textButton->field("checkedFontColor")->get(style.get()).present);
    // The total and the two positions fix both the contents and the order of the registry; adding
    // or moving a style class means changing these numbers.
    EXPECT_EQ(SkinStyleClass::all().size(), 15u);
    EXPECT_EQ(SkinStyleClass::all()[0].simpleName, "LabelStyle");
    EXPECT_EQ(SkinStyleClass::all()[12].simpleName, "SplitPaneStyle");
}

TEST(SkinLoad, BadReferencesGiveClearErrors) {
    // Each row pairs a faulty skin with a word that the error has to contain, usually the bad name
    // itself. Section names occur with and without their package, so both spellings must be
    // understood for the row to reach its real fault. The last two rows break the structure
    // instead: one text stops in the middle, the other has an array at the top.
    struct Case {
        const char* json;
        const char* mustMention;
    } cases[] = {
        {"{ Label$LabelStyle: { default: { font: nofont } } }", "nofont"},
        {"{ com.badlogic.gdx.scenes.scene2d.ui.Label$LabelStyle: { a: { font: small, fontColor: nocolour } } }",
         "nocolour"},
        {"{ Button$ButtonStyle: { a: { up: noregion } } }", "noregion"},
        {"{ Skin$TintedDrawable: { t: { name: nobase, color: white } } }", "nobase"},
        {"{ Skin$TintedDrawable: { t: { name: white, color: nocolour } } }", "nocolour"},
        {"{ Label$LabelStyle: { a: { parent: noparent } } }", "noparent"},
        {"{ SelectBox$SelectBoxStyle: { a: { font: small, listStyle: nolist } } }", "nolist"},
        {"{ Button$ButtonStyle: { a: { pressedOffsetX: lots } } }", "lots"},
        {"{ BitmapFont: { f: { file: nothere.fnt } } }", "nothere.fnt"},
        {"{ Color: { c: { hex: zz } } }", "zz"},
        {"{ Label$LabelStyle: { a: { font: small ", "line"},
        {"[ 1, 2 ]", "object"},
    };
    for (const Case& c : cases) {
        AppLogCapture log;
        // A new skin for each row, so nothing from an earlier failure can satisfy a later
        // reference.
        Skin skin;
        // These three resources are the valid halves of the rows. With name nobase and color
        // white, for example, the colour resolves and only the base drawable can be at fault.
        skin.add<Color>("white", std::make_shared<Color>(1, 1, 1, 1));
        skin.add<TextureRegion>("white", std::make_shared<TextureRegion>(std::make_shared<Texture>(4, 4)));
        skin.add<BitmapFont>("small", std::shared_ptr<BitmapFont>(BitmapFont::createDefault()));
        std::string error;
        EXPECT_FALSE(skin.loadText(c.json, kData, &error)) << c.json;
        // The culprit must be named in the returned text as well as in the log, since a caller may
        // look at only one of them.
        EXPECT_NE(error.find(c.mustMention), std::string::npos) << error;
        EXPECT_TRUE(log.contains(c.mustMention)) << c.json;
    }
    // A missing file.
    std::string error;
    // A file that cannot be found gives null and an error text, not an exception.
    EXPECT_EQ(Skin::fromFile(kData + "/absent.json", headless(), &error), nullptr);
    EXPECT_NE(error.find("absent.json"), std::string::npos);
}

TEST(SkinLoad, TheShippedSkinLoads) {
    const std::string path = std::string(GLIMMER_ASSETS_DIR) + "/skins/uiskin/uiskin.json";
    // The skin comes from a build step that may not have run, so its absence skips the test
    // instead of failing it.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "the staged archive is not built: " << path;
    std::string error;
    auto skin = Skin::fromFile(path, headless(), &error);
    ASSERT_TRUE(skin) << error;
    EXPECT_TRUE(skin->has<BitmapFont>("default-font"));
    EXPECT_EQ(skin->getDrawable("dialogDim")->getName(), "dialogDim (white, 00000073)");
    EXPECT_TRUE(skin->get<Window::WindowStyle>("dialog")->stageBackground);
    EXPECT_NE(dynamic_cast<NinePatchDrawable*>(skin->getDrawable("button-up").get()), nullptr);
    for (const char* name : {"default", "default-horizontal", "default-vertical"})
        EXPECT_TRUE(skin->has<Slider::SliderStyle>(name)) << name;
    EXPECT_TRUE(skin->has<SplitPaneStyle>("default-vertical"));
    // Widgets build from its default styles.
    TextButton button("OK", *skin);
    EXPECT_GT(button.getPrefWidth(), 0);
    Label label("text", *skin, "ink");
    EXPECT_TRUE(label.getStyle().fontColor.has_value());
}

// Builds a small asset directory, queues one good and one broken skin together, and checks that
// the broken one neither stops the other nor counts as loaded.
TEST(SkinLoad, TheAssetManagerLoadsSkinsWithTheirAtlas) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("widgets-skin-" + std::to_string(::getpid()));
    fs::create_directories(dir / "ui");
    // The page only has to exist as a readable image, so its pixels are left as they are.
    Pixmap page(64, 64);
    ASSERT_TRUE(page.writePng((dir / "ui/testskin.png").string()));
    fs::copy_file(kData + "/testskin.atlas", dir / "ui/testskin.atlas", fs::copy_options::overwrite_existing);
    fs::copy_file(std::string(GLIMMER_TEST_DATA) + "/g2d/tiny.fnt", dir / "ui/tiny.fnt",
                  fs::copy_options::overwrite_existing);
    {
        // The inner scope matters: both streams are flushed and closed at its end, before the
        // manager reads the files.
        std::ofstream json(dir / "ui/testskin.json");
        json << "{ BitmapFont: { f: { file: tiny.fnt } }, Label$LabelStyle: { default: { font: f, background: frame } } }";
        std::ofstream bad(dir / "ui/bad.json");
        bad << "{ Label$LabelStyle: { default: { font: missing ";
    }
    AppLogCapture log;
    // The resolver puts the directory in front of each name, so the assets below are asked for by
    // relative paths.
    AssetManager manager(std::make_shared<PrefixFileHandleResolver>(dir.string()), false);
    // Has to be in place before loading starts, so that textures go through the headless loader.
    manager.setLoader<Texture>(std::make_shared<TextureLoader>(TextureLoader::headless()), "Texture");
    manager.load<Skin>("ui/testskin.json");
    manager.load<Skin>("ui/bad.json");
    manager.finishLoading();
    auto skin = manager.get<Skin>("ui/testskin.json");
    ASSERT_TRUE(skin);
    // Nobody asked for the atlas by name; it came in as a dependency of the skin. That is also why
    // unloading the skin further down must release it.
    EXPECT_TRUE(manager.isLoaded<TextureAtlas>("ui/testskin.atlas"));
    EXPECT_TRUE(skin->get<Label::LabelStyle>("default")->background);
    EXPECT_FALSE(manager.isLoaded<Skin>("ui/bad.json"));
    EXPECT_TRUE(log.contains("bad.json"));
    manager.unload<Skin>("ui/testskin.json");
    EXPECT_FALSE(manager.isLoaded<TextureAtlas>("ui/testskin.atlas"));
    // The manager lets go of its assets before their directory is deleted.
    manager.dispose();
    fs::remove_all(dir);
}
