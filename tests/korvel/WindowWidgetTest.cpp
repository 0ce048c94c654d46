// Windows and dialogs: the bouncing entrance, titles, fitting to their children, the background
// actor and the stay-within-stage flag.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVDialog.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/utils/Align.hpp"
#include "korvel/TextButtonKit.hpp"

using KORVEL2::actors::widgets::QEVDialog;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVWindow;

namespace {

// Adds nothing to the kit, but gives these tests a suite name of their own.
class WindowWidgets : public korvel_test::WidgetKit {};

// Counts the draw calls of an actor standing behind a window.
class CountingActor : public gdx::Actor {
public:
    // Draws nothing and leaves out the base call, so the counter and the last alpha are the only
    // effects.
    void draw(gdx::Batch&, float parentAlpha) override {
        draws++;
        lastAlpha = parentAlpha;
    }
    int draws = 0;
    float lastAlpha = 0;
};

TEST_F(WindowWidgets, ShowBouncingJumpsToAThirdAndBouncesBackToFullSize) {
    QEVWindow window("uiskin", "default");
    // The odd width makes half of it 603.5, which shows that the origin is the exact centre and is
    // not rounded.
    window.setSize(1207, 918);
    window.setVisible(false);
    window.showBouncing(0.5f);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.getOriginX(), 603.5f);
    EXPECT_EQ(window.getOriginY(), 459.0f);

    // A step of zero lets the entrance set its starting scale while no time passes on the curve.
    window.act(0);
    EXPECT_FLOAT_EQ(window.getScaleX(), 0.3f);
    EXPECT_FLOAT_EQ(window.getScaleY(), 0.3f);
    // Each moment of the half second follows the bounce-out curve from 0.3 to 1.
    float elapsed = 0;
    // Four steps reach 0.4 of the 0.5 seconds, which leaves the last tenth for the check of the
    // end state.
    for (float step : {0.1f, 0.1f, 0.1f, 0.1f}) {
        window.act(step);
        elapsed += step;
        // The scale runs over a range of 0.7 above 0.3. After the first step the progress is 0.1 /
        // 0.5 = 0.2, and the curve's value there is multiplied by 0.7 and added to 0.3.
        const float expected = 0.3f + 0.7f * gdx::Interpolation::bounceOut.apply(elapsed / 0.5f);
        EXPECT_NEAR(window.getScaleX(), expected, 1e-4f) << "after " << elapsed;
        EXPECT_NEAR(window.getScaleY(), expected, 1e-4f);
    }
    // The last tenth completes the half second: the scale lands on 1 and the finished action
    // leaves the window.
    window.act(0.1f);
    EXPECT_FLOAT_EQ(window.getScaleX(), 1.0f);
    EXPECT_FALSE(window.hasActions());
}

TEST_F(WindowWidgets, ShowBouncingTwiceStartsAgainFromAThirdAndDropsOtherActions) {
    QEVWindow window("uiskin", "default");
    window.setSize(200, 100);
    window.showBouncing();
    window.act(0);
    window.act(0.7f);
    ASSERT_GT(window.getScaleX(), 0.3f);
    // A ten second move that would shift the window by 50 in one second. X still being 0 at the
    // end shows that the second entrance removed it.
    window.addAction(gdx::Actions::moveBy(500, 0, 10));
    window.showBouncing();
    // The entrance counts as a single action however many steps it has, so a size of 1 means that
    // neither the move nor the first entrance is left.
    EXPECT_EQ(window.getActions().size(), 1u);
    window.act(0);
    EXPECT_FLOAT_EQ(window.getScaleX(), 0.3f);
    // One second is enough to finish the entrance when no duration is given.
    window.act(1.0f);
    EXPECT_FLOAT_EQ(window.getScaleX(), 1.0f);
    EXPECT_EQ(window.getX(), 0.0f);
}

TEST_F(WindowWidgets, TheWindowCentresItsTitleAndTheDialogLeavesItsAlignment) {
    QEVWindow window("uiskin", "default");
    QEVDialog dialog("uiskin", "default");
    // Taken before the title is set, so the check compares the dialog with itself and needs no
    // fixed number.
    const int dialogAlign = dialog.getTitleLabel().getLabelAlign();
    window.setTitleAsString("Prelude");
    dialog.setTitleAsString("Prelude");
    EXPECT_EQ(window.getTitleAsString(), "Prelude");
    EXPECT_EQ(dialog.getTitleAsString(), "Prelude");
    // The label alignment places the text block within the label and the line alignment places
    // each line within the block, so a centred title needs both.
    EXPECT_EQ(window.getTitleLabel().getLabelAlign(), gdx::Align::center);
    EXPECT_EQ(window.getTitleLabel().getLineAlign(), gdx::Align::center);
    EXPECT_EQ(dialog.getTitleLabel().getLabelAlign(), dialogAlign);
}

TEST_F(WindowWidgets, AutosizeWithoutChildrenTakesTheBackgroundOr200) {
    QEVWindow window("uiskin", "default");
    // The expected width of 300 comes from this background, since the fallback would give 200.
    window.setBackgroundDrawable("ui/panel");
    window.autosize();
    EXPECT_EQ(window.getWidth(), 300.0f);
    EXPECT_EQ(window.getHeight(), 200.0f);

    // A style without a background.
    auto bare = std::make_shared<gdx::Window::WindowStyle>();
    skin->add<gdx::Window::WindowStyle>("bare", bare);
    QEVWindow plain("uiskin", "bare");
    plain.autosize();
    EXPECT_EQ(plain.getWidth(), 200.0f);
    EXPECT_EQ(plain.getHeight(), 200.0f);

    QEVDialog dialog("uiskin", "default");
    dialog.autosize();
    EXPECT_EQ(dialog.getWidth(), 200.0f);
    EXPECT_EQ(dialog.getHeight(), 200.0f);
}

