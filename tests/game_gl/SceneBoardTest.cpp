// The board scene from its real folder: building a board, the level introduction and zoom, the
// callbacks it installs, the windows behind its buttons, victory, summary and the next board.
#include <gtest/gtest.h>

#include <filesystem>

#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "gdx/core/GameClock.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamics.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/CompletionRewards.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/challenges/SceneJackpotChallenge.hpp"
#include "glimmerfolds/scenes/challenges/SceneMemoryChallenge.hpp"
#include "glimmerfolds/scenes/story/SceneCidi.hpp"

namespace {

namespace fs = std::filesystem;
using glimmerfolds::User;
using glimmerfolds::scenes::board::SceneBoard;
using glimmerfolds::scenes::board::SceneBoardReset;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVWindow;

// A board scene whose level files live in a folder of the archive that does not exist.
class SceneBoardNoFiles : public SceneBoard {
public:
    // The folder is replaced in the body, after the base constructor has finished, so nothing done
    // there can overwrite it. The board is read later, when the scene is opened, and by then looks
    // in the missing folder.
    SceneBoardNoFiles(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder)
        : SceneBoard(name, app, folder) {
        boardDir = "lv-missing";
    }
};

// The router's level and sublevel are static, as is the clock mode, so both would leak from one
// test into the next. SetUp keeps the clock mode, and TearDown restores it and puts the router
// back to 1-1.
class SceneBoardTest : public ::testing::Test {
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

    // The profile Ann at board (level, sub), the router there, and the scene of that realm open.
    std::shared_ptr<SceneBoard> enter(int level, int sub, bool withProfile = true) {
        // The profile counts from zero and the router from one: enter(1, 3) stores 0 and 2 in the
        // profile, but 1 and 3 in the router. Without a profile only the router is set, which is
        // how the test of the missing profile gets its scene.
        if (withProfile) {
            User& user = rig.activeUser("Ann");
            user.setLevel(level - 1);
            user.setSubLevel(sub - 1);
            user.setProgress(level - 1, sub - 1);
        }
        // Set before the scene is opened, since the scene takes its board from the router. The
        // level also picks the folder name, so level 1 opens "SceneBoard1".
        SceneBoardReset::setLevel(level);
        SceneBoardReset::setSubLevel(sub);
        return rig.open<SceneBoard>("SceneBoard" + std::to_string(level));
    }
    // Needs an active profile; the tests that run without one must not call it.
    User& user() { return *dynamic_cast<User*>(rig.users().getActiveUser().get()); }
    std::string text(const std::string& name) {
        auto* label = dynamic_cast<gdx::Label*>(rig.actor(name));
        return label ? label->getText() : "<none>";
    }
    // A missing actor counts as hidden, so a false answer does not prove that the actor exists.
    bool shown(const std::string& name) {
        gdx::Actor* a = rig.actor(name);
        return a && a->isVisible();
    }
    // Frames of the game (clear, act, draw, trigger machine) with the game clock following.
    void frames(float seconds) {
        // Clock first, then the frame, in steps of a sixtieth. The margin of 1e-4 absorbs the
        // rounding of the summed steps, so that 0.2 s is twelve frames and not thirteen.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
            gdx::GameClock::advance(1.0 / 60);
            rig.draw();
        }
    }
    // Counts log entries equal to "play:" plus the name, each match adding one. Tests can thus
    // tell a sound played once from one repeated.
    int played(const std::string& sound) {
        int n = 0;
        for (const auto& e : rig.sounds->log) n += e == "play:" + sound;
        return n;
    }

    gamescene::Rig rig;
    bool wasManual = false;
};

