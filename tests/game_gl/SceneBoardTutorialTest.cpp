// The tutorial boards from the real board folders: the script's gate on board touch, the numbered
// cells and the arrow, wrong presses refused, the third tutorial's take-back lesson, a script its
// level cannot carry, and where the stand-alone tutorials lead.
#include <gtest/gtest.h>

#include <cmath>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "gdx/core/GameClock.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/PlayChain.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"
#include "glimmerfolds/boards/views/MessageBox.hpp"
#include "glimmerfolds/boards/views/MessageBoxSmall.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/board/SceneBoardTutorial.hpp"
#include "glimmerfolds/scenes/board/SceneBoardTutorial1_3.hpp"
#include "glimmerfolds/scenes/board/SceneBoardTutorial1_4.hpp"
#include "glimmerfolds/scenes/board/SceneBoardTutorialIndependent.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace {

using glimmerfolds::User;
using glimmerfolds::boards::Hexagon;
using glimmerfolds::scenes::board::SceneBoard;
using glimmerfolds::scenes::board::SceneBoardReset;
using glimmerfolds::scenes::board::SceneBoardTutorial;
using glimmerfolds::scenes::board::SceneBoardTutorial1_3;
using glimmerfolds::scenes::board::SceneBoardTutorial1_4;
using glimmerfolds::scenes::board::SceneBoardTutorialIndependent;
using glimmerfolds::scenes::extra::MessageBase;
using Dim = glimmerfolds::boards::views::HexagonViewDimensions;

// The second realm's first board, but on a level of three rows and three columns: it lacks every
// cell the script numbers.
class TutorialOnASmallBoard : public SceneBoardTutorial {
public:
    using SceneBoardTutorial::SceneBoardTutorial;
    // Takes the place of reading a level file, so the script meets a board it was not written for.
    // Rows and columns run from 0 to 2 here, which puts cells such as (4,0) and (5,1) outside the
    // board.
    void readBoard() override {
        std::string disabled;
        // Builds one "false" for each of the nine cells, with a comma before all but the first, so
        // that no cell is disabled.
        for (int i = 0; i < 9; ++i) disabled += i ? ",false" : "false";
        auto read = glimmerfolds::boards::builder::BoardConfiguration::parse(
            "{shape:{rows:3,cols:3,disabled:[" + disabled + "]},playChainConfiguration:PLAYCHAIN_3_FROM_4,"
            "target:{goals:[{class:com.mossgate.glimmerfolds.boards.GoalCollect,scaleKind:ANY,requiredCount:9}]},"
            "combination:{length:3}}",
            "small");
        buildBoard(*read.configuration);
    }
};

