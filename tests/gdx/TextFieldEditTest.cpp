/*
 * Drives text fields and text areas through a stage and checks the text, cursor, selection and
 * change events that result. FieldFixture puts a field on the stage, gives it the keyboard focus
 * and a clipboard held in memory, and counts its changes. Input takes two paths: type() sends
 * characters, which insert or erase text, and key() sends key presses, which move the cursor or
 * run shortcuts. Modifier keys are set on the global Gdx::input(), so they must be released before
 * the next step. The text area tests reuse the same fixture with a TextArea as its field.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetTestSupport.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/Keys.hpp"
#include "gdx/scenes/scene2d/ui/Clipboard.hpp"
#include "gdx/scenes/scene2d/ui/TextArea.hpp"
#include "gdx/scenes/scene2d/ui/TextField.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"

using namespace gdx;

namespace {

// Keeps the text in a public member, so a test can plant or read the contents without the system
// clipboard.
class FakeClipboard : public Clipboard {
public:
    std::string contents;
    std::string getContents() override { return contents; }
    void setContents(const std::string& text) override { contents = text; }
};

// A focused text field on a stage, typed into through the stage like real key input.
struct FieldFixture : scenetest::StageFixture {
    // Initialised before the constructor body runs, which matters because style() reads it there.
    std::shared_ptr<BitmapFont> font = widgettest::monoFont();
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<TextField> field;
    int changes = 0;

    // Without an argument it builds an empty one-line field. A given field, such as a TextArea, is
    // used instead and keeps its own style.
    explicit FieldFixture(std::shared_ptr<TextField> f = nullptr) {
        field = f ? f : std::make_shared<TextField>("", style());
        field->setClipboard(clipboard);
        field->setBounds(10, 10, 400, 40);
        // The listener holds a pointer to this fixture, so the field must fire no change after the
        // fixture is gone.
        field->addListener(ChangeListener::onChanged([this](ChangeListener::ChangeEvent&, Actor*) { changes++; }));
        stage->addActor(field);
        // Typed characters go to the actor with the keyboard focus, so without this type() would
        // have no effect on the field.
        stage->setKeyboardFocus(field.get());
    }
    ~FieldFixture() {
        // The input state is global and outlives the fixture. A modifier still held here would
        // change how the next test's keys are read.
        Gdx::input().releaseAll();
    }
    TextField::TextFieldStyle style() {
        TextField::TextFieldStyle s;
        s.font = font;
        return s;
    }
    void type(const std::u32string& text) {
        // Sends the character alone, with no key press or release around it.
        for (char32_t c : text) stage->keyTyped(c);
    }
    void key(int keycode) {
        // Sends no character, so a letter key pressed here types nothing by itself.
        stage->keyDown(keycode);
        stage->keyUp(keycode);
    }
    void withModifier(int modifier, int keycode) {
        // The modifier is held for the whole key press and released afterwards. Other modifiers
        // stay as they are, so a caller can hold Shift around a call that adds Ctrl.
        Gdx::input().onKeyDown(modifier);
        key(keycode);
        Gdx::input().onKeyUp(modifier);
    }
};

}  // namespace

TEST(TextFieldEdit, TypingInsertsAtTheCursorAndFiresChanges) {
    FieldFixture f;
    f.type(U"hello");
    EXPECT_EQ(f.field->getText(), "hello");
    EXPECT_EQ(f.field->getCursorPosition(), 5);
    // One change is fired per inserted character.
    EXPECT_EQ(f.changes, 5);
    f.key(Keys::LEFT);
    f.key(Keys::LEFT);
    // Two steps left from 5 put the cursor at 3, between "hel" and "lo".
    f.type(U"XY");
    EXPECT_EQ(f.field->getText(), "helXYlo");
    f.key(Keys::HOME);
    f.type(U"<");
    f.key(Keys::END);
    f.type(U">");
    EXPECT_EQ(f.field->getText(), "<helXYlo>");
    // Characters the font lacks, and control characters, are not inserted.
    f.type(U"\u4e2d\x01");
    EXPECT_EQ(f.field->getText(), "<helXYlo>");

    // Without the keyboard focus nothing is typed.
    f.stage->setKeyboardFocus(nullptr);
    f.type(U"zz");
    EXPECT_EQ(f.field->getText(), "<helXYlo>");
}

TEST(TextFieldEdit, BackspaceAndDeleteAtBothEnds) {
    // Backspace and delete (127) arrive as typed characters here, not as key codes.
    struct Case {
        const char* name;
        int cursor;
        char32_t key;
        const char* text;
        int cursorAfter;
    } cases[] = {
        {"backspace at the start does nothing", 0, U'\b', "abc", 0},
        {"backspace at the end", 3, U'\b', "ab", 2},
        {"backspace in the middle", 2, U'\b', "ac", 1},
        {"delete at the end does nothing", 3, 127, "abc", 3},
        {"delete at the start", 0, 127, "bc", 0},
    };
    for (const Case& c : cases) {
        FieldFixture f;
        f.field->setText("abc");
        f.field->setCursorPosition(c.cursor);
        // Setting up the text may count as a change, so the counter restarts just before the key
        // under test.
        f.changes = 0;
        f.type(std::u32string(1, c.key));
        EXPECT_EQ(f.field->getText(), c.text) << c.name;
        EXPECT_EQ(f.field->getCursorPosition(), c.cursorAfter) << c.name;
        // The expected count follows from the text: a key that leaves "abc" as it was must fire
        // nothing.
        EXPECT_EQ(f.changes, std::string(c.text) == "abc" ? 0 : 1) << c.name;
    }
}

TEST(TextFieldEdit, FilterAndMaxLength) {
    FieldFixture f;
    f.field->setTextFieldFilter(TextField::TextFieldFilter::digitsOnly());
    f.field->setMaxLength(4);
    f.type(U"1a2b3c4d5");
    // The letters are filtered out, and the fifth digit is refused because four are already there.
    EXPECT_EQ(f.field->getText(), "1234");
    // The filter and the limit also hold for pasted and set text.
    f.field->setText("98x76543");
    // Filtering comes before cutting to length. Cutting first would keep "98x7" and end with
    // "987".
    EXPECT_EQ(f.field->getText(), "9876");
    f.clipboard->contents = "55";
    f.field->setSelection(1, 3);
    // The selection covers "87", so the pasted "55" takes its place between 9 and 6 and the length
    // stays at 4.
    f.withModifier(Keys::CONTROL_LEFT, Keys::V);
    EXPECT_EQ(f.field->getText(), "9556");
    // At the limit a typed character replacing a selection still fits.
    f.field->setSelection(0, 1);
    f.type(U"1");
    EXPECT_EQ(f.field->getText(), "1556");
    // Nothing is selected any more, so this character would be the fifth and is refused.
    f.type(U"2");
    EXPECT_EQ(f.field->getText(), "1556");
}

TEST(TextFieldEdit, SelectionIsReplacedByTypingAndRemovedByBackspace) {
    FieldFixture f;
    f.field->setText("one two three");
    f.field->setCursorPosition(4);
    // Shift+Ctrl+Right selects a word.
    Gdx::input().onKeyDown(Keys::SHIFT_LEFT);
    // Shift stays down from the line before, because this call releases Ctrl alone. The selection
    // ends before the space after "two".
    f.withModifier(Keys::CONTROL_LEFT, Keys::RIGHT);
    Gdx::input().onKeyUp(Keys::SHIFT_LEFT);
    EXPECT_EQ(f.field->getSelection(), "two");
    f.type(U"2");
    EXPECT_EQ(f.field->getText(), "one 2 three");
    EXPECT_FALSE(f.field->hasSelection());

    // The cursor stands at 5, after the typed "2", so Shift+Home selects from there back to the
    // start.
    f.withModifier(Keys::SHIFT_LEFT, Keys::HOME);
    EXPECT_EQ(f.field->getSelection(), "one 2");
    // With a selection, backspace removes all of it and not one character more.
    f.type(U"\b");
    EXPECT_EQ(f.field->getText(), " three");
    EXPECT_EQ(f.field->getCursorPosition(), 0);

    // A refused character leaves the selection and the text alone.
    f.field->setTextFieldFilter(TextField::TextFieldFilter::of([](TextField&, char32_t c) { return c != U'#'; }));
    f.field->selectAll();
    f.type(U"#");
    // The filter has to decide before the selection is deleted, or a refused character would still
    // erase text.
    EXPECT_EQ(f.field->getText(), " three");
    EXPECT_TRUE(f.field->hasSelection());
    // Left without Shift drops the selection and moves the cursor.
    f.key(Keys::LEFT);
    EXPECT_FALSE(f.field->hasSelection());
}

TEST(TextFieldEdit, CopyCutPasteThroughTheClipboard) {
    FieldFixture f;
    f.field->setText("copy me");
    f.field->setSelection(0, 4);
    f.withModifier(Keys::CONTROL_LEFT, Keys::C);
    EXPECT_EQ(f.clipboard->contents, "copy");
    // Copying leaves the selection in place, so the cut works on the same four characters.
    f.withModifier(Keys::CONTROL_LEFT, Keys::X);
    EXPECT_EQ(f.field->getText(), " me");
    f.key(Keys::END);
    f.withModifier(Keys::CONTROL_LEFT, Keys::V);
    EXPECT_EQ(f.field->getText(), " mecopy");
    // Line breaks in pasted text are dropped by a one-line field.
    f.clipboard->contents = "a\nb";
    f.withModifier(Keys::CONTROL_LEFT, Keys::V);
    EXPECT_EQ(f.field->getText(), " mecopyab");

    // Password mode never copies or cuts.
    f.field->setPasswordMode(true);
    // A marker text: if either shortcut got through, it would be overwritten.
    f.clipboard->contents = "untouched";
    f.field->selectAll();
    f.withModifier(Keys::CONTROL_LEFT, Keys::C);
    f.withModifier(Keys::CONTROL_LEFT, Keys::X);
    EXPECT_EQ(f.clipboard->contents, "untouched");
    EXPECT_EQ(f.field->getText(), " mecopyab");
}

TEST(TextFieldEdit, ListenerHearsEveryKeyIncludingEnter) {
    FieldFixture f;
    std::u32string heard;
    f.field->setTextFieldListener(TextField::TextFieldListener::of([&](TextField&, char32_t c) { heard += c; }));
    // The listener gets the carriage return unchanged, even though the field inserts nothing for
    // it.
    f.type(U"ab\r");
    EXPECT_EQ(heard, U"ab\r");
    EXPECT_EQ(f.field->getText(), "ab");  // a one-line field writes no line break
}

TEST(TextFieldEdit, ACancelledChangeRestoresTheText) {
    FieldFixture f;
    f.field->setText("keep");
    f.field->setCursorPosition(4);
    // Added after setText, so the veto does not touch the starting text.
    f.field->addListener(ChangeListener::onChanged([](ChangeListener::ChangeEvent& e, Actor*) { e.cancel(); }));
    f.type(U"x\b");
    EXPECT_EQ(f.field->getText(), "keep");
    EXPECT_EQ(f.field->getCursorPosition(), 4);
}

TEST(TextFieldEdit, TabMovesTheFocusInReadingOrder) {
    FieldFixture f;
    auto below = std::make_shared<TextField>("second", f.style());
    below->setBounds(10, -50, 100, 30);
    auto right = std::make_shared<TextField>("first-right", f.style());
    right->setBounds(300, 10, 100, 30);
    f.stage->addActor(below);
    f.stage->addActor(right);
    // Narrowed from 400 so that it stands clear of the field at x = 300, with both in one row.
    f.field->setBounds(10, 10, 100, 30);
    f.type(U"\t");
    // The order follows position, not insertion: "below" was added to the stage first, yet the
    // field to the right in the same row comes next.
    EXPECT_EQ(f.stage->getKeyboardFocus(), right.get());
    // A field reached by Tab has its whole text selected.
    EXPECT_EQ(right->getSelection(), "first-right");
    f.stage->keyTyped(U'\t');
    EXPECT_EQ(f.stage->getKeyboardFocus(), below.get());
    f.stage->keyTyped(U'\t');
    // After the last field the focus wraps to the first, and Shift+Tab wraps the other way.
    EXPECT_EQ(f.stage->getKeyboardFocus(), f.field.get());
    Gdx::input().onKeyDown(Keys::SHIFT_LEFT);
    f.stage->keyTyped(U'\t');
    Gdx::input().onKeyUp(Keys::SHIFT_LEFT);
    EXPECT_EQ(f.stage->getKeyboardFocus(), below.get());
}

TEST(TextFieldEdit, PressingPlacesTheCursorAndDraggingSelects) {
    FieldFixture f;
    f.field->setText("abcdef");
    // The font has a fixed width, so the advance of one letter serves for all of them.
    const float advance = f.font->getData().getGlyph(U'a')->xadvance;
    // Brings the layout up to date before pointer positions are turned into text positions.
    f.field->validate();
    // Stage x of the boundary between "ab" and "cd", a little to the right.
    const int x = 10 + static_cast<int>(advance * 2 + 2);
    f.down(x, 30);
    EXPECT_EQ(f.field->getCursorPosition(), 2);
    // Five advances from the field's left edge is the boundary after "e", so the selection runs
    // from 2 to 5.
    f.drag(10 + static_cast<int>(advance * 5 + 2), 30);
    f.up(10 + static_cast<int>(advance * 5 + 2), 30);
    EXPECT_EQ(f.field->getSelection(), "cde");
}

TEST(TextAreaEdit, EnterBreaksLinesAndUpDownKeepTheColumn) {
    // Needed just for its style: the area must exist before the fixture that takes it, and the
    // keys go to the second fixture.
    FieldFixture f(nullptr);
    auto area = std::make_shared<TextArea>("", f.style());
    FieldFixture a(area);
    a.type(U"abcdef\rxy\rlonger line");
    // The typed carriage return is stored as a line feed. The lines start at 0, 7 and 10, and the
    // positions below build on that.
    EXPECT_EQ(area->getText(), "abcdef\nxy\nlonger line");
    area->validate();
    area->setCursorPosition(4);  // after "abcd"
    a.key(Keys::DOWN);
    EXPECT_EQ(area->getCursorPosition(), 9);  // line 2 has only "xy": its end
    a.key(Keys::DOWN);
    EXPECT_EQ(area->getCursorPosition(), 10 + 4);  // back at column 4
    a.key(Keys::UP);
    a.key(Keys::UP);
    EXPECT_EQ(area->getCursorPosition(), 4);
    a.key(Keys::UP);  // the first line: stays put at the top
    EXPECT_EQ(area->getCursorPosition(), 4);
    a.key(Keys::END);
    // End goes to the end of the current line, not of the whole text.
    EXPECT_EQ(area->getCursorPosition(), 6);
    a.key(Keys::DOWN);
    a.key(Keys::HOME);
    EXPECT_EQ(area->getCursorPosition(), 7);
    EXPECT_EQ(area->getLines(), 3);
    // Shift+Down selects down to the same column of the next line.
    area->setCursorPosition(1);
    Gdx::input().onKeyDown(Keys::SHIFT_LEFT);
    a.key(Keys::DOWN);
    Gdx::input().onKeyUp(Keys::SHIFT_LEFT);
    // From column 1 of the first line to column 1 of the second is 1 to 8, and the line break
    // between them is part of the selection.
    EXPECT_EQ(area->getSelection(), "bcdef\nx");
}

TEST(TextAreaEdit, LongLinesWrapAtSpaces) {
    FieldFixture f(nullptr);
    auto area = std::make_shared<TextArea>("", f.style());
    FieldFixture a(area);
    const float advance = a.font->getData().getGlyph(U'a')->xadvance;
    // Room for eight characters, with one unit to spare against rounding.
    area->setSize(advance * 8 + 1, 200);
    area->setText("aaaa bbbb cc");
    area->validate();
    ASSERT_EQ(area->getLines(), 2);
    // "aaaa bbbb" needs nine characters, so the line breaks at the space. The space stays with the
    // first line, and the second starts at the first "b".
    EXPECT_EQ(area->getLineStarts()[1], 5);
}