TEST_F(SceneBoardTest, APlainBoardIsBuiltAndZoomsInAfterTheLevelIntroduction) {
    auto scene = enter(1, 3);
    ASSERT_TRUE(scene);
    ASSERT_FALSE(scene->isLeaving()) << (rig.errors.empty() ? "" : rig.errors.front());
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(rig.errors.empty()) << rig.errors.front();
    ASSERT_TRUE(scene->getBoard());
    EXPECT_EQ(scene->getBoard()->getRows(), 8);
    EXPECT_EQ(scene->getCurLevel(), 1);
    EXPECT_EQ(scene->getCurSubLevel(), 3);
    EXPECT_EQ(rig.music->played.back(), "BoardBg");
    EXPECT_EQ(user().getSavedWhere(), "SceneBoardReset");
    EXPECT_EQ(text("lblLevelIDTopBar"), "LEVEL 1-3");
    EXPECT_EQ(text("lblScoreTopBar"), "SCORE: 000000000");
    EXPECT_EQ(text("lblCoinsTopBar"), "x 50");
    EXPECT_EQ(text("lblPlayerNameTopBar"), "Ann");
    EXPECT_EQ(text("lblLevelID"), "LEVEL 1-3");
    EXPECT_FALSE(shown("lblChainLength")) << "chains of three need no reminder";
    EXPECT_FALSE(shown("boardView")) << "the board waits for the zoom";
    EXPECT_FALSE(shown("winCompletion"));
    EXPECT_FALSE(shown("groupPowers")) << "a profile without powers sees none";
    // The board starts at this tiny cell width and grows during the zoom. The width is static, so
    // every later position on the board depends on how far the zoom has come.
    EXPECT_EQ(glimmerfolds::boards::views::HexagonViewDimensions::cellWidth, 5);
    EXPECT_EQ(text("lblConfirmExitLevelText").substr(0, 22), "Are you sure you want ");

    // The waits bracket the timeline. At 1.9 s the introduction still runs, at 2.1 s the zoom has
    // been set up, and at 2.65 s it has ended with the cells at their full width. Changing one
    // wait shifts all the later checks.
    frames(1.9f);
    EXPECT_FALSE(scene->isInDecorativeZoom());
    EXPECT_FALSE(scene->isZoomSetup());
    EXPECT_EQ(played("boardDragonFireChamber"), 1);
    frames(0.2f);
    EXPECT_TRUE(scene->isZoomSetup()) << "the zoom starts 1.95 s after the build (a frame per timeline step later)";
    EXPECT_TRUE(shown("boardView"));
    frames(0.55f);
    EXPECT_FALSE(scene->isInDecorativeZoom());
    EXPECT_EQ(glimmerfolds::boards::views::HexagonViewDimensions::cellWidth, scene->getZoom().getMaxWidth());
    EXPECT_GT(scene->getZoom().getMaxWidth(), 40);
    // Presses are checked half a second after the zoom has ended, not in its last frame.
    frames(0.5f);
    EXPECT_TRUE(scene->isAcceptingPresses());
    ASSERT_TRUE(scene->cellStageCentre(2, 2));

    // Reaching the scene again builds everything afresh.
    auto oldBoard = scene->getBoard();
    // Run on a board that has already zoomed in, so the checks show that the earlier state is
    // cleared and not merely that it was never set.
    scene->reset();
    EXPECT_NE(scene->getBoard(), oldBoard);
    EXPECT_FALSE(scene->isZoomSetup());
    EXPECT_EQ(scene->getLevelCoins(), 0);
}

TEST_F(SceneBoardTest, TheCallbacksItInstallsPayAndCount) {
    auto scene = enter(1, 3);
    ASSERT_TRUE(scene && !scene->isLeaving());
    glimmerfolds::boards::Hexagon* cell = scene->getBoard()->getHexagon(2, 2);
    ASSERT_TRUE(cell);
    // The callback is run by hand with a cell of the board, which avoids having to play up to a
    // chest. The profile starts with 50 coins, so the top bar goes to 130 while the coins of this
    // level stand at 80.
    scene->getAwardGoldCallback()->run(cell);
    EXPECT_EQ(scene->getLevelCoins(), 80) << "a chest pays 80";
    EXPECT_EQ(text("lblCoinsTopBar"), "x 130");
    EXPECT_EQ(text("lblGotCoins"), "+80");
    EXPECT_TRUE(shown("lblGotCoins"));
    EXPECT_EQ(played("boardAwardGold"), 1);
    rig.act(1.5f);
    EXPECT_FALSE(shown("lblGotCoins")) << "it floats up and goes";

    // The score is padded to nine digits, so 250 reads 000000250.
    scene->getScoreWonCallback()->run(250);
    EXPECT_EQ(scene->getLevelScore(), 250);
    EXPECT_EQ(text("lblScoreTopBar"), "SCORE: 000000250");
    scene->getSoundPlayCallback()->run(std::string("boardFormedChain"));
    EXPECT_EQ(played("boardFormedChain"), 1);
}