// The tests press cells at their places on the stage, as a player would, so the script's gate is
// tested together with the board's own rules. The clock mode and the router's position are static
// and are restored after each test.
class SceneBoardTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        wasManual = gdx::GameClock::isManual();
        gdx::GameClock::setManual(true);
    }
    void TearDown() override {
        gdx::GameClock::setManual(wasManual);
        SceneBoardReset::setLevel(1);
        SceneBoardReset::setSubLevel(1);
    }

    // The profile Ann at (level, sub) with the router there, and the scene open.
    template <class Scene = SceneBoardTutorial>
    std::shared_ptr<Scene> enter(const std::string& name, const std::string& folder, int level = 1, int sub = 1) {
        // Profile and router get the same position, zero-based in the one and one-based in the
        // other. The folder is a parameter of its own because several tutorials share one: 1_1,
        // 1_2 and 1_3 all open from "SceneBoard1".
        User& u = rig.activeUser("Ann");
        u.setLevel(level - 1);
        u.setSubLevel(sub - 1);
        SceneBoardReset::setLevel(level);
        SceneBoardReset::setSubLevel(sub);
        auto scene = rig.open<Scene>(name, folder);
        EXPECT_TRUE(scene && !scene->isLeaving()) << (rig.errors.empty() ? "" : rig.errors.front());
        return scene;
    }
    User& user() { return *dynamic_cast<User*>(rig.users().getActiveUser().get()); }
    void frames(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
            gdx::GameClock::advance(1.0 / 60);
            rig.draw();
        }
    }
    bool shown(const std::string& name) {
        gdx::Actor* a = rig.actor(name);
        return a && a->isVisible();
    }
    // A press on the cell as a player's.
    void press(SceneBoard& scene, int row, int col) {
        // The assertion leaves only this helper, not the calling test, so a missing cell is
        // reported and the test goes on without the press.
        auto at = scene.cellStageCentre(row, col);
        ASSERT_TRUE(at) << "no cell " << row << "," << col;
        rig.clickAt(at->x, at->y);
    }
    // Frames until the board takes presses again (a scale has landed, the captures are over).
    void settle(SceneBoard& scene) {
        // Waits frame by frame for at most 600 frames, ten seconds of game time. A won board ends
        // the wait too. Running out of frames reports nothing here, so callers check the result
        // afterwards.
        for (int i = 0; i < 600 && !scene.isAcceptingPresses() && !scene.isWon(); ++i) frames(1.0f / 60);
    }
    // The introductory message: it comes after its delay; OK closes it.
    void pressOk(float after = 4.8f) {
        // The message must already be up when the wait ends. Tests that have run frames before
        // pass only the rest of the time, such as 1.8 s after 3.2 s.
        frames(after);
        ASSERT_TRUE(shown("winAvatarTalk"));
        ASSERT_TRUE(rig.click("btnCloseWinAvatarTalk"));
        frames(0.1f);
    }
    // False as well when the scene has no small box yet, so it may be asked at any time.
    bool smallBoxShows(SceneBoard& scene, int textId) {
        auto* box = scene.getMessageBoxSmall();
        return box && box->isVisible() && box->showingText(MessageBase::get(textId));
    }
    // Counts the scales of the play in progress only. When a play closes the chain starts again,
    // so a 1 after a finished play means the first scale of the next one.
    int placed(SceneBoard& scene) { return static_cast<int>(scene.getBoard()->getCurrentChain().size()); }
    // Free play: presses some cell that takes the next scale and lets the board settle.
    void pressAnyAvailableCell(SceneBoard& scene) {
        // The loop does not stop at a match, so the last available cell is the one pressed.
        Hexagon* free = nullptr;
        for (Hexagon* h : scene.getBoard()->getNetHexagons())
            if (scene.getBoard()->isHexagonAvailable(h)) free = h;
        ASSERT_TRUE(free);
        press(scene, free->getRow(), free->getCol());
        settle(scene);
    }

    gamescene::Rig rig;
    bool wasManual = false;
};

