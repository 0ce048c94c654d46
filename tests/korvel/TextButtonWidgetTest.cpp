// Text buttons, image buttons and check boxes: their pictures, fonts, colours and paddings.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "KORVEL2/actors/widgets/QEVCheckBox.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "gdx/scenes/scene2d/ui/Cell.hpp"
#include "korvel/TextButtonKit.hpp"

using KORVEL2::actors::widgets::QEVCheckBox;
using KORVEL2::actors::widgets::QEVImageButton;
using KORVEL2::actors::widgets::QEVTextButton;
using KORVEL2::actors::widgets::readWidgetColor;

namespace {

// The kit is set up again for each test, so a style or atlas changed in one test does not reach
// the next.
class ButtonWidgets : public korvel_test::WidgetKit {};

// Digits are read as red, green, blue and alpha, two each. In FFCC00FF, cc is 204 and 204 / 255 is
// 0.8; in ff000080 the alpha is 128 / 255. Upper and lower case both count, while empty text, nine
// digits, a sign, a hash or another letter gives no colour. No skin is needed, so this is a plain
// TEST.
TEST(WidgetColourText, ReadsUpToEightHexDigitsAsOneUnsignedNumber) {
    struct Case {
        const char* text;
        std::optional<gdx::Color> expected;
    };
    const Case cases[] = {
        {"000000ff", gdx::Color(0, 0, 0, 1)},
        {"ffffffff", gdx::Color(1, 1, 1, 1)},
        {"FFCC00FF", gdx::Color(1, 0.8f, 0, 1)},
        {"ff000080", gdx::Color(1, 0, 0, 128 / 255.0f)},
        // Fewer digits are the low end of the number: "ff" is opaque black, not red.
        {"ff", gdx::Color(0, 0, 0, 1)},
        {"1", gdx::Color(0, 0, 0, 1 / 255.0f)},
        {"", std::nullopt},
        {"fffffffff", std::nullopt},
        {"12345g78", std::nullopt},
        {"-1", std::nullopt},
        {"#ffffff", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<gdx::Color> got = readWidgetColor(c.text);
        // Stops on a mismatch, so that the values below are read only when both sides hold one.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            // One step of a colour channel is 1 / 255, about 0.004, so this tolerance allows
            // rounding but not a channel that is one step off.
            EXPECT_NEAR(got->r, c.expected->r, 1e-6f);
            EXPECT_NEAR(got->g, c.expected->g, 1e-6f);
            EXPECT_NEAR(got->b, c.expected->b, 1e-6f);
            EXPECT_NEAR(got->a, c.expected->a, 1e-6f);
        }
    }
}

TEST_F(ButtonWidgets, ATextButtonKeepsItsSkinPicturesUntilItsNamesAreSet) {
    QEVTextButton button("uiskin", "default");
    EXPECT_EQ(button.getStyle().up, skinDrawable("button-up"));
    EXPECT_EQ(button.getStyle().down, skinDrawable("button-down"));
    EXPECT_EQ(button.getStyle().pressedOffsetX, 0.0f);
    // An empty name means no scene picture has been set and the skin's own is showing.
    EXPECT_EQ(button.getActiveBackground(), "");
    EXPECT_EQ(button.getInactiveBackground(), "");

    button.setInactiveBackground("ui/up");
    button.setActiveBackground("ui/down");
    ASSERT_TRUE(button.getStyle().up);
    // 80 is the width of ui/up; the skin's button-up is 60 wide.
    EXPECT_EQ(button.getStyle().up->getMinWidth(), 80.0f);
    ASSERT_TRUE(button.getStyle().down);
    EXPECT_EQ(button.getStyle().down->getMinWidth(), 84.0f);
    // Setting the active picture fills two slots, down and over, with the same drawable object.
    EXPECT_EQ(button.getStyle().over, button.getStyle().down);
    // The offset was 0 with the skin's pictures. With y pointing up, 3 and -3 move the content
    // right and down while the button is pressed.
    EXPECT_EQ(button.getStyle().pressedOffsetX, 3.0f);
    EXPECT_EQ(button.getStyle().pressedOffsetY, -3.0f);
    EXPECT_EQ(button.getActiveBackground(), "ui/down");
    EXPECT_EQ(button.getInactiveBackground(), "ui/up");
    // The skin's style is untouched.
    EXPECT_EQ(skin->find<gdx::TextButton::TextButtonStyle>("default")->up, skinDrawable("button-up"));

    button.autosize();
    // The size comes from the inactive picture, 80 by 40, not from ui/down, which is 84 by 44.
    EXPECT_EQ(button.getWidth(), 80.0f);
    EXPECT_EQ(button.getHeight(), 40.0f);
}

TEST_F(ButtonWidgets, EmptyOrMalformedNamesLeaveEveryButtonAsItWas) {
    QEVTextButton text("uiskin", "default");
    QEVImageButton image("uiskin", "default");
    QEVCheckBox check("uiskin", "default");
    // One picture is set beforehand, so the loop also shows that a bad name does not clear a good
    // one.
    text.setActiveBackground("ui/down");
    // const auto makes a copy of the style, so these hold the pictures from before the loop
    // whatever the setters do later.
    const auto textStyle = text.getStyle();
    const auto imageStyle = image.getStyle();
    const auto checkStyle = check.getStyle();
    for (const char* name : {"", "nodelimiter"}) {
        SCOPED_TRACE(name);
        text.setActiveBackground(name);
        text.setInactiveBackground(name);
        // The font setter gets an empty string in both rounds. A font name needs no slash, and an
        // unknown one would switch to the skin font, which the next test covers.
        text.setFont(name[0] ? "" : name);
        text.setFontColor(name);
        image.setActiveBackground(name);
        image.setInactiveBackground(name);
        check.setActiveCheck(name);
        check.setInactiveCheck(name);
        check.setFontColor(name);
        EXPECT_EQ(text.getStyle().down, textStyle.down);
        EXPECT_EQ(text.getStyle().up, textStyle.up);
        EXPECT_EQ(text.getStyle().fontColor, textStyle.fontColor);
        EXPECT_EQ(text.getActiveBackground(), "ui/down");
        EXPECT_EQ(image.getStyle().imageUp, imageStyle.imageUp);
        EXPECT_EQ(image.getStyle().imageDown, imageStyle.imageDown);
        EXPECT_EQ(check.getStyle().checkboxOn, checkStyle.checkboxOn);
        EXPECT_EQ(check.getStyle().checkboxOff, checkStyle.checkboxOff);
    }
    // Both messages come from the second round, since they name the bad text.
    EXPECT_TRUE(log.containsText("Drawable name without \"/\": nodelimiter"));
    EXPECT_TRUE(log.containsText("Not a colour: nodelimiter"));
}

TEST_F(ButtonWidgets, AnUnknownRegionEmptiesTheSlotsItFillsAndAnUnknownFontFallsBack) {
    QEVTextButton button("uiskin", "default");
    // The atlas is there but the region is not. Unlike a malformed name, this empties the slots,
    // and the getter reports no name.
    button.setActiveBackground("ui/nothere");
    EXPECT_EQ(button.getStyle().down, nullptr);
    EXPECT_EQ(button.getStyle().over, nullptr);
    EXPECT_EQ(button.getActiveBackground(), "");

    button.setFont("arial-30");
    EXPECT_EQ(button.getStyle().font, fonts->get("arial-30"));
    // The label has a style of its own, so the font has to reach it as well as the button's style.
    EXPECT_EQ(button.getLabel().getStyle().font, fonts->get("arial-30"));
    EXPECT_EQ(button.getFont(), "arial-30");
    button.setFont("nope-12");
    EXPECT_EQ(button.getStyle().font, skinFont);
    EXPECT_TRUE(log.containsText("No font nope-12"));
}

TEST_F(ButtonWidgets, FontColoursStayWithTheirOwnButton) {
    QEVTextButton first("uiskin", "default");
    QEVTextButton second("uiskin", "default");
    first.setFontColor("ff000080");
    EXPECT_EQ(first.getFontColor(), "ff000080");
    // Both buttons start from the same skin style, so this and the skin check below hold only if
    // each button changes a style of its own.
    EXPECT_EQ(second.getFontColor(), "ffffffff");
    EXPECT_EQ(*skin->find<gdx::TextButton::TextButtonStyle>("default")->fontColor, gdx::Color::WHITE);
    QEVCheckBox check("uiskin", "default");
    // Empty because the kit's check box style has no font colour, while its text button style has
    // white.
    EXPECT_EQ(check.getFontColor(), "");
    check.setFontColor("000000ff");
    EXPECT_EQ(check.getFontColor(), "000000ff");
}

TEST_F(ButtonWidgets, ANewImageButtonShowsTheSkinsButtonPicturesAt100By70) {
    QEVImageButton button("uiskin", "default");
    EXPECT_EQ(button.getWidth(), 100.0f);
    EXPECT_EQ(button.getHeight(), 70.0f);
    // The skin's button pictures go into the image slots and the plain up slot stays null. The
    // pressed offset is there from the start, unlike on a text button.
    EXPECT_EQ(button.getStyle().imageUp, skinDrawable("button-up"));
    EXPECT_EQ(button.getStyle().imageDown, skinDrawable("button-down"));
    EXPECT_EQ(button.getStyle().imageOver, skinDrawable("button-down"));
    EXPECT_EQ(button.getStyle().up, nullptr);
    EXPECT_EQ(button.getStyle().pressedOffsetX, 3.0f);
    EXPECT_EQ(button.getStyle().pressedOffsetY, -3.0f);
}

TEST_F(ButtonWidgets, ImageButtonPicturesTakeTheButtonsSize) {
    QEVImageButton button("uiskin", "default");
    // The size is set before the names, because a picture takes the button's size when it is
    // installed: ui/down is 84 by 44 but reports 113 by 109 here.
    button.setSize(113, 109);
    button.setActiveBackground("ui/down");
    button.setInactiveBackground("ui/up");
    for (const auto& d : {button.getStyle().imageDown, button.getStyle().imageUp}) {
        ASSERT_TRUE(d);
        EXPECT_EQ(d->getMinWidth(), 113.0f);
        EXPECT_EQ(d->getMinHeight(), 109.0f);
    }
    // The pictures already have the button's size, so autosize changes nothing.
    button.autosize();
    EXPECT_EQ(button.getWidth(), 113.0f);
    EXPECT_EQ(button.getHeight(), 109.0f);
    EXPECT_GE(button.getPrefWidth(), 113.0f);
    EXPECT_GE(button.getPrefHeight(), 109.0f);
    // The scene's atlas coming again installs the picture again at the button's size then.
    button.setSize(50, 60);
    // Putting the atlas again notifies the button, which still listens to "ui". The new regions
    // are 10 and 12 wide, yet the pictures must measure 50 by 60, neither the region size nor the
    // earlier 113 by 109.
    atlases->put("ui", korvel_test::makeSizedAtlas({{"up", 10, 10}, {"down", 12, 12}}));
    EXPECT_EQ(button.getStyle().imageUp->getMinWidth(), 50.0f);
    EXPECT_EQ(button.getStyle().imageDown->getMinHeight(), 60.0f);
}

TEST_F(ButtonWidgets, CheckBoxPicturesAndTextPaddings) {
    QEVCheckBox check("uiskin", "default");
    check.setTextAsString("Sound");
    check.setActiveCheck("ui/on");
    check.setInactiveCheck("ui/off");
    EXPECT_EQ(check.getActiveCheck(), "ui/on");
    EXPECT_EQ(check.getInactiveCheck(), "ui/off");
    EXPECT_EQ(check.getStyle().checkboxOn->getMinWidth(), 20.0f);
    EXPECT_EQ(check.getStyle().checkboxOff->getMinWidth(), 18.0f);

    check.setTextLeftPad(12);
    check.autosize();
    // Positions are worked out by the layout, so validate() must run before the label and the box
    // are measured.
    check.validate();
    EXPECT_EQ(check.getTextLeftPad(), 12.0f);
    // The label starts 12 units right of the box.
    const gdx::Image& box = check.getImage();
    // This is the gap between the right edge of the box and the label. With a box 20 wide at x 0,
    // the label would start at 32.
    EXPECT_FLOAT_EQ(check.getLabel().getX() - (box.getX() + box.getWidth()), 12.0f);
    check.setTextTopPad(4);
    // Only the stored value is checked for the top pad, as no new layout runs after it is set.
    EXPECT_EQ(check.getTextTopPad(), 4.0f);
    EXPECT_EQ(check.getTextAsString(), "Sound");
}

TEST_F(ButtonWidgets, DisposeStopsEveryButtonListeningToTheScenesManagers) {
    {
        QEVTextButton text("uiskin", "default");
        QEVImageButton image("uiskin", "default");
        QEVCheckBox check("uiskin", "default");
        text.setActiveBackground("ui/down");
        text.setFont("arial-30");
        image.setInactiveBackground("ui/up");
        check.setActiveCheck("ui/on");
        check.setFont("arial-30");
        // Each button listens to "ui" for its one picture, which makes three. The image button has
        // no font, so two listen to the font.
        EXPECT_EQ(atlases->observerCount("ui"), 3);
        EXPECT_EQ(fonts->observerCount("arial-30"), 2);
        text.dispose();
        image.dispose();
        check.dispose();
        // The buttons are still in scope here, so it is dispose() and not a destructor that must
        // have removed the observers.
        EXPECT_EQ(atlases->observerCount("ui"), 0);
        EXPECT_EQ(fonts->observerCount("arial-30"), 0);
    }
}

}  // namespace
