/*
 * Sends simulated pointer and key input to buttons, check boxes, windows and dialogs on a test
 * stage, then reads back their state, drawables and layout. Each test builds its own stage and
 * puts the widget at a known position, so the coordinates of a press decide what it hits.
 * Drawables are compared by pointer, which tells equally sized boxes apart. The order of calls
 * matters: hover is settled when the stage acts, and the tests draw a widget before they read the
 * font colour or image chosen for its state.
 */
#include <gtest/gtest.h>

#include <any>

#include "WidgetTestSupport.hpp"
#include "gdx/Keys.hpp"
#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/scenes/scene2d/ui/CheckBox.hpp"
#include "gdx/scenes/scene2d/ui/Dialog.hpp"
#include "gdx/scenes/scene2d/ui/ImageButton.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"
#include "gdx/scenes/scene2d/ui/Window.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"

using namespace gdx;
using widgettest::box;

namespace {

struct States {
    // Six separate objects of one size: the pointer shows which state was chosen, while a change
    // of state leaves the button's preferred size alone.
    std::shared_ptr<widgettest::BoxDrawable> up = box(40, 20), down = box(40, 20), over = box(40, 20),
                                             checked = box(40, 20), checkedOver = box(40, 20), disabled = box(40, 20);
    // The style shares these drawables rather than copying them, so a test can compare what the
    // button returns with the members here.
    Button::ButtonStyle style() const {
        Button::ButtonStyle s(up, down, checked);
        s.over = over;
        s.checkedOver = checkedOver;
        s.disabled = disabled;
        return s;
    }
};

// Quick clicks show the pressed state for a moment; these tests look at the state at once.
class ButtonStates : public ::testing::Test {
protected:
    void SetUp() override {
        // The duration is static and so applies to every click listener in the process. It is
        // saved here and put back in TearDown, which GoogleTest also runs after a failed assertion
        // in the test body.
        saved_ = ClickListener::visualPressedDuration;
        ClickListener::visualPressedDuration = 0;
    }
    void TearDown() override { ClickListener::visualPressedDuration = saved_; }

private:
    float saved_ = 0;
};

}  // namespace

TEST_F(ButtonStates, ClicksToggleCheckedWithChangeEvents) {
    scenetest::StageFixture s;
    States d;
    auto button = std::make_shared<Button>(d.style());
    button->setPosition(100, 100);
    s.stage->addActor(button);
    int changes = 0;
    bool veto = false;
    button->addListener(ChangeListener::onChanged([&](ChangeListener::ChangeEvent& e, Actor*) {
        // Counts before any veto, so a change that is refused is counted as well.
        changes++;
        if (veto) e.cancel();
    }));
    // No size was set: the width comes from the 40 x 20 drawable. The button therefore covers
    // 100..140 by 100..120, and (110, 110) is inside it.
    EXPECT_FLOAT_EQ(button->getWidth(), 40);
    s.down(110, 110);
    s.up(110, 110);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(changes, 1);
    // Released outside: no click.
    s.down(110, 110);
    s.up(300, 300);
    EXPECT_TRUE(button->isChecked());
    // A cancelled change keeps the state.
    veto = true;
    s.down(110, 110);
    s.up(110, 110);
    EXPECT_TRUE(button->isChecked());
    // The event goes out even though the change is then undone, which is why the count rises from
    // 1 to 2 while the button stays checked.
    EXPECT_EQ(changes, 2);
    // Disabled: clicks do nothing, but code may still set it.
    veto = false;
    button->setDisabled(true);
    s.down(110, 110);
    s.up(110, 110);
    EXPECT_TRUE(button->isChecked());
    button->setChecked(false);
    EXPECT_FALSE(button->isChecked());
    // The disabled clicks added nothing; the third event comes from setChecked(false), because
    // changes made by code are announced too until that is switched off below.
    EXPECT_EQ(changes, 3);
    button->setProgrammaticChangeEvents(false);
    button->setChecked(true);
    EXPECT_EQ(changes, 3);
}

