// The goal panel: rows per goal, the entrance (spacing, ignored notifications, the progress shown
// at its end), fills and texts after plays, the checkmark stamp with its sound, and the plain
// cropped bars without a fill shader (headless there is no GL, so the shader never compiles).
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVAnimation.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "common/LogCapture.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"
#include "glimmerfolds/boards/Target.hpp"
#include "glimmerfolds/boards/views/BoardTargetView.hpp"
#include "glimmerfolds/boards/views/BoardTargetViewDebug.hpp"
#include "glimmerfolds/boards/views/CroppedFill.hpp"
#include "glimmerfolds/boards/views/sfx/PoolParticles.hpp"
#include "game/EffectsRig.hpp"
#include "korvel/KorvelFixture.hpp"

namespace {

using namespace glimmerfolds::boards;
using namespace glimmerfolds::boards::views;
using KORVEL2::actors::widgets::QEVAnimation;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;

// Notifies its views as the board does.
class PlayTarget : public Target {
public:
    // Tests write a goal's count directly and then call this, since the attached panel learns of
    // the change through the notification.
    void tell(Operation op) { notifyView(op); }
};

// Each test gets a fresh configuration, sound list and reset counter. The sound list collects the
// names of the sounds the panel plays, so tests can check both that a sound came and that none
// did.
class GoalPanel : public korvel_test::KorvelTest {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        // Needs the base SetUp to have run, because the atlases it dereferences come from the base
        // fixture.
        config = effectsrig::goalPanelConfiguration(*atlases, sounds);
    }

    // Call it after the goals are added, as the tests do. The target receives a raw pointer that
    // carries no ownership, so the caller has to hold the returned panel for as long as it sends
    // notifications.
    std::shared_ptr<BoardTargetView> panelFor(PlayTarget& target) {
        auto panel = std::make_shared<BoardTargetView>(config);
        panel->setAfterResetCallback(tarvox::extra::SimpleCallback::of([this] { ++afterResets; }));
        target.attachView(panel.get());
        return panel;
    }
    void run(gdx::Actor& actor, float seconds) {
        // Steps at 60 frames per second. Adding 0.5 rounds to the nearest frame, so 1.4 s gives 84
        // steps even if the float product lands just under 84.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) actor.act(1 / 60.0f);
    }

    BoardTargetViewConfiguration config;
    std::vector<std::string> sounds;
    int afterResets = 0;
};

TEST_F(GoalPanel, OneRowPerGoalInOrderWithTheFactorOnItsPictures) {
    PlayTarget target;
    auto collect = std::make_shared<GoalCollect>(ScaleKind::RED, 10, 4);
    auto capture = std::make_shared<GoalCapture>(ScaleKind::BLUE);
    capture->at(1, 1).at(3, 1);
    auto cover = std::make_shared<GoalCover>();
    cover->at(2, 2);
    target.addGoal(collect).addGoal(capture).addGoal(cover);
    auto panel = panelFor(target);
    ASSERT_EQ(panel->getChildren().size(), 3u);
    const Goal* goals[] = {collect.get(), capture.get(), cover.get()};
    for (int i = 0; i < 3; ++i) {
        const gdx::Vector2 at = panel->getTargetCoordinates(goals[i]);
        // The places before any entrance has run: 530, 800 and 1070. After resetGroups three rows
        // stand 410 apart instead, as the entrance test checks.
        EXPECT_FLOAT_EQ(at.x, 530 + 270 * i);
        EXPECT_FLOAT_EQ(at.y, 260);
        gdx::Actor* symbol = panel->getBaseScale(goals[i]);
        // The 1.75 factor makes the symbol 63 wide; its centre is compared rather than its left
        // edge, which depends on that width.
        EXPECT_FLOAT_EQ(symbol->getWidth(), 36 * 1.75f);
        EXPECT_FLOAT_EQ(symbol->getX() + symbol->getWidth() / 2, BoardTargetView::SYMBOL_CENTRE_X);
        EXPECT_FLOAT_EQ(panel->getBackground(goals[i])->getWidth(), BoardTargetViewConfiguration::BAR_BASE_WIDTH * 1.75f);
        EXPECT_FLOAT_EQ(panel->getFill(goals[i])->getWidth(), 0);
    }
    EXPECT_EQ(panel->getLabel(collect.get())->getText(), "4/10");
    // A capture goal's total is its number of cells, here the two added with at().
    EXPECT_EQ(panel->getLabel(capture.get())->getText(), "0/2");
    std::map<const Goal*, gdx::Vector2> coordinates;
    panel->getTargetCoordinates(coordinates);
    EXPECT_EQ(coordinates.size(), 3u);
}

