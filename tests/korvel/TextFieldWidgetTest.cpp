// Text fields, text areas and string lists: their style copies, typing with a filter and a
// maximum length, and list selection.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVStringList.hpp"
#include "KORVEL2/actors/widgets/QEVTextArea.hpp"
#include "KORVEL2/actors/widgets/QEVTextField.hpp"
#include "gdx/Keys.hpp"
#include "gdx/SceneTestSupport.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"
#include "korvel/TextButtonKit.hpp"

using KORVEL2::actors::widgets::QEVStringList;
using KORVEL2::actors::widgets::QEVTextArea;
using KORVEL2::actors::widgets::QEVTextField;

namespace {

// Adds nothing of its own: the skin, the skin's font and drawables, the atlas and font registries
// and the captured log are inherited from the kit.
class TextWidgets : public korvel_test::WidgetKit {};

TEST_F(TextWidgets, NameAndColourSettersWithEmptyTextsChangeNothing) {
    QEVTextField field("uiskin", "default");
    QEVTextArea area("uiskin", "default");
    QEVStringList list("uiskin", "default");
    // Plain auto makes a value copy, so the setters below cannot alter what the later comparisons
    // are made against.
    const auto fieldStyle = field.getStyle();
    const auto listStyle = list.getStyle();
    field.setBackground("");
    field.setCursor("");
    field.setSelectionDrawable("");
    field.setFont("");
    field.setFontColor("");
    area.setBackground("");
    list.setBackground("");
    list.setSelectionDrawable("");
    list.setFont("");
    list.setFontColorSelected("");
    list.setFontColorUnselected("");
    EXPECT_EQ(field.getStyle().background, fieldStyle.background);
    EXPECT_EQ(field.getStyle().cursor, fieldStyle.cursor);
    EXPECT_EQ(field.getStyle().selection, fieldStyle.selection);
    EXPECT_EQ(field.getStyle().font, fieldStyle.font);
    EXPECT_EQ(field.getStyle().fontColor, fieldStyle.fontColor);
    EXPECT_EQ(list.getStyle().background, listStyle.background);
    EXPECT_EQ(list.getStyle().selection, listStyle.selection);
    EXPECT_EQ(list.getStyle().fontColorSelected, listStyle.fontColorSelected);
    // Names without "/" and texts that are not colours are refused too.
    field.setCursor("caret");
    // "black" is a colour word and not hex digits, so the setter logs it and the style keeps the
    // colour it had.
    list.setFontColorUnselected("black");
    EXPECT_EQ(field.getStyle().cursor, fieldStyle.cursor);
    EXPECT_EQ(list.getStyle().fontColorUnselected, listStyle.fontColorUnselected);
    EXPECT_TRUE(log.containsText("Not a colour: black"));
}

TEST_F(TextWidgets, EachFieldOwnsItsStyle) {
    QEVTextField first("uiskin", "default");
    QEVTextField second("uiskin", "default");
    first.setBackground("players/BarraNombre");
    first.setFontColor("ff0000ff");
    first.setFont("arial-30");
    EXPECT_EQ(first.getBackground(), "players/BarraNombre");
    // The width comes from the region in the players atlas, so this proves that the name was
    // resolved to a drawable and not merely stored.
    EXPECT_EQ(first.getStyle().background->getMinWidth(), 400.0f);
    EXPECT_EQ(first.getFontColor(), "ff0000ff");
    EXPECT_EQ(first.getFont(), "arial-30");
    // The second field was built from the same skin style, so it would show any write that went
    // into the shared style. Its background name is empty because its drawable came with the style
    // and no name was ever set.
    EXPECT_EQ(second.getStyle().background, skinDrawable("textfield"));
    EXPECT_EQ(second.getBackground(), "");
    EXPECT_EQ(second.getFontColor(), "000000ff");
    EXPECT_EQ(skin->find<gdx::TextField::TextFieldStyle>("default")->background, skinDrawable("textfield"));
    // An unknown font replaces arial-30 with the skin's font. An empty name, by contrast, leaves
    // the current font in place.
    first.setFont("unknown-font");
    EXPECT_EQ(first.getStyle().font, skinFont);
    first.setSize(123, 45);
    // For a text field autosize() leaves the width it was given, here 123, whatever its drawables
    // measure.
    first.autosize();
    EXPECT_EQ(first.getWidth(), 123.0f);
    // After dispose() neither registry may still hold an observer for this field, otherwise a
    // later reload would call back into a widget that is finished with.
    first.dispose();
    EXPECT_EQ(atlases->observerCount("players"), 0);
    EXPECT_EQ(fonts->observerCount("arial-30"), 0);
}

TEST_F(TextWidgets, TypingKeepsTheFontsCharactersTheFilterAndTheMaximumLength) {
    scenetest::StageFixture fixture;
    auto field = std::make_shared<QEVTextField>("uiskin", "default");
    field->setBounds(100, 100, 300, 40);
    fixture.stage->addActor(field);
    // The stage hands typed characters to the actor with keyboard focus; without this line they
    // would never reach the field.
    fixture.stage->setKeyboardFocus(field.get());
    int changes = 0;
    field->addListener(
        gdx::ChangeListener::onChanged([&](gdx::ChangeListener::ChangeEvent&, gdx::Actor*) { changes++; }));
    auto type = [&](std::u32string text) {
        // Characters go in one at a time, as keystrokes do, so each is put separately to the font,
        // filter and length checks.
        for (char32_t c : text) fixture.stage->keyTyped(c);
    };

    type(U"Ada L\u00e9a");
    // The built-in font has no "é": it is left out.
    EXPECT_EQ(field->getTextAsString(), "Ada La");
    // Seven characters were typed and one was left out, so six change events arrive: a refused
    // character fires none.
    EXPECT_EQ(changes, 6);

    field->setTextAsString("");
    // With a limit of 4, "Grace" stops at "Grac" and the fifth character is dropped.
    field->setMaxLength(4);
    type(U"Grace");
    EXPECT_EQ(field->getTextAsString(), "Grac");

    field->setTextAsString("");
    // A maximum of 0 means no limit. If 4 were still in force, the five letters of "RDBob" below
    // would not fit.
    field->setMaxLength(0);
    // The filter sees one character at a time and accepts ASCII letters only, so the digits, the
    // dash and the space of "R2-D2 Bob" disappear.
    field->setTextFieldFilter(gdx::TextField::TextFieldFilter::of(
        [](gdx::TextField&, char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }));
    type(U"R2-D2 Bob");
    EXPECT_EQ(field->getTextAsString(), "RDBob");
    // One press of backspace is a key-down followed by the typed control character, and the pair
    // removes just one letter. The control character is no letter, yet the filter must not stop it
    // from deleting.
    fixture.stage->keyDown(gdx::Keys::BACKSPACE);
    type(U"\b");
    EXPECT_EQ(field->getTextAsString(), "RDBo");
}

TEST_F(TextWidgets, TheTextAreaTakesLineBreaks) {
    QEVTextArea area("uiskin", "default");
    area.setSize(300, 200);
    area.setTextAsString("one\ntwo");
    EXPECT_EQ(area.getTextAsString(), "one\ntwo");
    // Lines are worked out during layout, and no stage is here to trigger one. At a width of 300
    // the two short words do not wrap, so the count of 2 comes from the line break alone.
    area.validate();
    EXPECT_EQ(area.getLines(), 2);
}

TEST_F(TextWidgets, SelectionPaddingsNeedASelectionAndNeverReachTheSkin) {
    // The last argument is the selection drawable. With nullptr there, a padding has no drawable
    // to be stored in.
    auto noSelection = std::make_shared<gdx::List::ListStyle>(skinFont, gdx::Color::WHITE, gdx::Color::BLACK, nullptr);
    skin->add<gdx::List::ListStyle>("plain", noSelection);
    QEVStringList plain("uiskin", "plain");
    // Without a selection the call is ignored, and the getter answers 0 instead of failing.
    plain.setSelectionLeftWidth(30);
    EXPECT_EQ(plain.getSelectionLeftWidth(), 0.0f);
    // Once a selection is set, the same call takes effect, and the left, bottom and top paddings
    // are kept apart.
    plain.setSelectionDrawable("players/RectanguloResaltador");
    plain.setSelectionLeftWidth(30);
    plain.setSelectionBottomHeight(15);
    plain.setSelectionTopHeight(9);
    EXPECT_EQ(plain.getSelectionLeftWidth(), 30.0f);
    EXPECT_EQ(plain.getSelectionBottomHeight(), 15.0f);
    EXPECT_EQ(plain.getSelectionTopHeight(), 9.0f);

    // A list still on the skin's selection changes its own copy of it.
    QEVStringList list("uiskin", "default");
    QEVStringList other("uiskin", "default");
    // The list has to copy the skin's drawable before changing it. Writing 12 straight into the
    // shared one would show up both in the skin and in the other list.
    list.setSelectionLeftWidth(12);
    EXPECT_EQ(list.getSelectionLeftWidth(), 12.0f);
    EXPECT_EQ(skinDrawable("selection")->getLeftWidth(), 0.0f);
    EXPECT_EQ(other.getSelectionLeftWidth(), 0.0f);
}

TEST_F(TextWidgets, ItemsColoursAndSelectionOfTheList) {
    QEVStringList list("uiskin", "default");
    // A list without items gives an empty text, not an error.
    EXPECT_EQ(list.getItemAsString(), "");
    list.setItems({"Ada", "Grace", "Edsger"});
    // Setting the item as text replaces the whole list: three names become the single, selected
    // entry "DEBUG".
    list.setItemAsString("DEBUG");
    EXPECT_EQ(list.getItems(), (std::vector<std::string>{"DEBUG"}));
    EXPECT_EQ(list.getItemAsString(), "DEBUG");
    list.setFontColorSelected("ffffffff");
    list.setFontColorUnselected("000000ff");
    // Dereferenced so that the colour values are compared and not the pointers.
    EXPECT_EQ(*list.getStyle().fontColorSelected, gdx::Color(1, 1, 1, 1));
    EXPECT_EQ(list.getFontColorSelected(), "ffffffff");
    EXPECT_EQ(list.getFontColorUnselected(), "000000ff");

    scenetest::StageFixture fixture;
    auto players = std::make_shared<QEVStringList>("uiskin", "default");
    players->setItems({"Ada", "Grace", "Edsger"});
    players->setBounds(100, 100, 200, players->getPrefHeight());
    fixture.stage->addActor(players);
    // Counting starts after setItems(), so the automatic selection of the first item is not
    // included.
    int changes = 0;
    players->addListener(
        gdx::ChangeListener::onChanged([&](gdx::ChangeListener::ChangeEvent&, gdx::Actor*) { changes++; }));
    EXPECT_EQ(players->getSelectedIndex(), 0);
    const float item = players->getItemHeight();
    // The last item is the lowest.
    const int y = static_cast<int>(100 + item / 2);
    // With a row height of 20, y would be 110, the middle of the lowest row. The press and release
    // there move the selection from index 0 to 2 and give a single change event.
    fixture.down(150, y);
    fixture.up(150, y);
    EXPECT_EQ(players->getSelectedIndex(), 2);
    ASSERT_TRUE(players->getSelected());
    EXPECT_EQ(*players->getSelected(), "Edsger");
    EXPECT_EQ(changes, 1);
}

}  // namespace