TEST_F(ButtonStates, TheBackgroundFollowsTheState) {
    scenetest::StageFixture s;
    States d;
    auto button = std::make_shared<Button>(d.style());
    button->setPosition(100, 100);
    s.stage->addActor(button);
    EXPECT_EQ(button->getBackgroundDrawable(), d.up);
    s.move(110, 110);
    s.stage->act(0);  // the stage tells actors about the pointer entering them as it acts
    EXPECT_EQ(button->getBackgroundDrawable(), d.over);
    s.down(110, 110);
    // Pressed wins over hovered: the pointer is still on the button here.
    EXPECT_EQ(button->getBackgroundDrawable(), d.down);
    s.up(110, 110);
    // The click checked the button and the pointer has not left, so both states hold and the
    // combined drawable is used. With a visual press duration above 0, the pressed one could still
    // show.
    EXPECT_EQ(button->getBackgroundDrawable(), d.checkedOver);
    s.move(300, 300);
    s.stage->act(0);
    EXPECT_EQ(button->getBackgroundDrawable(), d.checked);
    button->setDisabled(true);
    // Disabled wins over checked, which the button still is.
    EXPECT_EQ(button->getBackgroundDrawable(), d.disabled);
}

TEST_F(ButtonStates, PressedOffsetsMoveTheContentWhileDrawing) {
    scenetest::StageFixture s;
    States d;
    auto style = d.style();
    style.pressedOffsetX = 3;
    style.pressedOffsetY = -3;
    style.unpressedOffsetX = 1;
    std::vector<scenetest::DrawRecord> log;
    // The probe writes to the log through a plain pointer, so the vector must outlive the probe's
    // last draw.
    auto probe = std::make_shared<scenetest::ProbeActor>(&log);
    probe->setSize(10, 10);
    auto button = std::make_shared<Button>(probe, style);
    button->setPosition(100, 100);
    s.stage->addActor(button);
    scenetest::NullBatch batch;
    // Lays the button out now, so that the resting position read next is the one the layout gives.
    button->validate();
    const float restX = probe->getX(), restY = probe->getY();
    s.stage->getRoot()->draw(batch, 1);
    ASSERT_EQ(log.size(), 1u);
    // Button position, then the child's place in it, then the unpressed offset of 1.
    EXPECT_FLOAT_EQ(log[0].x0, 100 + restX + 1);
    s.down(110, 110);
    s.stage->getRoot()->draw(batch, 1);
    // The pressed offset replaces the unpressed one and is not added to it: the shift is 3, not 4.
    EXPECT_FLOAT_EQ(log[1].x0, 100 + restX + 3);
    EXPECT_FLOAT_EQ(log[1].y0, 100 + restY - 3);
    // Drawing leaves the child where the layout put it.
    EXPECT_FLOAT_EQ(probe->getX(), restX);
    s.up(110, 110);
}