TEST_F(GoalPanel, WithoutAFillShaderTheBarsArePlainCroppedImages) {
    // The capture has to exist before the panel is built, or the message about the missing shader
    // would go by unrecorded.
    tarvox_test::LogCapture log;
    PlayTarget target;
    auto goal = std::make_shared<GoalCollect>(ScaleKind::GREEN, 4, 1);
    target.addGoal(goal);
    auto panel = panelFor(target);
    EXPECT_FALSE(panel->isShaderCompiled());
    EXPECT_TRUE(log.containsText("drawn as cropped images"));
    auto* fill = dynamic_cast<CroppedFill*>(panel->getFill(goal.get()));
    ASSERT_NE(fill, nullptr);
    EXPECT_NE(dynamic_cast<CroppedFill*>(panel->getBackground(goal.get())), nullptr);
    // The fill's height is 16 / 0.64 = 25.
    EXPECT_FLOAT_EQ(fill->getHeight(), 16 / 0.64f);
}

TEST_F(GoalPanel, APlayFillsTheBarsAfterTheirDelays) {
    PlayTarget target;
    auto red = std::make_shared<GoalCollect>(ScaleKind::RED, 10, 0);
    auto any = std::make_shared<GoalCollect>(ScaleKind::ANY, 20, 0);
    target.addGoal(red).addGoal(any);
    auto panel = panelFor(target);
    const float full = panel->getBackground(red.get())->getWidth();
    // The same count on different totals: 5 of 10 must fill half the bar, 5 of 20 a quarter.
    red->count = 5;
    any->count = 5;
    target.tell(Target::Operation::PLAY);
    // The checks bracket the delay: at 1.4 s the row is untouched, by 1.6 s the text has changed,
    // and by 1.9 s the bar has reached its new width.
    run(*panel, 1.4f);
    EXPECT_EQ(panel->getLabel(red.get())->getText(), "0/10");
    EXPECT_FLOAT_EQ(panel->getFill(red.get())->getWidth(), 0);
    run(*panel, 0.2f);
    EXPECT_EQ(panel->getLabel(red.get())->getText(), "5/10");
    run(*panel, 0.3f);
    EXPECT_NEAR(panel->getFill(red.get())->getWidth(), full * 0.5f, 0.01f);
    EXPECT_NEAR(panel->getFill(any.get())->getWidth(), full * 0.25f, 0.01f);
    EXPECT_EQ(panel->getLabel(any.get())->getText(), "5/20");
    // Neither goal is reached, so no stamp may sound.
    EXPECT_TRUE(sounds.empty());

    // Ignored plays leave the rows; other notifications still count.
    panel->ignorePlayCompleted(true);
    // The ignored play is dropped, not queued: after 2 s the row still says 5/10. The next
    // notification of another kind reads the goal's current count, so it shows 8/10 although the
    // count changed earlier.
    red->count = 8;
    target.tell(Target::Operation::PLAY);
    run(*panel, 2);
    EXPECT_EQ(panel->getLabel(red.get())->getText(), "5/10");
    target.tell(Target::Operation::HEXAGON_CONQUERED);
    run(*panel, 2);
    EXPECT_EQ(panel->getLabel(red.get())->getText(), "8/10");
}