TEST_F(SceneBoardTutorialTest, OnlyTheScriptOpensTheBoardAndTheArrowWalksTheNumberedCells) {
    // Realm 4's first board: three numbered cells on its rune stamps' column.
    auto scene = enter("SceneBoardTutorial4_1", "SceneBoard4", 4, 1);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->getScript());
    EXPECT_FALSE(scene->isScriptRefused());
    EXPECT_TRUE(scene->getBoard()->getPlayChain().isGenerateFixedMode()) << "the first play is fixed";
    EXPECT_EQ(scene->getBoard()->getPlayChain().getNextScaleKind(), glimmerfolds::boards::ScaleKind::BLUE);
    // Longer than the zoom but shorter than the message's delay. That is the only stretch in which
    // the script alone can be what keeps the board closed.
    frames(3.5f);
    EXPECT_FALSE(scene->isInDecorativeZoom());
    EXPECT_FALSE(scene->isAcceptingPresses()) << "the zoom is over, but touch waits for the message's OK";
    // Presses the very cell the script wants first, so a refusal can only come from the closed
    // board and not from a wrong choice.
    press(*scene, 6, 0);
    frames(1.0f);
    EXPECT_EQ(placed(*scene), 0);
    EXPECT_FALSE(shown("groupPowers")) << "no hero powers on a tutorial board";

    pressOk(1.3f);
    ASSERT_TRUE(scene->isAcceptingPresses());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(scene->getHelperLabel(i)->isVisible()) << i;
    // The arrow stands under the numbered cell, pointing at it.
    auto underCell = [&](int row, int col) {
        // The arrow's size is scaled by hand to match how it is drawn. Its middle must lie within
        // 1.5 of the cell's centre line, and its top edge below the centre by less than half an
        // icon height. Y grows upwards, so below means a smaller value.
        const auto& arrow = *scene->getArrow();
        auto centre = scene->cellStageCentre(row, col);
        const float s = Dim::cellWidth / 62;
        const float middle = arrow.getX() + arrow.getWidth() * s / 2, top = arrow.getY() + arrow.getHeight() * s;
        return arrow.isVisible() && centre && std::abs(middle - centre->x) < 1.5f && top < centre->y &&
               top > centre->y - Dim::iconHeight * 0.5f;
    };
    EXPECT_TRUE(underCell(6, 0));

    // A press anywhere else places nothing; the numbered cell takes the scale and the arrow moves on.
    press(*scene, 2, 2);
    // A full second, so that a scale wrongly let through would have landed by the time the chain
    // is counted.
    frames(1.0f);
    EXPECT_EQ(placed(*scene), 0);
    EXPECT_TRUE(underCell(6, 0));
    // The numbered cells run up column 0 through rows 6, 4 and 2. No frame passes between this
    // press and the next two checks, so label and arrow must change in the press itself.
    press(*scene, 6, 0);
    EXPECT_FALSE(scene->getHelperLabel(0)->isVisible());
    EXPECT_TRUE(underCell(4, 0)) << "at once, while the scale flies";
    settle(*scene);
    EXPECT_EQ(placed(*scene), 1);
    // (2,0) is a numbered cell, but the third one, while (4,0) is due: being part of the script is
    // not enough, the order counts too.
    press(*scene, 2, 0);
    frames(1.0f);
    EXPECT_EQ(placed(*scene), 1) << "out of order";
    press(*scene, 4, 0);
    settle(*scene);
    EXPECT_TRUE(underCell(2, 0));
    // The arrow goes with the last numbered press, before the scale has landed; the labels are
    // checked only once the board has settled.
    press(*scene, 2, 0);
    EXPECT_FALSE(scene->getArrow()->isVisible()) << "after the third the arrow goes";
    settle(*scene);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(scene->getHelperLabel(i)->isVisible()) << i;

    // The first play is closed: the chain is random again and the rune stamps blink.
    EXPECT_EQ(scene->getBoard()->getStats().playCount, 1);
    EXPECT_FALSE(scene->getBoard()->getPlayChain().isGenerateFixedMode());
    const gdx::Actor* stamp = scene->cellActor(2, 2);
    ASSERT_TRUE(stamp);
    // The stamp's alpha is sampled in each of 240 frames and its lowest value kept, since a single
    // look could fall on a moment when the cell is fully lit.
    float lowest = 1;
    for (int i = 0; i < 4 * 60; ++i) {
        frames(1.0f / 60);
        lowest = std::min(lowest, stamp->getColor().a);
    }
    EXPECT_LT(lowest, 0.5f) << "the stamp's cell blinks";
    EXPECT_FLOAT_EQ(stamp->getColor().a, 1.0f) << "and ends lit";

    // Free play now: any available cell takes the next scale.
    pressAnyAvailableCell(*scene);
    // The first play has emptied the chain, so one scale here shows that a press outside the
    // script's cells is now accepted.
    EXPECT_EQ(placed(*scene), 1);
}