TEST_F(SceneBoardTest, TheStalledWindowAndTheConfirmationsBehindTheButtons) {
    auto scene = enter(1, 3);
    ASSERT_TRUE(scene && !scene->isLeaving());
    scene->getBoardStalledCallback()->run();
    EXPECT_EQ(played("boardLocked"), 1);
    // Together the two waits make 3.6 s and enclose the 3 s delay: nothing may show at 2.9 s, and
    // the window must be there at the end.
    rig.act(2.9f);
    EXPECT_FALSE(shown("winStalled"));
    rig.act(0.7f);
    EXPECT_TRUE(shown("winStalled")) << "3 s after the sound";
    EXPECT_TRUE(shown("windowBackgroundActor"));
    ASSERT_TRUE(rig.click("btnCancelStalled"));
    EXPECT_FALSE(shown("winStalled"));
    EXPECT_FALSE(shown("windowBackgroundActor"));
    EXPECT_TRUE(rig.scenes->opened.empty()) << "Cancel stays on the stalled board";

    // One row per button: the confirmation window it opens, the window's two answers, and the
    // scene expected after Yes.
    struct Row {
        const char *button, *window, *yes, *no, *scene;
    };
    const Row rows[] = {
        {"btnExitLevel", "winConfirmExitLevel", "btnConfirmExitLevelYes", "btnConfirmExitLevelNo", "SceneModeSelect"},
        {"btnResetLevel", "winConfirmResetLevel", "btnConfirmResetLevelYes", "btnConfirmResetLevelNo", "SceneBoardReset"},
        {"btnLevelSelection", "winConfirmLevelSelection", "btnConfirmLevelSelectionYes", "btnConfirmLevelSelectionNo",
         "SceneMap"},
    };
    const std::size_t savesBefore = rig.counting->saved.size();
    // Each row opens its window twice, first to answer No and then Yes. The rig records the scene
    // that is asked for while the same board scene stays in use, so the next row can go on
    // clicking its buttons.
    for (const Row& r : rows) {
        ASSERT_TRUE(rig.click(r.button)) << r.button;
        // Gives the window time to open before its buttons are clicked.
        rig.act(0.6f);
        EXPECT_TRUE(shown(r.window)) << r.window;
        ASSERT_TRUE(rig.click(r.no));
        EXPECT_FALSE(shown(r.window));
        ASSERT_TRUE(rig.click(r.button));
        rig.act(0.6f);
        ASSERT_TRUE(rig.click(r.yes));
        EXPECT_FALSE(shown(r.window));
        ASSERT_FALSE(rig.scenes->opened.empty()) << r.yes;
        EXPECT_EQ(rig.scenes->opened.back(), r.scene);
    }
    EXPECT_EQ(rig.counting->saved.size(), savesBefore) << "leaving a board records nothing";
}