TEST_F(GoalPanel, AReachedGoalIsStampedOnceWithItsSound) {
    PlayTarget target;
    auto goal = std::make_shared<GoalCollect>(ScaleKind::ORANGE, 3, 2);
    auto other = std::make_shared<GoalCollect>(ScaleKind::PINK, 9, 0);
    target.addGoal(goal).addGoal(other);
    auto panel = panelFor(target);
    gdx::Actor* check = panel->getCheckmark(goal.get());
    goal->count = 3;
    target.tell(Target::Operation::PLAY);
    // The mark follows the same delay as the text, hidden at 1.4 s and visible by 1.6 s. Its sound
    // comes later still, somewhere between 1.6 s and 2.1 s.
    run(*panel, 1.4f);
    EXPECT_FALSE(check->isVisible());
    run(*panel, 0.2f);
    EXPECT_TRUE(check->isVisible());
    EXPECT_TRUE(sounds.empty());
    run(*panel, 0.5f);
    EXPECT_EQ(sounds, std::vector<std::string>{"boardCheckmarkStamp"});
    // 3 of 3 fills the bar to its whole width.
    EXPECT_FLOAT_EQ(panel->getFill(goal.get())->getWidth(), panel->getBackground(goal.get())->getWidth());
    // On the bar's right end.
    gdx::Actor* bar = panel->getBackground(goal.get());
    EXPECT_FLOAT_EQ(check->getX(), bar->getX() + bar->getWidth() - 25);
    EXPECT_FLOAT_EQ(check->getY(), bar->getY() - 16);
    EXPECT_FALSE(panel->getCheckmark(other.get())->isVisible());
    // The stamp's particles show for 3.5 s, then wait in their pool.
    auto& pool = panel->getStampPool();
    EXPECT_EQ(pool.getCreated(), 1);
    // Nothing free while the effect is showing; the same single instance must come back once it
    // ends, which the further 3.6 s allow for.
    EXPECT_EQ(pool.getFree(), 0);
    run(*panel, 3.6f);
    EXPECT_EQ(pool.getFree(), 1);

    // Later plays keep the mark without stamping it again.
    other->count = 4;
    target.tell(Target::Operation::PLAY);
    run(*panel, 3);
    // Counting the sounds is what proves there was no second stamp, since the mark would be
    // visible either way.
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(check->isVisible());
    // A goal taken back below its target (a restored play) loses the mark.
    goal->count = 2;
    target.tell(Target::Operation::COPY);
    // Removing the mark does not wait for the delay that placing it has; 0.1 s is enough.
    run(*panel, 0.1f);
    EXPECT_FALSE(check->isVisible());
}

TEST_F(GoalPanel, TheEntranceSpacesTheRowsAndShowsTheProgressAtItsEnd) {
    struct Case {
        int goals;
        float spacing;
    };
    // Rows move closer as goals are added, and one or two goals share the widest spacing. The last
    // of five rows lands at 530 + 4 x 210 = 1370, the last of eight at 530 + 7 x 97.5 = 1212.5.
    for (const Case& c : {Case{1, 500}, Case{2, 500}, Case{3, 410}, Case{5, 210}, Case{8, 97.5f}}) {
        SCOPED_TRACE(c.goals);
        PlayTarget target;
        std::vector<std::shared_ptr<GoalCollect>> goals;
        for (int i = 0; i < c.goals; ++i) {
            goals.push_back(std::make_shared<GoalCollect>(ScaleKind::BLUE, 10, 0));
            target.addGoal(goals.back());
        }
        auto panel = panelFor(target);
        // The counter belongs to the fixture and outlives each pass of the loop, so it starts
        // again from zero here.
        afterResets = 0;
        panel->resetGroups();
        EXPECT_TRUE(panel->isInReset());
        run(*panel, 0.5f);
        // Half a second in, the first row still waits at x 2500, far to the right of its final
        // 530.
        EXPECT_FLOAT_EQ(panel->getBaseActor(goals[0].get())->getX(), 2500);
        // A play during the entrance is not shown by the notification...
        goals[0]->count = 6;
        target.tell(Target::Operation::PLAY);
        run(*panel, 1.0f);
        // Fails only when all three hold at once: the label visible, showing the new count, and
        // the entrance still running. Any one of them alone is allowed.
        EXPECT_FALSE(panel->getLabel(goals[0].get())->isVisible() &&
                     panel->getLabel(goals[0].get())->getText() == "6/10" && panel->isInReset());
        run(*panel, 0.2f);
        // The entrance is over 1.7 s after resetGroups, and its callback has run exactly once by
        // then.
        EXPECT_FALSE(panel->isInReset());
        EXPECT_EQ(afterResets, 1);
        for (int i = 0; i < c.goals; ++i)
            EXPECT_FLOAT_EQ(panel->getBaseActor(goals[i].get())->getX(), 530 + c.spacing * i);
        // ...but the rows show it once the entrance is over.
        run(*panel, 0.5f);
        EXPECT_EQ(panel->getLabel(goals[0].get())->getText(), "6/10");
        EXPECT_TRUE(panel->getLabel(goals[0].get())->isVisible());
        EXPECT_NEAR(panel->getFill(goals[0].get())->getWidth(), panel->getBackground(goals[0].get())->getWidth() * 0.6f,
                    0.01f);
        // Showing the late progress must not count as another reset.
        EXPECT_EQ(afterResets, 1);
    }
}