TEST_F(ButtonStates, TextImageAndCheckBoxesFollowTheState) {
    scenetest::StageFixture s;
    States d;
    auto font = widgettest::tinyFont();
    TextButton::TextButtonStyle textStyle;
    // Assigns only the button part of the text style; the font and its colours are separate fields
    // filled in below.
    static_cast<Button::ButtonStyle&>(textStyle) = d.style();
    textStyle.font = font;
    textStyle.fontColor = Color(1, 1, 1, 1);
    textStyle.downFontColor = Color(1, 0, 0, 1);
    textStyle.checkedFontColor = Color(0, 1, 0, 1);
    auto text = std::make_shared<TextButton>("AB", textStyle);
    text->setPosition(100, 100);
    s.stage->addActor(text);
    EXPECT_EQ(text->getText(), "AB");
    EXPECT_FLOAT_EQ(text->getPrefWidth(), 40);  // the up drawable is wider than the text
    scenetest::NullBatch batch;
    s.down(110, 110);
    text->draw(batch, 1);
    EXPECT_EQ(*text->getLabel().getStyle().fontColor, Color(1, 0, 0, 1));
    s.up(110, 110);
    // Moves the pointer off the button, so that checked is the only state left to choose the
    // colour.
    s.move(400, 400);
    s.stage->act(0);
    text->draw(batch, 1);
    EXPECT_EQ(*text->getLabel().getStyle().fontColor, Color(0, 1, 0, 1));

    ImageButton::ImageButtonStyle imageStyle(d.style());
    imageStyle.imageUp = box(8, 8);
    imageStyle.imageDown = box(8, 8);
    auto image = std::make_shared<ImageButton>(imageStyle);
    image->setPosition(200, 100);
    s.stage->addActor(image);
    EXPECT_EQ(image->getImage().getDrawable(), imageStyle.imageUp);
    s.down(210, 110);
    image->draw(batch, 1);
    EXPECT_EQ(image->getImage().getDrawable(), imageStyle.imageDown);
    s.up(210, 110);

    // This style has no background drawables, so only the box and the label contribute to the
    // width checked below.
    CheckBox::CheckBoxStyle boxStyle;
    boxStyle.font = font;
    boxStyle.checkboxOn = box(12, 12);
    boxStyle.checkboxOff = box(12, 12);
    auto check = std::make_shared<CheckBox>("AB", boxStyle);
    check->setPosition(300, 100);
    s.stage->addActor(check);
    // The box, then the label: 12 + 12 wide.
    EXPECT_FLOAT_EQ(check->getPrefWidth(), 24);
    check->draw(batch, 1);
    EXPECT_EQ(check->getImage().getDrawable(), boxStyle.checkboxOff);
    s.down(305, 105);
    s.up(305, 105);
    check->draw(batch, 1);
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(check->getImage().getDrawable(), boxStyle.checkboxOn);
    // Padding the label's cell moves the label.
    check->getLabelCell()->padLeft(12);
    check->pack();
    // 12 for the box plus the 12 of new padding. pack() is what lays the cells out again after the
    // padding changed.
    EXPECT_FLOAT_EQ(check->getLabel().getX(), 24);
}

TEST(WindowBehaviour, MovingModalAndKeepingWithinTheStage) {
    scenetest::StageFixture s;
    Window::WindowStyle style(widgettest::tinyFont(), std::nullopt, box(10, 10, 5, 5, 20, 5));
    auto window = std::make_shared<Window>("AB", style);
    window->setBounds(100, 100, 200, 150);
    s.stage->addActor(window);
    // Dragging the title area (the top 20 units) moves the window.
    s.down(150, 240);
    s.drag(170, 230);
    s.up(170, 230);
    // The drag went 20 right and 10 down, so the window goes from (100, 100) to (120, 90).
    EXPECT_FLOAT_EQ(window->getX(), 120);
    EXPECT_FLOAT_EQ(window->getY(), 90);
    // Dragging the body does not.
    s.down(150, 120);
    s.drag(190, 120);
    s.up(190, 120);
    EXPECT_FLOAT_EQ(window->getX(), 120);
    window->setMovable(false);
    // The window now spans 90 to 240 vertically and its title area 220 to 240, so this press does
    // hit the title; only the movable flag holds the window still.
    s.down(150, 230);
    s.drag(190, 230);
    s.up(190, 230);
    EXPECT_FLOAT_EQ(window->getX(), 120);

    // A modal window takes touches anywhere on the stage, so nothing behind it is clicked.
    States d;
    auto behind = std::make_shared<Button>(d.style());
    behind->setPosition(600, 500);
    // Index 0 puts the button at the back, behind the window in drawing and hit order.
    s.stage->getRoot()->addActorAt(0, behind);
    window->setModal(true);
    // The point lies far outside the window's own bounds, yet a modal window answers for it.
    EXPECT_EQ(s.stage->hit(610, 510, true), window.get());
    s.down(610, 510);
    s.up(610, 510);
    EXPECT_FALSE(behind->isChecked());
    window->setModal(false);
    s.down(610, 510);
    s.up(610, 510);
    EXPECT_TRUE(behind->isChecked());

    // Drawing pushes the window back inside the 800 x 600 stage and takes the keyboard focus.
    window->setPosition(700, -40);
    scenetest::NullBatch batch;
    window->draw(batch, 1);
    // The window is 200 wide, so the largest x that keeps it on the stage is 800 - 200 = 600; y
    // rises from -40 to 0.
    EXPECT_FLOAT_EQ(window->getX(), 600);
    EXPECT_FLOAT_EQ(window->getY(), 0);
    EXPECT_EQ(s.stage->getKeyboardFocus(), window.get());
    window->setKeepWithinStage(false);
    window->setPosition(700, -40);
    window->draw(batch, 1);
    EXPECT_FLOAT_EQ(window->getX(), 700);
}