TEST_F(SceneBoardTest, AWonBoardCelebratesShowsItsSummaryAndGoesOnToTheNextBoard) {
    auto scene = enter(1, 3);
    ASSERT_TRUE(scene && !scene->isLeaving());
    // These three seconds are also the playing time: the summary later shows 00:03, and the same
    // time has to beat the par time.
    frames(3.0f);
    auto rewards = scene->getBoardDynamics()->getCompletionRewards();
    ASSERT_TRUE(rewards);
    // The rewards must be computed before the callback gets them, because it pays out and saves
    // what they hold. Coins and saves are counted between the two steps, so that the differences
    // belong to the victory alone.
    rewards->compute();
    const int coinsBefore = user().getCoins();
    const std::size_t savesBefore = rig.counting->saved.size();
    scene->getCompletionCallback()->run(rewards);
    ASSERT_TRUE(scene->isWon());
    auto result = scene->getAchievedCompletionRewards();
    EXPECT_TRUE(result->isNewBestTime()) << "3 s beats the par time";
    EXPECT_EQ(user().getCoins(), coinsBefore + 100);
    ASSERT_EQ(rig.counting->saved.size(), savesBefore + 1) << "the result is saved at once";
    EXPECT_FALSE(rig.actor("btnExitLevel")->isTouchable()) << "the buttons rest during the celebration";

    // 5.4 s and then 0.5 s enclose the summary's delay of 5.5 s, with the window hidden before and
    // shown after.
    rig.act(5.4f);
    EXPECT_FALSE(shown("winCompletion"));
    rig.act(0.5f);
    EXPECT_TRUE(shown("winCompletion")) << "5.5 s after the victory";
    EXPECT_EQ(played("boardVictory"), 1);
    EXPECT_EQ(played("voiceWellDone"), 1);
    EXPECT_EQ(played("boardFireworks"), 3);
    EXPECT_EQ(text("lblTime"), "00:03");
    EXPECT_EQ(text("lblCoinsWon"), "100");
    EXPECT_EQ(text("lblCurrentCoins"), std::to_string(user().getCoins()));
    EXPECT_TRUE(shown("lblWinCompletionNewRecord"));

    // OK: progress is recorded, the router moves on and opens the next board.
    const int challengeCount = user().getLastMiniGameScore();
    // OK moves on both positions, each in its own counting: the router goes from 3 to 4 and the
    // profile from 2 to 3. It also makes the second save, after the one made at the victory.
    ASSERT_TRUE(rig.click("btnOKCompletion"));
    EXPECT_EQ(SceneBoardReset::getSubLevel(), 4);
    EXPECT_EQ(user().getSubLevel(), 3);
    ASSERT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneBoardReset"});
    ASSERT_EQ(rig.counting->saved.size(), savesBefore + 2);
    EXPECT_EQ(rig.counting->saved.back()->getLastMiniGameScore(), challengeCount + 1)
        << "the challenge counter is part of the save";
}

TEST_F(SceneBoardTest, TheFifthWonBoardLeadsToTheFirstChallengeThroughItsCutScene) {
    auto scene = enter(1, 3);
    ASSERT_TRUE(scene && !scene->isLeaving());
    // Four boards are already counted, so the next one is the fifth and makes a challenge due.
    user().setLastMiniGameScore(4);
    // These next-scene names are static and may still hold what another test left. Overwriting
    // them first makes sure that the names checked below were set by this run.
    glimmerfolds::scenes::story::SceneCidi::setSceneName("");
    glimmerfolds::scenes::SceneJackpotChallenge::setNextScene("");
    glimmerfolds::scenes::SceneMemoryChallenge::setNextScene("");
    scene->gotoNextBoard();
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneCidiMinigames"});
    EXPECT_TRUE(rig.logged("SceneCidi: Cidi before:SceneJackpotChallenge"));
    EXPECT_EQ(glimmerfolds::scenes::story::SceneCidi::nextScene, "SceneJackpotChallenge") << "the cut-scene's next scene";
    EXPECT_EQ(glimmerfolds::scenes::SceneJackpotChallenge::nextScene, "SceneBoardReset") << "the challenge's";
    ASSERT_FALSE(rig.counting->saved.empty());
    // The counter must be back at 0 in the earliest save already, while the last save must also
    // carry the number of the challenge just reached. The check for an empty list comes first
    // because front() and back() need an element.
    EXPECT_EQ(rig.counting->saved.front()->getLastMiniGameScore(), 0);
    EXPECT_EQ(rig.counting->saved.back()->getLastMiniGame(), 1);

    user().setCidiMinigamesSeen(true);
    // The counter was reset by the first challenge, so it is raised to four again. The profile now
    // remembers challenge 1, which makes the second one next, and the seen flag skips the
    // cut-scene.
    user().setLastMiniGameScore(4);
    scene->gotoNextBoard();
    EXPECT_EQ(rig.scenes->opened.back(), "SceneMemoryChallenge") << "seen once: the challenge at once";
    EXPECT_EQ(glimmerfolds::scenes::SceneMemoryChallenge::nextScene, "SceneBoardReset");
}