TEST_F(GoalPanel, TheSymbolJumpsAboutItsMiddle) {
    PlayTarget target;
    auto goal = std::make_shared<GoalCollect>(ScaleKind::RED, 10, 0);
    target.addGoal(goal);
    auto panel = panelFor(target);
    gdx::Actor* symbol = panel->getBaseScale(goal.get());
    // The second argument is a delay: at 1.6 s the symbol is still at rest, at 2.05 s it is near
    // its largest scale of 1.9, and at 2.25 s it is back to 1.
    panel->jumpHighlight(goal.get(), 1.7f);
    run(*panel, 1.6f);
    EXPECT_FLOAT_EQ(symbol->getScaleX(), 1);
    run(*panel, 0.45f);
    EXPECT_NEAR(symbol->getScaleX(), 1.9f, 0.05f);
    run(*panel, 0.2f);
    EXPECT_FLOAT_EQ(symbol->getScaleX(), 1);
    // With the origin at half its width the symbol grows evenly to both sides instead of drifting
    // away from its left edge.
    EXPECT_FLOAT_EQ(symbol->getOriginX(), symbol->getWidth() / 2);
}

TEST_F(GoalPanel, TheEditorsPanelShowsTheProgressAtOnce) {
    PlayTarget target;
    auto goal = std::make_shared<GoalCollect>(ScaleKind::RED, 4, 1);
    auto cover = std::make_shared<GoalCover>();
    cover->at(1, 1).at(3, 3);
    target.addGoal(goal).addGoal(cover);
    // Built directly, not through panelFor. No time is run in this test, so everything checked has
    // to happen inside the calls themselves.
    auto panel = std::make_shared<BoardTargetViewDebug>(config);
    target.attachView(panel.get());
    EXPECT_EQ(panel->getLabel(goal.get())->getText(), "1/4");
    goal->count = 3;
    target.tell(Target::Operation::PLAY);
    EXPECT_EQ(panel->getLabel(goal.get())->getText(), "3/4");
    // 3 of 4 gives three quarters of the bar's scaled width.
    EXPECT_NEAR(panel->getFill(goal.get())->getWidth(), BoardTargetViewConfiguration::BAR_BASE_WIDTH * 1.75f * 0.75f, 0.01f);
    int resets = 0;
    panel->setAfterResetCallback(tarvox::extra::SimpleCallback::of([&] { ++resets; }));
    panel->resetGroups();
    // The callback runs within resetGroups, without an entrance to wait for.
    EXPECT_EQ(resets, 1);
    EXPECT_FLOAT_EQ(panel->getBaseActor(cover.get())->getX(), 530 + 500);
    EXPECT_TRUE(sounds.empty());
}

}  // namespace