TEST_F(WindowWidgets, AutosizeFitsAroundTheChildrenAndKeepsThemInPlace) {
    // Windows and dialogs must fit themselves by the same rule, so one body runs for both and the
    // trace names the failing kind.
    for (bool isDialog : {false, true}) {
        SCOPED_TRACE(isDialog ? "dialog" : "window");
        std::shared_ptr<gdx::Window> window;
        if (isDialog)
            window = std::make_shared<QEVDialog>("uiskin", "default");
        else
            window = std::make_shared<QEVWindow>("uiskin", "default");
        // The label's corner at (100, 50) moves into the window's position: 10 + 100 = 110 and 20
        // + 50 = 70. The label itself goes to (0, 0), so it stays where it was on the stage. The
        // height is the label's 40 plus the title's 60, the width the label's 300.
        window->setPosition(10, 20);
        window->getTitleTable().setHeight(60);
        auto label = std::make_shared<QEVLabel>("uiskin", "default");
        label->setBounds(100, 50, 300, 40);
        window->addActor(label);
        // autosize belongs to another base than gdx::Window, hence the cast across the class tree.
        // The reference form throws if the object lacks that base.
        dynamic_cast<KORVEL2::actors::QEVDisposableActor&>(*window).autosize();
        EXPECT_EQ(window->getWidth(), 300.0f);
        EXPECT_EQ(window->getHeight(), 100.0f);
        EXPECT_EQ(window->getX(), 110.0f);
        EXPECT_EQ(window->getY(), 70.0f);
        EXPECT_EQ(label->getX(), 0.0f);
        EXPECT_EQ(label->getY(), 0.0f);
    }
}

TEST_F(WindowWidgets, TheBackgroundActorIsDrawnFirstAndOnlyWhileSet) {
    auto stage = std::make_shared<gdx::Group>();
    auto window = std::make_shared<QEVWindow>("uiskin", "default");
    auto dark = std::make_shared<CountingActor>();
    // The window keeps the actor without making it a child, so its parent stays null and only the
    // window's own draw reaches it.
    window->setBackgroundActor(dark);
    EXPECT_EQ(window->getBackgroundActor(), dark);
    EXPECT_EQ(dark->getParent(), nullptr);
    korvel_test::NullBatch batch;
    window->draw(batch, 0.75f);
    EXPECT_EQ(dark->draws, 1);
    // The parent alpha given to the window is handed on to the background actor unchanged.
    EXPECT_EQ(dark->lastAlpha, 0.75f);
    // Null takes the actor away again; the count then has to stay at 1 after another draw.
    window->setBackgroundActor(nullptr);
    window->draw(batch, 1);
    EXPECT_EQ(dark->draws, 1);
}

TEST_F(WindowWidgets, StayWithinStageFollowsThePlatformFlagAndTitlePadTopIsKept) {
    QEVWindow window("uiskin", "default");
    EXPECT_TRUE(window.isWithinStage());
    window.stayWithinStage(false);
    // Both getters have to report the change, the widget's own and the one that tells what the
    // window really does.
    EXPECT_FALSE(window.isWithinStage());
    EXPECT_FALSE(window.isKeepWithinStage());
    // The padding is readable from the window and also has to arrive in the title table, which
    // does the layout.
    window.setTitlePadTop(40);
    EXPECT_EQ(window.getTitlePadTop(), 40.0f);
    EXPECT_EQ(window.getTitleTable().getPadTop(), 40.0f);
    QEVDialog dialog("uiskin", "default");
    dialog.stayWithinStage(false);
    EXPECT_FALSE(dialog.isKeepWithinStage());
}

TEST_F(WindowWidgets, TitleFontColourAndBackgroundStayWithTheirOwnWindow) {
    // Both windows name the same style of the skin. Font, colour and background live in the style,
    // so without a copy for each window the changes to the first would show in the second.
    QEVWindow first("uiskin", "default");
    QEVWindow second("uiskin", "default");
    first.setFontColor("00ff00ff");
    first.setBackgroundDrawable("ui/panel");
    first.setFont("arial-30");
    EXPECT_EQ(first.getFontColor(), "00ff00ff");
    EXPECT_EQ(first.getBackgroundDrawable(), "ui/panel");
    EXPECT_EQ(first.getFont(), "arial-30");
    EXPECT_EQ(first.getTitleLabel().getStyle().font, fonts->get("arial-30"));
    EXPECT_EQ(second.getFontColor(), "ffffffff");
    EXPECT_EQ(second.getStyle().background, skinDrawable("window"));
    EXPECT_EQ(second.getBackgroundDrawable(), "");
    // A name that is not found clears the background; the panel set before does not stay.
    first.setBackgroundDrawable("ui/absent");
    EXPECT_EQ(first.getStyle().background, nullptr);
}

TEST_F(WindowWidgets, CloningAWindowCopiesItsOwnPropertiesNotItsChildren) {
    QEVWindow window("uiskin", "default");
    window.setTitleAsString("Summary");
    // The child and the background actor are there only to show that the copy comes without them.
    window.addActor(std::make_shared<QEVLabel>("uiskin", "default"));
    window.setBackgroundActor(std::make_shared<CountingActor>());
    auto parent = std::make_shared<gdx::Group>();
    auto copy = std::dynamic_pointer_cast<QEVWindow>(window.cloneWidget(*parent));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getTitleAsString(), "Summary");
    EXPECT_EQ(copy->getBackgroundActor(), nullptr);
    // Only its title row.
    EXPECT_EQ(copy->getNumChildren(), 1);
}

}  // namespace