TEST_F(SceneBoardTutorialTest, TheGuidedTutorialSaysWhatToDoOnAWrongPressAndOnTheOfferedScales) {
    auto scene = enter<SceneBoardTutorialIndependent>("SceneBoardTutorial1_1", "SceneBoard1");
    ASSERT_TRUE(scene);
    // Just past the 3 s at which the numbers appear and still before the message is closed, so the
    // two are shown to be independent.
    frames(3.2f);
    EXPECT_TRUE(scene->getHelperLabel(0)->isVisible()) << "the numbers come after 3 s, while the message waits";
    pressOk(1.8f);
    ASSERT_TRUE(scene->isAcceptingPresses());
    EXPECT_FALSE(scene->getArrow()->isVisible()) << "no arrow on the guided boards";
    EXPECT_TRUE(scene->getClicker()->isTouchable());

    // The first numbered cell of this board is (2,0), so (0,0) is a wrong press.
    press(*scene, 0, 0);
    frames(0.1f);
    EXPECT_EQ(placed(*scene), 0);
    EXPECT_TRUE(rig.logged("SceneBoardTutorial: Incorrect hexagon clicked"));
    ASSERT_TRUE(smallBoxShows(*scene, 36));
    // Lets the small box finish its slide, so that its x is at rest when it is read. A second
    // slide would then show as a different x soon after the next wrong press.
    frames(1.0f);
    const float x = scene->getMessageBoxSmall()->getWindow()->getX();
    press(*scene, 0, 0);
    frames(0.2f);
    EXPECT_FLOAT_EQ(scene->getMessageBoxSmall()->getWindow()->getX(), x) << "showing it already: no new slide";

    // A press on the shelf of the offered scales.
    const gdx::Actor& clicker = *scene->getClicker();
    // Clicks the middle of the shelf's actor. The box is still showing the hint for a wrong press,
    // so its text has to change to the other one.
    rig.clickAt(clicker.getX() + clicker.getWidth() / 2, clicker.getY() + clicker.getHeight() / 2);
    frames(0.1f);
    EXPECT_TRUE(smallBoxShows(*scene, 37));

    // The right press is checked from several sides: the log line, the landed scale, the hidden
    // number and, after a second, the hint gone from view.
    press(*scene, 2, 0);
    EXPECT_TRUE(rig.logged("SceneBoardTutorial: Correct hexagon clicked"));
    settle(*scene);
    EXPECT_EQ(placed(*scene), 1);
    EXPECT_FALSE(scene->getHelperLabel(0)->isVisible());
    frames(1.0f);
    EXPECT_FALSE(scene->getMessageBoxSmall()->isVisible()) << "the right press sends the hint away";
    // Cancelling is off: pressing the placed scale takes nothing back.
    press(*scene, 2, 0);
    frames(0.5f);
    EXPECT_EQ(placed(*scene), 1);

    // The second play brings its fixed scales and the numbers on the next three cells.
    for (auto [row, col] : {std::pair{4, 0}, std::pair{5, 1}}) {
        // With (2,0) already placed, these two cells complete the play of three, and the script
        // moves on to its second play.
        press(*scene, row, col);
        settle(*scene);
    }
    ASSERT_EQ(scene->getBoard()->getStats().playCount, 1);
    EXPECT_EQ(scene->getBoard()->getPlayChain().getNextScaleKind(), glimmerfolds::boards::ScaleKind::PINK);
    // The helper labels are used again for each play: label 0, first seen on (2,0), now belongs to
    // (4,2). Its middle is worked out from its preferred width and compared within 2 units.
    const auto at = scene->cellStageCentre(4, 2);
    auto& label = *scene->getHelperLabel(0);
    EXPECT_TRUE(label.isVisible());
    EXPECT_NEAR(label.getX() + label.getPrefWidth() / 2, at->x, 2) << "the first number on the fourth cell";
}

