// The board scenes' two message windows: typing label, slides, closing by OK, press or delay.
#include <gtest/gtest.h>

#include <memory>

#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/SceneTestSupport.hpp"
#include "glimmerfolds/boards/views/MessageBox.hpp"
#include "glimmerfolds/boards/views/MessageBoxSmall.hpp"
#include "korvel/TextButtonKit.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace {

using glimmerfolds::boards::views::MessageBox;
using glimmerfolds::boards::views::MessageBoxSmall;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVTextButton;
using KORVEL2::actors::widgets::QEVWindow;

// Gives the tests a real stage driven by hand: window() builds what the boxes expect to find,
// act() moves time on, and Stage1920 sends presses. No graphics context is needed.
class MessageBoxTest : public korvel_test::WidgetKit {
protected:
    // A stage over the game's 1920 x 1200 area, stage units = pixels, no batch.
    struct Stage1920 {
        Stage1920() {
            gdx::Viewport::setGlViewportFunction(&scenetest::noGlViewport);
            viewport = std::make_shared<gdx::ScreenViewport>();
            stage = std::make_unique<gdx::Stage>(viewport);
            viewport->update(1920, 1200, true);
        }
        ~Stage1920() {
            stage.reset();
            gdx::Viewport::setGlViewportFunction(nullptr);
        }
        // Touch input counts y from the top and the stage from the bottom, so a press at stage y =
        // 30 is sent as 1170.
        bool downAt(float x, float y) { return stage->touchDown(int(x), 1200 - int(y), 0, 0); }
        bool upAt(float x, float y) { return stage->touchUp(int(x), 1200 - int(y), 0, 0); }
        std::shared_ptr<gdx::ScreenViewport> viewport;
        std::unique_ptr<gdx::Stage> stage;
    };

    // A window of the actor list: a text label, and an OK button when asked.
    std::shared_ptr<QEVWindow> window(const std::string& name, float w, float h, bool withButton) {
        auto win = std::make_shared<QEVWindow>("uiskin", "default");
        win->setName(name);
        win->setSize(w, h);
        auto label = std::make_shared<QEVLabel>("uiskin", "default");
        // The boxes look the label up by this name and refuse a window without it.
        label->setName(MessageBox::LABEL_NAME);
        label->setBounds(40, 60, 300, 40);
        win->addActor(label);
        if (withButton) {
            // Kept in the fixture's member, because the large box wants the button as a separate
            // argument. It stays null when no button was asked for.
            button = std::make_shared<QEVTextButton>("uiskin", "default");
            button->setName("btnCloseWinAvatarTalk");
            button->setBounds(150, 10, 100, 40);
            win->addActor(button);
        }
        stage.stage->addActor(win);
        return win;
    }
    void act(float seconds) {
        // Steps of 0.05 s let actions pass through their stages as they would over frames. The
        // small margin keeps rounding in the sum from adding a step: 0.8 s gives 16.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) stage.stage->act(0.05f);
    }

    Stage1920 stage;
    std::shared_ptr<QEVTextButton> button;
};

TEST_F(MessageBoxTest, AMissingWindowButtonOrLabelIsRefused) {
    korvel_test::LogLines log;
    EXPECT_EQ(MessageBox::create(nullptr, nullptr), nullptr);
    auto noLabel = std::make_shared<QEVWindow>("uiskin", "default");
    EXPECT_EQ(MessageBoxSmall::create(noLabel), nullptr);
    EXPECT_TRUE(log.containsText("has no label lblAvatarTalkTypewritter"));
    // This window has the label, so the refusal can only come from the button that is not there.
    auto win = window("winAvatarTalk", 800, 400, false);
    EXPECT_EQ(MessageBox::create(win, nullptr), nullptr);
    EXPECT_TRUE(log.containsText("has no OK button"));
}