TEST_F(SceneBoardTest, WithoutAProfileOrOutsideTheCampaignTheSceneLeavesForTheMainMenu) {
    {
        // The block lets go of the first scene before the second half opens another one with a
        // profile.
        auto scene = enter(1, 3, false);
        ASSERT_TRUE(scene);
        EXPECT_TRUE(scene->isLeaving());
        rig.draw();
        EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
        // A second frame, to show that a leaving scene asks for the main menu once and not in each
        // frame.
        rig.draw();
        EXPECT_EQ(rig.scenes->opened.size(), 1u) << "once";
        EXPECT_TRUE(rig.logged("no profile is active"));
    }
    rig.scenes->opened.clear();
    // This time a profile is active, so only the board number can be the reason for leaving.
    auto scene = enter(1, 16);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->isLeaving());
    rig.draw();
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
    EXPECT_TRUE(rig.logged("1-16 is not a board of the campaign"));
}

TEST_F(SceneBoardTest, AMissingLevelFilePlaysTheDefaultBoardAndWritesNothing) {
    rig.activeUser("Ann");
    SceneBoardReset::setLevel(1);
    SceneBoardReset::setSubLevel(3);
    // enter() opens a plain SceneBoard, so its steps are done by hand for the subclass. The scene
    // keeps the name SceneBoard1, and only the folder of the level files differs.
    auto scene = rig.open<SceneBoardNoFiles>("SceneBoard1");
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->isLeaving());
    EXPECT_TRUE(scene->getBoard()) << "the default board is played";
    EXPECT_TRUE(rig.logged("Level file lv-missing/1-3 is missing; playing the default board"));
    // Looks on the disk itself, because a save of the default board would create the folder.
    EXPECT_FALSE(fs::exists(fs::path(GLIMMER_ASSETS_DIR) / "lv-missing")) << "the archive is never written";
}

// The router itself: a due cut-scene gets the board it comes before; no profile, the main menu.
TEST_F(SceneBoardTest, TheRouterHandsTheCutSceneItsBoardAndWithoutAProfileGoesToTheMainMenu) {
    {
        auto router = rig.open<SceneBoardReset>("SceneBoardReset");
        ASSERT_TRUE(router);
        rig.draw();
        EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
        EXPECT_TRUE(rig.logged("no active profile"));
    }
    rig.scenes->opened.clear();
    User& ann = rig.activeUser("Ann");
    // Zero-based level 0 and sublevel 1 become board 1-2 in the router. Together with the
    // presentation value set below, this makes the cut-scene SceneCidi1a due.
    ann.setLevel(0);
    ann.setSubLevel(1);
    ann.setLastPresentationShown(1);
    auto router = rig.open<SceneBoardReset>("SceneBoardReset");
    ASSERT_TRUE(router);
    EXPECT_EQ(SceneBoardReset::getLevel(), 1) << "made with a profile: its position";
    EXPECT_EQ(SceneBoardReset::getSubLevel(), 2);
    // Two frames, so that a router asking again in its second frame would leave two entries in the
    // list.
    rig.draw();
    rig.draw();
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneCidi1a"}) << "once per visit";
    EXPECT_EQ(glimmerfolds::scenes::story::SceneCidi::nextScene, "SceneBoard1");
}

}  // namespace