TEST_F(SceneBoardTutorialTest, TheThirdTutorialTeachesTakingAScaleBack) {
    auto scene = enter<SceneBoardTutorial1_3>("SceneBoardTutorial1_3", "SceneBoard1");
    ASSERT_TRUE(scene);
    pressOk();
    ASSERT_TRUE(scene->isAcceptingPresses());
    auto& board = *scene->getBoard();
    Hexagon *taken = nullptr, *first = nullptr, *other = nullptr;
    // Finds one occupied cell and two different free ones. Because of the else branches a cell
    // taken as first is not looked at again, so other is the next free cell after it.
    for (Hexagon* h : board.getNetHexagons()) {
        if (h->isTaken() && !taken) taken = h;
        else if (board.isHexagonAvailable(h) && !first) first = h;
        else if (board.isHexagonAvailable(h) && !other) other = h;
    }
    ASSERT_TRUE(taken && first && other);

    // A press where no scale can go does nothing, and asks nothing.
    press(*scene, taken->getRow(), taken->getCol());
    // Time for a scale to land or a hint to slide in, so that the two checks below can show that
    // neither happened.
    frames(0.5f);
    EXPECT_EQ(placed(*scene), 0);
    EXPECT_FALSE(scene->getMessageBoxSmall()->isVisible());
    // The first scale goes on any free cell; then only that scale may be pressed.
    press(*scene, first->getRow(), first->getCol());
    settle(*scene);
    EXPECT_EQ(placed(*scene), 1);
    // The scene remembers the cell of the first scale, and until that scale is taken back it is
    // the only one that may be pressed.
    EXPECT_EQ(scene->getCancelHexagon(), first);
    EXPECT_TRUE(smallBoxShows(*scene, 38));
    press(*scene, other->getRow(), other->getCol());
    frames(0.5f);
    EXPECT_EQ(placed(*scene), 1) << "another cell is refused";
    EXPECT_TRUE(smallBoxShows(*scene, 38));
    // Taking it back ends the lesson; play is free from then on.
    press(*scene, first->getRow(), first->getCol());
    // The second press on the same cell takes its scale back, which empties the chain and clears
    // the remembered cell.
    frames(0.5f);
    EXPECT_EQ(placed(*scene), 0);
    EXPECT_TRUE(scene->isCancelMessageShown());
    EXPECT_EQ(scene->getCancelHexagon(), nullptr);
    ASSERT_TRUE(scene->getMessageBoxSmall()->isVisible());
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // these words.
    EXPECT_EQ(scene->getMessageBoxSmall()->getLabel()->getText().rfind("Well done! Now you know how to cancel", 0), 0u);
    // Long enough for the slide in, the 9 s of rest and the slide out.
    frames(10.5f);
    EXPECT_FALSE(scene->getMessageBoxSmall()->isVisible()) << "the praise goes by itself 9 s after it slid in";
    settle(*scene);
    press(*scene, other->getRow(), other->getCol());
    // Places a scale and takes it back once more, now outside the lesson: the same two presses
    // must work with no remembered cell.
    settle(*scene);
    EXPECT_EQ(placed(*scene), 1);
    press(*scene, other->getRow(), other->getCol());
    frames(0.5f);
    EXPECT_EQ(placed(*scene), 0) << "a later take-back works as on any board";

    // A reset starts the lesson over.
    scene->reset();
    // Both fields hold results of the finished lesson, so a reset that kept them would skip it on
    // the next try.
    EXPECT_FALSE(scene->isCancelMessageShown());
    EXPECT_EQ(scene->getCancelHexagon(), nullptr);
}

TEST_F(SceneBoardTutorialTest, TheThirdTutorialLeadsThroughTheCutSceneOnlyTheFirstTime) {
    auto scene = enter<SceneBoardTutorial1_3>("SceneBoardTutorial1_3", "SceneBoard1");
    ASSERT_TRUE(scene);
    ASSERT_FALSE(user().isCidiTutorialSeen());
    const std::size_t saves = rig.counting->saved.size();
    // Called directly, without playing the board to its end. This scene leads on at once, and the
    // saved flag decides whether the way goes through the cut-scene.
    scene->showVictorySummaryWindow();
    EXPECT_EQ(rig.scenes->opened.back(), "SceneCidiTutorial");
    EXPECT_TRUE(user().isCidiTutorialSeen());
    ASSERT_EQ(rig.counting->saved.size(), saves + 1);
    EXPECT_TRUE(rig.counting->saved.back()->isCidiTutorialSeen()) << "the flag is saved";
    // The flag is set by now, so the same scene leads straight to the mode selection and has no
    // reason to save again.
    scene->gotoNextBoard();
    EXPECT_EQ(rig.scenes->opened.back(), "SceneModeSelect");
    EXPECT_EQ(rig.counting->saved.size(), saves + 1) << "nothing more to save";
}