TEST_F(MessageBoxTest, TheLargeBoxSlidesUpAndOkRunsTheCallbackWhileTheTextIsStillTyping) {
    auto win = window("winAvatarTalk", 800, 400, true);
    auto box = MessageBox::create(win, button);
    ASSERT_TRUE(box);
    EXPECT_FALSE(win->isVisible());
    // The label of the actor list serves as a template: it is hidden, and the typing label takes
    // over its name, place and size inside the window.
    EXPECT_FALSE(box->getBaseLabel()->isVisible());
    ASSERT_TRUE(box->getLabel());
    EXPECT_EQ(box->getLabel()->getName(), MessageBox::LABEL_NAME);
    EXPECT_EQ(box->getLabel()->getParent(), win.get());
    EXPECT_EQ(box->getLabel()->getX(), 40);
    EXPECT_EQ(box->getLabel()->getWidth(), 300);

    int oks = 0;
    box->show("Hello there, traveller", tarvox::extra::SimpleCallback::of([&] { ++oks; }));
    EXPECT_TRUE(win->isVisible());
    EXPECT_TRUE(win->isModal());
    EXPECT_EQ(win->getX(), 260);
    // The window is 400 high, so this puts it almost wholly below the screen's bottom edge before
    // the slide starts.
    EXPECT_LT(win->getY(), -399);
    EXPECT_EQ(box->getLabel()->getText(), "Hello there, traveller");
    act(0.8f);
    EXPECT_NEAR(win->getY(), 0, 0.01);
    // Press OK at once (the text is far from typed).
    stage.downAt(260 + 200, 30);
    // The button covers x 150 to 250 and y 10 to 50 inside the window, which now stands at (260,
    // 0), so (460, 30) is its centre.
    stage.upAt(260 + 200, 30);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(win->isVisible());

    // A delayed show waits, then slides up with the new text and callback.
    box->show(1.0f, "Later", tarvox::extra::SimpleCallback::of([&] { oks += 10; }));
    // Just short of the 1 s delay. The next 0.2 s cross it, and only then does the window appear.
    act(0.9f);
    EXPECT_FALSE(win->isVisible());
    act(0.2f);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(box->getLabel()->getText(), "Later");
}

TEST_F(MessageBoxTest, TheSmallBoxSlidesInFromTheRightAndClosesByPressOrDelay) {
    auto win = window("winAvatarTalkSmall", 600, 300, false);
    // 50 units beyond the right edge of the 1920 wide stage.
    win->setPosition(1970, 500);
    auto box = MessageBoxSmall::create(win);
    ASSERT_TRUE(box);

    // Non-modal: a press outside is ignored, a press inside slides it away.
    box->showNonModal("Click me", 1200, 500);
    EXPECT_FALSE(win->isModal());
    EXPECT_FALSE(win->isWithinStage());
    EXPECT_EQ(win->getX(), 1970) << "already off-screen: slides from where it is";
    act(0.8f);
    EXPECT_NEAR(win->getX(), 1200, 0.01);
    // The window covers x 1200 to 1800 and y 500 to 800, so this press misses it, while (1300,
    // 600) further down lands inside.
    stage.downAt(300, 300);
    stage.upAt(300, 300);
    act(1.0f);
    EXPECT_TRUE(win->isVisible());
    EXPECT_NEAR(win->getX(), 1200, 0.01);
    stage.downAt(1300, 600);
    stage.upAt(1300, 600);
    act(0.6f);
    EXPECT_FALSE(win->isVisible());
    EXPECT_NEAR(win->getX(), 1970, 0.01);

    // Shown again while on screen: restarts from beyond the right edge with the new text.
    box->show("First", 1000, 400);
    act(0.8f);
    box->show("Second", 1000, 400, 0);
    // Showing it again moves the window back off-screen at once; the slide of the first text is
    // not continued from x = 1000.
    EXPECT_EQ(win->getX(), 1970);
    EXPECT_TRUE(box->showingText("Second"));
    EXPECT_FALSE(box->showingText("First"));
    act(5.0f);
    EXPECT_TRUE(win->isVisible()) << "a delay of 0 never closes it";

    // Modal: any press that reaches it closes it; with a delay it leaves by itself.
    stage.downAt(100, 100);
    stage.upAt(100, 100);
    act(0.6f);
    EXPECT_FALSE(win->isVisible());
    box->show("Bye", 1000, 400, 2.0f);
    // Room for the slide in, the delay of 2 s, the slide out and a little spare time, 3.6 s in
    // all.
    act(0.7f + 2.0f + 0.7f + 0.2f);
    EXPECT_FALSE(win->isVisible());
    EXPECT_NEAR(win->getX(), 1970, 0.01);
}

}  // namespace
