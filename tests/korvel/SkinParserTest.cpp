/*
 * Checks what a parser draws out of a skin: its styles as text fields, and the colours, fonts and
 * tinted drawables those styles use. Skins come from JSON text through skinFromText or are put
 * together in code, with drawables from named whose text form may describe a tint. After parse,
 * the style table is keyed by class, then style, then field, and fieldsOf does that lookup.
 * Numbers stand in the fields as text, while colours, fonts and tints stand there as names that
 * lead to tables of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KORVEL2/types/SkinParser.hpp"
#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"
#include "korvel/SkinTestSupport.hpp"

using KORVEL2::types::SkinParser;

namespace {

// A skin read from JSON text, with fonts from the fixture folder and a 16 x 16 atlas region
// "white" to draw with; everything headless.
std::shared_ptr<gdx::Skin> skinFromText(const std::string& json) {
    auto atlas = std::make_shared<gdx::TextureAtlas>();
    atlas->addRegion("white", std::make_shared<gdx::Texture>(16, 16), 0, 0, 16, 16);
    auto skin = std::make_shared<gdx::Skin>(atlas);
    // Has to be set before loadText, which reads the fonts and so asks for their pages.
    skin->setFontPageLoader(skin_test::headless().fontPages);
    std::string error;
    // The folder passed here is where the font file small.fnt is found.
    EXPECT_TRUE(skin->loadText(json, skin_test::dataDir() + "/every", &error)) << error;
    return skin;
}

// A drawable whose text form is the given name, as a skin would name it.
std::shared_ptr<gdx::Drawable> named(const std::string& name) {
    auto d = std::make_shared<gdx::TextureRegionDrawable>(gdx::TextureRegion(std::make_shared<gdx::Texture>(4, 4)));
    // The parser goes by this text: "tint (white, ff0000ff)" makes an ordinary 4 x 4 drawable
    // count as a tint.
    d->setName(name);
    return d;
}

// Looks up the section, then the style within it. If either is absent the result is one shared
// empty map, so the reference is valid in both cases, but an absent style looks just like a style
// without fields. A test that has to tell them apart must ask getStyles itself. Otherwise the
// reference leads into the parser's own table, so read it before parsing again.
const SkinParser::FieldMap& fieldsOf(SkinParser& parser, const std::string& section, const std::string& style) {
    static const SkinParser::FieldMap none;
    const SkinParser::StyleMap* s = parser.getStyles().get(section);
    if (!s) return none;
    const SkinParser::FieldMap* f = s->get(style);
    return f ? *f : none;
}

// Sections are keyed by the full Java class name, in which $ joins a nested class to its outer
// one.
constexpr const char* kLabel = "com.badlogic.gdx.scenes.scene2d.ui.Label$LabelStyle";
constexpr const char* kButton = "com.badlogic.gdx.scenes.scene2d.ui.Button$ButtonStyle";

}  // namespace

TEST(SkinParser, SkinWithoutStylesGivesEmptyTables) {
    auto skin = std::make_shared<gdx::Skin>();
    skin->add<gdx::Color>("loose", std::make_shared<gdx::Color>(1, 0, 0, 1));  // referenced by no style
    SkinParser parser(skin);
    parser.parse();
    EXPECT_TRUE(parser.getStyles().empty());
    EXPECT_TRUE(parser.getColors().empty());
    EXPECT_TRUE(parser.getBitmapFonts().empty());
    EXPECT_TRUE(parser.getTintedDrawables().empty());
}

TEST(SkinParser, KnowsTheThirteenStyleClassesAndTheNamedColours) {
    SkinParser parser(std::make_shared<gdx::Skin>());
    // Null entries are ruled out first, as the lines below dereference some of them.
    for (const gdx::SkinStyleClass* c : parser.getStyleClasses()) ASSERT_NE(c, nullptr);
    // Checking the front, index 9 and the back pins down the order of the classes as well as their
    // presence.
    EXPECT_EQ(parser.getStyleClasses().front()->simpleName, "LabelStyle");
    EXPECT_EQ(parser.getStyleClasses()[9]->simpleName, "SliderStyle");
    EXPECT_EQ(parser.getStyleClasses().back()->simpleName, "SplitPaneStyle");

    const auto& colors = parser.getDefaultColors();
    // Fatal if wrong, because the keys are indexed below.
    ASSERT_EQ(colors.size(), 33u);
    const std::vector<std::string> keys = colors.keys();
    EXPECT_EQ(keys.front(), "clear");
    EXPECT_EQ(keys[3], "light_gray");
    EXPECT_EQ(keys.back(), "maroon");
    // gdx has a SCARLET constant, but this table leaves it out, which is why the next test expects
    // a hexadecimal name for that colour.
    EXPECT_FALSE(colors.containsKey("scarlet"));
    EXPECT_EQ(*colors.get("dark_gray"), gdx::Color::DARK_GRAY);
}

TEST(SkinParser, NamesColoursAfterNamedColoursOrTheirTruncatedBytes) {
    SkinParser parser(std::make_shared<gdx::Skin>());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Without a named match, the name is "color" and two hex digits each for red, green, blue and
    // alpha. A channel is multiplied by 255 and the fraction is cut off: 0.01 gives 2.55 and so
    // 02, 0.02 gives 5.1 and so 05, 0.03 gives 7.65 and so 07. Comparing the truncated bytes is
    // also what makes 0.5 match gray.
    const struct {
        gdx::Color color;
        const char* name;
    } cases[] = {
        {gdx::Color::WHITE, "white"},
        {gdx::Color(0, 0, 0, 0), "clear"},  // before black: the first named colour that matches
        {gdx::Color::LIGHT_GRAY, "light_gray"},
        {gdx::Color(0.5f, 0.5f, 0.5f, 1), "gray"},  // 127.5 truncates to the gray of 0x7f
        {gdx::Color(1, 0.5f, 0, 1), "colorff7f00ff"},
        {gdx::Color::fromRgba8888(0x00000073), "color00000073"},
        {gdx::Color(0.999f, 0.999f, 0.999f, 1), "colorfefefeff"},  // truncated, not rounded to white
        {gdx::Color::SCARLET, "colorff341cff"},  // a named colour the skin tools do not know
        {gdx::Color(0.01f, 0, 0.02f, 0.03f), "color02000507"},  // leading zeros kept
        {gdx::Color(nan, 2, -1, 0.5f), "color00ff007f"},  // out of range: clamped, NaN as 0
    };
    for (const auto& c : cases) EXPECT_EQ(parser.getColorName(c.color), c.name) << c.name;
}

TEST(SkinParser, RegistersTheColoursTheStylesUse) {
    // The colours are written inside the styles and have no name in the skin, so the parser has to
    // find one for each.
    auto skin = skinFromText(R"({
        BitmapFont: { small: { file: small.fnt } },
        LabelStyle: {
            a: { font: small, fontColor: { r: 1, g: 1, b: 1, a: 1 } },
            b: { font: small, fontColor: { r: 1, g: 0.5, b: 0, a: 1 } },
            c: { font: small, fontColor: { r: 1, g: 1, b: 1, a: 1 } },
        },
    })");
    SkinParser parser(skin);
    parser.parse();
    // Three styles give two entries, because c repeats the white of a. The keys follow the order
    // in which the styles use the colours.
    EXPECT_EQ(parser.getColors().keys(), (std::vector<std::string>{"white", "colorff7f00ff"}));
    EXPECT_EQ(*parser.getColors().get("colorff7f00ff"), gdx::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(*fieldsOf(parser, kLabel, "a").get("fontColor"), "white");
    EXPECT_EQ(*fieldsOf(parser, kLabel, "b").get("fontColor"), "colorff7f00ff");
}

TEST(SkinParser, OneFontFileGivesOneFontNamedAfterTheFile) {
    auto skin = skinFromText(R"({
        BitmapFont: { first: { file: small.fnt }, second: { file: small.fnt } },
        LabelStyle: { a: { font: second }, b: { font: first } },
    })");
    SkinParser parser(skin);
    parser.parse();
    // The skin has two names for small.fnt, but the parser goes by the file, so both become small
    // and neither first nor second is kept.
    ASSERT_EQ(parser.getBitmapFonts().size(), 1u);
    EXPECT_EQ(*parser.getBitmapFonts().get("small"), SkinParser::BitmapFontWrapper("small", "small.fnt"));
    EXPECT_EQ(*fieldsOf(parser, kLabel, "a").get("font"), "small");
    EXPECT_EQ(*fieldsOf(parser, kLabel, "b").get("font"), "small");
}

TEST(SkinParser, AFontAddedInCodeIsNamedAsTheSkinNamesIt) {
    skin_test::LogLines log;
    auto skin = std::make_shared<gdx::Skin>();
    std::shared_ptr<gdx::BitmapFont> font = gdx::BitmapFont::createDefault();
    skin->add<gdx::BitmapFont>("builtin", font);
    skin->add<gdx::Label::LabelStyle>("default", std::make_shared<gdx::Label::LabelStyle>(font, std::nullopt));
    SkinParser parser(skin);
    parser.parse();
    // There is no file to name the font after, so the skin's own name is used, and the file name
    // builtin.fnt is derived from it.
    EXPECT_EQ(*fieldsOf(parser, kLabel, "default").get("font"), "builtin");
    EXPECT_EQ(*parser.getBitmapFonts().get("builtin"), SkinParser::BitmapFontWrapper("builtin", "builtin.fnt"));
    EXPECT_TRUE(log.contains("not read from a file"));
}

TEST(SkinParser, ReadsTintedDrawablesOfASkinFile) {
    auto skin = skinFromText(R"({
        Color: { opaque: { hex: ffffffff } },
        TintedDrawable: { lit: { name: white, color: opaque } },
        ButtonStyle: { a: { up: lit, down: white, over: lit } },
    })");
    SkinParser parser(skin);
    parser.parse();
    const SkinParser::FieldMap& f = fieldsOf(parser, kButton, "a");
    EXPECT_EQ(*f.get("up"), "lit");
    EXPECT_EQ(*f.get("down"), "white");
    EXPECT_EQ(*f.get("over"), "lit");
    ASSERT_EQ(parser.getTintedDrawables().size(), 1u);
    // A tint is stored as its own name, the name of the drawable it colours and the name of the
    // colour. The first white is the region; the second is the colour, which the skin calls opaque
    // but whose ffffffff matches the named white.
    EXPECT_EQ(*parser.getTintedDrawables().get("lit"), SkinParser::TintedDrawableWrapper("lit", "white", "white"));
    ASSERT_EQ(parser.getColors().size(), 1u);
    EXPECT_EQ(*parser.getColors().get("white"), gdx::Color(1, 1, 1, 1));
}

TEST(SkinParser, ATintMetAgainIsNotReadAgain) {
    auto skin = std::make_shared<gdx::Skin>();
    auto style = std::make_shared<gdx::Button::ButtonStyle>();
    style->up = named("tint (white, ff0000ff)");
    style->down = named("tint (white, 00ff00ff)");  // same tint name: its colour is never looked at
    // The blanks around the name, the drawable and the digits all have to be dropped.
    style->over = named(" spaced  ( knob ,  00000073 ) ");
    skin->add<gdx::Button::ButtonStyle>("default", style);
    SkinParser parser(skin);
    parser.parse();
    const SkinParser::FieldMap& f = fieldsOf(parser, kButton, "default");
    EXPECT_EQ(*f.get("up"), "tint");
    EXPECT_EQ(*f.get("down"), "tint");
    EXPECT_EQ(*f.get("over"), "spaced");
    // ff0000ff matches the named red, while 00000073 matches no named colour and keeps its digits.
    EXPECT_EQ(parser.getColors().keys(), (std::vector<std::string>{"red", "color00000073"}));
    EXPECT_EQ(*parser.getTintedDrawables().get("spaced"),
              SkinParser::TintedDrawableWrapper("spaced", "knob", "color00000073"));
    // The last byte, 0x73, is 115, which makes alpha about 0.451.
    EXPECT_NEAR(parser.getColors().get("color00000073")->a, 115 / 255.0f, 1e-7f);
}

TEST(SkinParser, DrawableNamesThatAreNotTintsAreKeptOrFallBack) {
    skin_test::LogLines log;
    auto skin = std::make_shared<gdx::Skin>();
    auto odd = named("odd (no colour");
    // Registered so that the skin has a name to offer for this object when its text form is of no
    // use.
    skin->add<gdx::Drawable>("oddOne", odd);
    auto style = std::make_shared<gdx::Button::ButtonStyle>();
    style->up = named("plain, with comma");  // no "(": a plain name, whatever else it holds
    style->down = odd;                       // "(" but no ",": the name the skin gives it
    // Has the shape of a tint, but zz is not hexadecimal. The field still gets the name nohex,
    // while no tint and no colour is registered.
    style->over = named("nohex (white, zz)");
    style->checked = named("( white, ff )");  // no tint name
    skin->add<gdx::Button::ButtonStyle>("default", style);
    SkinParser parser(skin);
    parser.parse();
    const SkinParser::FieldMap& f = fieldsOf(parser, kButton, "default");
    EXPECT_EQ(*f.get("up"), "plain, with comma");
    EXPECT_EQ(*f.get("down"), "oddOne");
    EXPECT_EQ(*f.get("over"), "nohex");
    // With nothing before the bracket the text is not taken apart but kept whole, blanks included.
    EXPECT_EQ(*f.get("checked"), "( white, ff )");
    EXPECT_TRUE(parser.getTintedDrawables().empty());
    EXPECT_TRUE(parser.getColors().empty());
    EXPECT_TRUE(log.contains("no colour in hexadecimal"));
}

TEST(SkinParser, WritesNumbersLikeJavaAndSkipsAbsentMembers) {
    auto skin = std::make_shared<gdx::Skin>();
    auto style = std::make_shared<gdx::Button::ButtonStyle>();
    style->pressedOffsetX = 2;
    // Java turns to scientific notation below 0.001 and from ten million upwards, so this value
    // and 1e7 are on the far side of the limits, while 2 and -0.5 are written plainly, with at
    // least one digit after the point.
    style->pressedOffsetY = 0.0001f;
    style->unpressedOffsetX = 1e7f;
    style->unpressedOffsetY = -0.5f;
    skin->add<gdx::Button::ButtonStyle>("offsets", style);
    skin->add<gdx::Label::LabelStyle>("bare", std::make_shared<gdx::Label::LabelStyle>());
    SkinParser parser(skin);
    parser.parse();
    const SkinParser::FieldMap& f = fieldsOf(parser, kButton, "offsets");
    // The drawables of this style are null and leave no key at all, not a key with an empty value.
    EXPECT_EQ(f.keys(), (std::vector<std::string>{"pressedOffsetX", "pressedOffsetY", "unpressedOffsetX",
                                                  "unpressedOffsetY"}));
    EXPECT_EQ(*f.get("pressedOffsetX"), "2.0");
    EXPECT_EQ(*f.get("pressedOffsetY"), "1.0E-4");
    EXPECT_EQ(*f.get("unpressedOffsetX"), "1.0E7");
    EXPECT_EQ(*f.get("unpressedOffsetY"), "-0.5");
    // Asked of getStyles directly, because fieldsOf would return an empty map for an absent
    // section too.
    ASSERT_NE(parser.getStyles().get(kLabel), nullptr);
    EXPECT_TRUE(fieldsOf(parser, kLabel, "bare").empty());
}

TEST(SkinParser, ParsingAgainGivesTheSameTablesAndKeepsSectionsNoLongerFound) {
    auto skin = skinFromText(R"({
        BitmapFont: { small: { file: small.fnt } },
        Color: { dim: { r: 0, g: 0, b: 0, a: 0.5 } },
        TintedDrawable: { shade: { name: white, color: dim } },
        LabelStyle: { a: { font: small, fontColor: dim, background: shade } },
    })");
    SkinParser parser(skin);
    parser.parse();
    // auto makes copies here. References would show the result of the second parse as well, and
    // the comparisons below would compare it with itself.
    const auto styles = parser.getStyles();
    const auto colors = parser.getColors();
    const auto fonts = parser.getBitmapFonts();
    const auto tinted = parser.getTintedDrawables();
    parser.parse();
    EXPECT_EQ(parser.getStyles().keys(), styles.keys());
    // The second parse must neither double the fields nor change their order.
    EXPECT_EQ(fieldsOf(parser, kLabel, "a").keys(), (std::vector<std::string>{"font", "fontColor", "background"}));
    EXPECT_EQ(parser.getColors().keys(), colors.keys());
    EXPECT_EQ(parser.getBitmapFonts().keys(), fonts.keys());
    EXPECT_EQ(parser.getTintedDrawables().keys(), tinted.keys());

    // The label styles go, a button style comes: the label section of the first parse stays,
    // the tables of colours, fonts and tints are those of the new parse.
    skin->remove<gdx::Label::LabelStyle>("a");
    // This style sets no drawable, and no style with a font or a colour remains, so the tables
    // rebuilt by the next parse come out empty.
    skin->add<gdx::Button::ButtonStyle>("b", std::make_shared<gdx::Button::ButtonStyle>());
    parser.parse();
    EXPECT_EQ(parser.getStyles().keys(), (std::vector<std::string>{kLabel, kButton}));
    EXPECT_TRUE(parser.getColors().empty());
    EXPECT_TRUE(parser.getBitmapFonts().empty());
    EXPECT_TRUE(parser.getTintedDrawables().empty());
}

TEST(SkinParser, ReadsTheStagedDefaultSkin) {
    const std::string json = std::string(GLIMMER_ASSETS_DIR) + "/skins/uiskin/uiskin.json";
    // The skin is an asset staged outside the test data, so its absence skips the test and is not
    // counted as a failure.
    if (!std::filesystem::exists(json)) GTEST_SKIP() << "no staged skin at " << json;
    std::string error;
    auto skin = skin_test::loadHeadless(json, &error);
    ASSERT_TRUE(skin) << error;
    SkinParser parser(skin);
    parser.parse();
    ASSERT_NE(parser.getTintedDrawables().get("dialogDim"), nullptr);
    EXPECT_EQ(*parser.getTintedDrawables().get("dialogDim"),
              SkinParser::TintedDrawableWrapper("dialogDim", "white", "color00000073"));
    const gdx::Color* dim = parser.getColors().get("color00000073");
    ASSERT_NE(dim, nullptr);
    // The byte 0x73 became a float on reading and is truncated back here; a float slightly too
    // small would come out as 0x72.
    EXPECT_EQ(SkinParser::truncatedRgba8888(*dim), 0x00000073u);
    EXPECT_EQ(*parser.getBitmapFonts().get("default"), SkinParser::BitmapFontWrapper("default", "default.fnt"));
    // One section for each style class the parser knows, so this skin uses all of them.
    EXPECT_EQ(parser.getStyles().size(), 13u);
}