TEST_F(SceneBoardTutorialTest, TheStandAloneTutorialsStandOutsideTheCampaign) {
    // One row per tutorial: its scene, the caption in both level labels, and its neighbours on
    // either side.
    struct Row {
        const char *scene, *level, *next, *previous;
    };
    const Row rows[] = {{"SceneBoardTutorial1_1", "TUTORIAL 1", "SceneBoardTutorial1_2", ""},
                        {"SceneBoardTutorial1_2", "TUTORIAL 2", "SceneBoardTutorial1_3", "SceneBoardTutorial1_1"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        // The list is emptied for each row, so that its last entry and its size speak of this
        // tutorial alone.
        rig.scenes->opened.clear();
        // The router stands at 3-5, far from the tutorials in realm 1, so a scene that read or
        // moved the router would be noticed here or in the check after the loop.
        auto scene = enter<SceneBoardTutorialIndependent>(r.scene, "SceneBoard1", 3, 5);
        ASSERT_TRUE(scene);
        EXPECT_EQ(user().getSavedWhere(), "SceneModeSelect");
        EXPECT_EQ(dynamic_cast<gdx::Label*>(rig.actor("lblLevelIDTopBar"))->getText(), r.level);
        EXPECT_EQ(dynamic_cast<gdx::Label*>(rig.actor("lblLevelID"))->getText(), r.level);
        EXPECT_EQ(scene->getCurLevel(), -1) << "not the router's realm";
        EXPECT_EQ(scene->getBestCompletionCoins() + scene->getMinCompletionCoins(), 0) << "no coins for time";
        for (const char* hidden : {"btnLevelSelection", "btnMagilog", "lblBtnLevelsCaption"}) EXPECT_FALSE(shown(hidden));
        EXPECT_TRUE(shown("btnResetLevel"));
        scene->showVictorySummaryWindow();
        EXPECT_EQ(rig.scenes->opened.back(), r.next) << "no summary: the next tutorial at once";
        scene->resetBoard();
        EXPECT_EQ(rig.scenes->opened.back(), r.scene) << "a reset starts the tutorial over";
        const std::size_t before = rig.scenes->opened.size();
        scene->previousSubLevel();
        // A tutorial named in the row must open; otherwise the list must not grow, which is why
        // its size was taken just before the call.
        if (*r.previous) EXPECT_EQ(rig.scenes->opened.back(), r.previous);
        else EXPECT_EQ(rig.scenes->opened.size(), before);
    }
    EXPECT_EQ(SceneBoardReset::getLevel(), 3) << "the router's position stays";
}

TEST_F(SceneBoardTutorialTest, AScriptThatNumbersCellsTheLevelLacksIsRefusedAndTheBoardPlaysAsAnyBoard) {
    // Opens the subclass under the name of a tutorial that has a script, so the script is looked
    // up as usual and then finds its cells missing on the small board.
    auto scene = enter<TutorialOnASmallBoard>("SceneBoardTutorial2_1", "SceneBoard2", 2, 1);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->isScriptRefused());
    EXPECT_TRUE(scene->getSpecialCells().empty());
    ASSERT_FALSE(rig.errors.empty());
    // The message has to name each missing cell, and in the script's order. Only a part of the
    // text is searched for, so words around it may change freely.
    EXPECT_NE(rig.errors.front().find("numbers cells its board lacks: (4,0) (5,1) (4,2)"), std::string::npos)
        << rig.errors.front();
    EXPECT_FALSE(scene->getBoard()->getPlayChain().isGenerateFixedMode());
    // Covers both the zoom and the usual delay of the message, so the missing message is really
    // refused and not just late.
    frames(5.0f);
    EXPECT_FALSE(shown("winAvatarTalk")) << "no message";
    EXPECT_FALSE(scene->getHelperLabel(0)->isVisible());
    EXPECT_TRUE(scene->isAcceptingPresses()) << "the zoom opens it, as any board";
    // No script is left to object, so a cell without a number takes the scale.
    press(*scene, 0, 0);
    settle(*scene);
    EXPECT_EQ(placed(*scene), 1);
}

