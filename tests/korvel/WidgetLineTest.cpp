/*
 * Checks the one-line text form of widgets in both directions: WidgetBuilder::deserialize turns a
 * line into a widget, and the builder found through WidgetType turns a widget back into its line.
 * Cases go through the fixture's read and write, or call deserialize directly where the error text
 * matters. The lines name atlas regions and a font, which the fixture registers before each test.
 * Refused input shows up in two ways, as a null widget with a reason, or as a widget without the
 * refused value and a line in the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KORVEL2/actors/widgets/QEVDragTarget.hpp"
#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/types/WidgetBuilder.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"
#include "korvel/KorvelFixture.hpp"
#include "tarvox/LogCapture.hpp"

using KORVEL2::actors::widgets::QEVGroup;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::types::WidgetBuilder;
using KORVEL2::types::WidgetType;

namespace {

const std::string kImageClass = "com.mossgate.KORVEL2.actors.widgets.QEVImage";
const std::string kLabelClass = "com.mossgate.KORVEL2.actors.widgets.QEVLabel";

// Supplies the atlas "asktutorial" and the font "arial-30" on top of the base fixture, whose
// set-up has to run first because it provides the atlases and fonts filled here.
class WidgetLine : public korvel_test::KorvelTest {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        // The numbers given with the regions come back as sizes: the image test expects a minimum
        // width of 64 from BackgroundOptions.
        atlases->put("asktutorial", korvel_test::makeAtlas({{"BackgroundOptions", 64}, {"panel", 32}}));
        fonts->put("arial-30", korvel_test::makeFont());
    }

    // Gives null both when the line is refused and when it yields a widget of another class than
    // T, so a test has to assert the result before using it.
    template <class T>
    std::shared_ptr<T> read(const std::string& line) {
        return std::dynamic_pointer_cast<T>(WidgetBuilder::deserialize(line));
    }
    // Picks the builder by the actual kind of the widget, so one helper serves images, labels and
    // groups alike.
    std::string write(gdx::Actor& widget) { return WidgetType::getType(widget).getBuilder().serialize(widget); }

    tarvox_test::LogCapture log;
};

TEST_F(WidgetLine, ImageLineOfAShippedListReadsExactlyAndWritesBackTheSameText) {
    // The members stand in the order the builder writes them, because the last check compares the
    // whole text and not just the values.
    const std::string line = "{class:" + kImageClass +
                             ",Name:imgBackground,X:0,Y:0,Width:1920,Height:1200,Glyph:asktutorial/BackgroundOptions}";
    auto image = read<QEVImage>(line);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getName(), "imgBackground");
    EXPECT_EQ(image->getX(), 0.0f);
    EXPECT_EQ(image->getY(), 0.0f);
    EXPECT_EQ(image->getWidth(), 1920.0f);
    EXPECT_EQ(image->getHeight(), 1200.0f);
    EXPECT_EQ(image->getGlyph(), "asktutorial/BackgroundOptions");
    ASSERT_TRUE(image->getDrawable());
    // 64 is the width of the registered region, so the glyph name was resolved to a drawable and
    // not just stored as text.
    EXPECT_EQ(image->getDrawable()->getMinWidth(), 64.0f);
    EXPECT_EQ(write(*image), line);
}

TEST_F(WidgetLine, LabelLineRunsClassSkinStyleThenTheSavedPropertiesAndRoundTrips) {
    // The text needs its quotes because it holds a comma, which would otherwise end the value. The
    // uneven numbers 96.14288 and 0.07 must come back digit for digit.
    const std::string line = "{class:" + kLabelClass +
                             ",Skin:uiskin,Style:default,Name:lblWelcome,X:356.5,Y:96.14288,Width:1207,Height:0.07,"
                             "Text:\"Welcome, DEBUG\",Background:asktutorial/panel,Font:arial-30,FontColor:a52a2aff,Align:1}";
    auto label = read<QEVLabel>(line);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getSkinAsString(), "uiskin");
    EXPECT_EQ(label->getStyleAsString(), "default");
    EXPECT_EQ(label->getName(), "lblWelcome");
    EXPECT_EQ(label->getX(), 356.5f);
    EXPECT_EQ(label->getY(), 96.14288f);
    EXPECT_EQ(label->getHeight(), 0.07f);
    EXPECT_EQ(label->getText(), "Welcome, DEBUG");
    EXPECT_EQ(label->getBackground(), "asktutorial/panel");
    EXPECT_EQ(label->getFont(), "arial-30");
    // Compares pointers: the label's style has to use the very font registered under that name.
    EXPECT_EQ(label->getStyle().font, fonts->get("arial-30"));
    EXPECT_EQ(label->getFontColor(), "a52a2aff");
    EXPECT_EQ(label->getAlign(), 1);
    EXPECT_EQ(write(*label), line);
}

TEST_F(WidgetLine, QuotedAndBareTextsReadBackUnchanged) {
    struct Case {
        std::string text;
        std::string written;
    };
    // A comma, a bracket or brace, a blank at either end, a double slash, the words true and null
    // and the empty text all bring quotes. A line break or a backslash alone is only escaped, and
    // 42 stays bare. In the text with "hi" the comma forces the outer quotes, and the inner ones
    // then get a backslash each.
    const Case cases[] = {
        {"Play", "Play"},
        {"Welcome, DEBUG", "\"Welcome, DEBUG\""},
        {"a}b", "\"a}b\""},
        {"a]b", "\"a]b\""},
        {" lead", "\" lead\""},
        {"trail ", "\"trail \""},
        {"true", "\"true\""},
        {"null", "\"null\""},
        {"", "\"\""},
        {"[x", "\"[x\""},
        {"x//y", "\"x//y\""},
        {"two\nlines", "two\\nlines"},
        {"say \"hi\", ok", "\"say \\\"hi\\\", ok\""},
        {"back\\slash", "back\\\\slash"},
        {"42", "42"},
    };
    for (const Case& c : cases) {
        auto label = std::make_shared<QEVLabel>("uiskin", "default");
        label->setText(c.text);
        const std::string line = write(*label);
        // The commas on both sides pin the whole value, so a bare text written with needless
        // quotes, or the other way round, does not match.
        EXPECT_NE(line.find(",Text:" + c.written + ","), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a line never holds a raw line break";
        auto back = read<QEVLabel>(line);
        ASSERT_TRUE(back) << line;
        EXPECT_EQ(back->getText(), c.text) << line;
    }
}

TEST_F(WidgetLine, FloatsAreWrittenCompactlyAndEveryShippedFormReadsBack) {
    struct Case {
        std::string written;
        float value;
        std::string rewritten;
    };
    // The three columns are the form read, the value expected and the form written back. 899.0
    // reads as 899 and is written without its fraction, while the small number keeps its exponent
    // form.
    const Case cases[] = {
        {"1920", 1920.0f, "1920"},
        {"0.5", 0.5f, "0.5"},
        {"899.0", 899.0f, "899"},
        {"3.5762787E-7", 3.5762787E-7f, "3.5762787E-7"},
        {"-12.25", -12.25f, "-12.25"},
    };
    for (const Case& c : cases) {
        auto group = read<QEVGroup>("{class:com.mossgate.KORVEL2.actors.widgets.QEVGroup,Name:g,X:" + c.written +
                                    ",Y:0,Width:1,Height:1}");
        ASSERT_TRUE(group) << c.written;
        // An exact comparison is right here, since reading the text must give the same float as
        // the literal.
        EXPECT_EQ(group->getX(), c.value) << c.written;
        EXPECT_EQ(write(*group), "{class:com.mossgate.KORVEL2.actors.widgets.QEVGroup,Name:g,X:" + c.rewritten +
                                     ",Y:0,Width:1,Height:1}");
    }
}

TEST_F(WidgetLine, AlignmentReadsBackCentreOnlyWhenItWasCentre) {
    struct Case {
        int set;
        int written;
        int readBack;
    };
    // Each row is the alignment set, the number written and the number read back. Setting 2 writes
    // 16, which reads back as 8; setting 16 writes 8. Only 1 comes back as 1, and the other rows
    // end at 8.
    const Case cases[] = {{1, 1, 1}, {2, 16, 8}, {8, 8, 8}, {0, 8, 8}, {16, 8, 8}};
    for (const Case& c : cases) {
        auto label = std::make_shared<QEVLabel>("uiskin", "default");
        label->setAlign(c.set);
        const std::string line = write(*label);
        // The closing brace keeps Align:1 from matching Align:16 and also fixes Align as the last
        // member of the line.
        EXPECT_NE(line.find("Align:" + std::to_string(c.written) + "}"), std::string::npos) << line;
        auto back = read<QEVLabel>(line);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->getAlign(), c.readBack) << "setAlign(" << c.set << ")";
    }
    // A label whose alignment was never set writes 0, whereas setAlign(0) above writes 8.
    auto fresh = std::make_shared<QEVLabel>("uiskin", "default");
    EXPECT_NE(write(*fresh).find("Align:0}"), std::string::npos);
}

TEST_F(WidgetLine, MembersInAnotherOrderStillSetEveryProperty) {
    auto image = read<QEVImage>("{class:" + kImageClass + ",Glyph:asktutorial/panel,Height:5,Name:img,Y:3,X:2,Width:4}");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getName(), "img");
    EXPECT_EQ(image->getX(), 2.0f);
    EXPECT_EQ(image->getWidth(), 4.0f);
    EXPECT_EQ(image->getGlyph(), "asktutorial/panel");
}

TEST_F(WidgetLine, TheFirstMembersAfterTheClassAlwaysFeedTheConstructor) {
    // A label takes two construction arguments, and they are taken by position: lblX is tried as
    // the skin and 12 as the style. Both members still count as properties too, so the name and X
    // are set as well.
    auto label = read<QEVLabel>("{class:" + kLabelClass + ",Name:lblX,X:12,Skin:uiskin,Style:default}");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getName(), "lblX");
    EXPECT_EQ(label->getX(), 12.0f);
    // The names were given to the constructor first, then replaced by the Skin and Style members.
    EXPECT_EQ(label->getSkinAsString(), "uiskin");
    EXPECT_TRUE(log.containsText("No skin registered as \"lblX\""));
}

TEST_F(WidgetLine, BadLinesYieldNoWidgetAndSayWhy) {
    struct Case {
        std::string line;
        std::string reason;
    };
    // The rows cover keys the class does not have, unknown classes, missing construction
    // arguments, values that cannot be parsed, and text that is no closed object. The last row
    // names a class that is known but has no Name property.
    const Case cases[] = {
        {"{class:" + kLabelClass + ",Skin:uiskin,Style:default,Glyph:asktutorial/panel}", "Undefined key \"Glyph\""},
        {"{class:" + kImageClass + ",Skin:uiskin,Style:default,Name:img}", "Undefined key \"Skin\""},
        {"{class:com.mossgate.KORVEL2.actors.widgets.QEVNothing,Name:x}", "Unknown widget class"},
        {"{class:java.lang.String}", "Unknown widget class"},
        {"{class:" + kLabelClass + "}", "Missing construction argument Skin"},
        {"{class:" + kLabelClass + ",Skin:uiskin}", "Missing construction argument Style"},
        {"{class:" + kImageClass + ",X:left}", "is not a float"},
        {"{class:" + kLabelClass + ",Skin:uiskin,Style:default,Align:wide}", "is not a int"},
        {"{class:" + kImageClass + ",Name:img", "Not a widget line"},
        {"", "Not a widget line"},
        {"[1,2]", "Not a widget line"},
        {"{class:gdx.Actor,Name:plain}", "Undefined key \"Name\""},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so a reason left from the row before cannot satisfy the
        // check.
        std::string error;
        EXPECT_EQ(WidgetBuilder::deserialize(c.line, &error), nullptr) << c.line;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " -> " << error;
    }
}

TEST_F(WidgetLine, ARefusedValueIsSkippedAndTheWidgetStillComes) {
    // Two values are refused here, a glyph without a slash and a null X. Y comes after both and is
    // still set, so reading goes on past them. A word such as left for X makes the whole line fail
    // instead.
    auto image = read<QEVImage>("{class:" + kImageClass + ",Name:img,Glyph:noslash,X:null,Y:7}");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getGlyph(), "");
    EXPECT_FALSE(image->getDrawable());
    EXPECT_EQ(image->getY(), 7.0f);
    EXPECT_TRUE(log.containsText("noslash"));
}

TEST_F(WidgetLine, AKindWhoseClassIsNotRegisteredYieldsNoWidget) {
    // The kind is reached by reference and outlives this test, so whatever is unbound below has to
    // be bound again before the end.
    WidgetType& kind = WidgetType::DRAGTARGET();
    const std::string line = "{class:" + kind.getFullClassName() + ",Name:t,X:1,Y:2}";
    // Shows that the line is good while the class is bound, so the later failure can only come
    // from unbinding it.
    ASSERT_TRUE(WidgetBuilder::deserialize(line));
    kind.unbindClass();
    std::string error;
    EXPECT_EQ(WidgetBuilder::deserialize(line, &error), nullptr);
    EXPECT_NE(error.find("Unknown widget class"), std::string::npos) << error;
    // Making an instance directly, without a line, gives null as well.
    EXPECT_EQ(kind.createInstance("t"), nullptr);
    // Puts the kind back for later tests: first the class, then the constructor used for reading
    // lines. The same line must read again afterwards.
    KORVEL2::actors::widgets::QEVDragTarget::registerKind();
    kind.setSerializationConstructor();
    EXPECT_TRUE(WidgetBuilder::deserialize(line));
}

}  // namespace