TEST(WindowBehaviour, DialogShowsChoosesAndHides) {
    scenetest::StageFixture s;
    auto font = widgettest::tinyFont();
    Window::WindowStyle style(font, std::nullopt, box(10, 10, 5, 5, 20, 5));
    auto dialog = std::make_shared<Dialog>("AB", style);
    TextButton::TextButtonStyle textStyle;
    textStyle.font = font;
    textStyle.up = box(30, 20);
    auto yes = std::make_shared<TextButton>("A", textStyle);
    auto no = std::make_shared<TextButton>("B", textStyle);
    // Each choice carries a value of any type. The result function gets it as std::any, so it must
    // be read back as exactly the type given here: a std::string for the first, an int for the
    // others.
    dialog->button(yes, std::string("yes")).button(no, 2).key(Keys::ESCAPE, 3);
    dialog->text("AB", Label::LabelStyle(font, std::nullopt));
    std::vector<std::any> results;
    dialog->setResultFunction([&](const std::any& v) { results.push_back(v); });

    dialog->show(*s.stage);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->getStage(), s.stage.get());
    EXPECT_EQ(s.stage->getKeyboardFocus(), dialog.get());
    EXPECT_FLOAT_EQ(dialog->getX(), std::round((800 - dialog->getWidth()) / 2));
    // Buttons sit side by side in the button table below the content.
    Vector2 p(15, 10);
    // Starts from the middle of the 30 x 20 button and converts the point in place, so the click
    // lands wherever the layout put the button.
    yes->localToStageCoordinates(p);
    s.down(static_cast<int>(p.x), static_cast<int>(p.y));
    s.up(static_cast<int>(p.x), static_cast<int>(p.y));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(results[0]), "yes");
    // Hiding fades out, then removes the dialog and gives the focus back.
    s.stage->act(1);
    // Two steps of a second leave time for the fade and for the removal that follows it.
    s.stage->act(1);
    EXPECT_EQ(dialog->getStage(), nullptr);
    EXPECT_EQ(s.stage->getKeyboardFocus(), nullptr);

    // A key chooses too; cancel() keeps the dialog open.
    dialog->setResultFunction([&](const std::any& v) {
        results.push_back(v);
        // Called from inside the result function, this calls off the hiding that would otherwise
        // follow a choice.
        dialog->cancel();
    });
    // The dialog was removed above and is shown a second time, with its buttons and keys still in
    // place.
    dialog->show(*s.stage);
    s.stage->keyDown(Keys::ESCAPE);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(results[1]), 3);
    s.stage->act(1);
    // A second has passed and the dialog is still on the stage, so no hiding was under way.
    EXPECT_EQ(dialog->getStage(), s.stage.get());
    // With no action to run, the dialog is removed at once, without waiting for the stage to act.
    dialog->hide(nullptr);
    EXPECT_EQ(dialog->getStage(), nullptr);
}

TEST(WindowBehaviour, TheStageBackgroundCoversTheStageBehindTheWindow) {
    scenetest::StageFixture s;
    Window::WindowStyle style(widgettest::tinyFont(), std::nullopt, box(10, 10, 5, 5, 20, 5));
    auto dim = box(0, 0);
    style.stageBackground = dim;
    auto window = std::make_shared<Window>("AB", style);
    window->setBounds(100, 50, 200, 150);
    s.stage->addActor(window);
    scenetest::NullBatch batch;
    s.stage->getRoot()->draw(batch, 1);
    ASSERT_EQ(dim->draws.size(), 1u);
    // The window stands at (100, 50), but the background begins at the stage's corner. Its
    // drawable has no size of its own, so the 800 x 600 can only come from the stage.
    EXPECT_FLOAT_EQ(dim->draws[0].x, 0);
    EXPECT_FLOAT_EQ(dim->draws[0].y, 0);
    EXPECT_FLOAT_EQ(dim->draws[0].width, 800);
    EXPECT_FLOAT_EQ(dim->draws[0].height, 600);
}