TEST_F(SceneBoardTutorialTest, TheSwitchsColumnMoveGivesTheBoardBackToThePlayer) {
    // Realm 3's switch board: the numbered play puts the blue scale on the switch at (3, 1), next
    // to two blue scales, so the first play captures it and the switch moves column 1 up.
    auto scene = enter("SceneBoardTutorial3_3", "SceneBoard3", 3, 3);
    ASSERT_TRUE(scene);
    ASSERT_FALSE(scene->isScriptRefused());
    Hexagon* switchCell = scene->getBoard()->getHexagon(3, 1);
    // The test depends on the level file having this switch at (3,1); without it the rest would
    // prove nothing about the move.
    ASSERT_TRUE(switchCell && switchCell->getTrigger()->getProgram()->getTag() == "COLUMN_UP");
    pressOk();
    // Presses the cells in the script's own order and lets each scale land first, because a press
    // during the flight or out of turn would be refused.
    for (const auto& [row, col] : scene->getSpecialCells()) {
        press(*scene, row, col);
        settle(*scene);
    }
    EXPECT_EQ(scene->getBoard()->getStats().playCount, 1);
    // The actor is looked up after the move, by its place on the board: another cell must now
    // stand where the switch was.
    const gdx::Actor* moved = scene->cellActor(3, 1);
    ASSERT_TRUE(moved) << "the cell below moved into the switch's place";
    EXPECT_FALSE(scene->getBoard()->getPlayChain().isGenerateFixedMode()) << "random scales after the move";
    // settle() also returns when its frames run out, so this check tells a board that opened again
    // from one that stayed closed.
    EXPECT_TRUE(scene->isAcceptingPresses()) << "the move took touch while the cells slid; it comes back";

    // And play goes on.
    frames(0.5f);
    pressAnyAvailableCell(*scene);
    EXPECT_EQ(placed(*scene), 1);
}

TEST_F(SceneBoardTutorialTest, TheResetButtonRisesWhileItsMessageIsOpen) {
    auto scene = enter<SceneBoardTutorial1_4>("SceneBoardTutorial1_4", "SceneBoard1", 1, 4);
    ASSERT_TRUE(scene);
    // A reference to the actor itself, so the later reads of its position and touch follow the
    // running animation, while restY keeps the place where it started.
    gdx::Actor& reset = *rig.actor("btnResetLevel");
    const float restY = reset.getY();
    EXPECT_EQ(scene->getResetY(), restY);
    // The button has risen by 400 at this point, half a second before the message is looked for.
    // Touch is off meanwhile, so the raised button cannot start a reset.
    frames(5.0f);
    EXPECT_NEAR(reset.getY(), restY + 400, 1);
    EXPECT_FALSE(reset.isTouchable());
    EXPECT_TRUE(scene->getArrow()->isVisible());
    frames(0.5f);
    ASSERT_TRUE(shown("winAvatarTalk"));
    ASSERT_TRUE(rig.click("btnCloseWinAvatarTalk"));
    // Closing the message sends the button back. The tolerance is much tighter than on the way up,
    // so a small offset left behind would be caught.
    frames(0.5f);
    EXPECT_NEAR(reset.getY(), restY, 0.01);
    EXPECT_TRUE(reset.isTouchable());
    EXPECT_FALSE(scene->getArrow()->isVisible());
    EXPECT_TRUE(scene->isAcceptingPresses());
}

}  // namespace
