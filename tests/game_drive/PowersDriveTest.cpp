// The hero powers and the tutorial question in the running game, driven as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DriveTestSupport.hpp"
#include "GameDriver.hpp"
#include "Script.hpp"
#include "ScriptRunner.hpp"
#include "glimmerfolds/User.hpp"
#include "tarvox/app/GameHub.hpp"

namespace {

using drive_test::options;
using drive_test::seen;
using drive_test::reached;
using drive_test::runScript;

TEST(PowersDrive, PrescienceRayAndBerserkOnABoardCostWhatTheCoinsShowDrop) {
    drive::DriveOptions o = options("Ann@1-3", "SceneBoardReset");
    o.sets.emplace_back("coins", "5000");
    o.sets.emplace_back("heroPowersState", "1,1,1,1,1");
    drive::GameDriver game(o);
    ASSERT_TRUE(game.start()) << game.error();
    // Board 1-3 holds three red scales; the ray takes them, so three more are placed before the
    // berserk (three scales of the offered set, which form no chain).
    std::string failure;
    const int status = runScript(game, R"(
until-scene SceneBoard1 60
wait 3
expect-visible groupPowers
expect-visible btnMagilog
expect-text lblCoinsTopBar x 5000
click btnPowerNewChain
wait 0.5
expect-text lblCoinsTopBar x 4800
expect-visible btnPowerNewChain
click btnPowerRay
wait 0.2
expect-hidden btnPowerRay
wait 3
expect-text lblCoinsTopBar x 4100
expect-visible btnPowerRay
cell 0 0
wait 1
cell 1 1
wait 1
cell 2 0
wait 2
click btnPowerBerserk
wait 4
expect-text lblCoinsTopBar x 2600
expect-visible btnPowerBerserk
expect-drawn
)",
                                 &failure);
    EXPECT_EQ(status, drive::ScriptRunner::OK) << failure;
    ASSERT_TRUE(game.activeUser());
    EXPECT_EQ(game.activeUser()->getCoins(), 5000) << "the board's spending is settled only when it is won";
}

TEST(PowersDrive, ANewPlayerIsAskedAboutTheTutorialsAndEachAnswerLeadsOn) {
    struct Answer {
        const char* actor;
        const char* scene;
    };
    for (const Answer& answer : {Answer{"btnMode1", "SceneBoardTutorial1_1"}, Answer{"btnMode2", "SceneModeSelect"}}) {
        SCOPED_TRACE(answer.actor);
        drive::GameDriver game(options("Ann", "SceneMap"));
        ASSERT_TRUE(game.start()) << game.error();
        ASSERT_TRUE(game.activeUser());
        ASSERT_EQ(game.activeUser()->getSavedWhere(), "") << "a new player has no place to resume";
        ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneMap" && !game.inTransition(); }, 30));
        // Choosing the new profile: the game opens the first scene of a new player.
        game.hub().playAsUser("Ann");
        ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneAskTutorial" && !game.inTransition(); }, 30));
        game.wait(0.5);
        EXPECT_FALSE(game.lastFrameIsFlat());
        EXPECT_EQ(game.findActor("btnQuit") && drive::GameDriver::isShown(*game.findActor("btnQuit")), false);
        for (const std::string& e : game.takeErrors()) ADD_FAILURE() << e;
        ASSERT_TRUE(game.click(answer.actor).ok);
        game.wait(2.0);
        EXPECT_TRUE(reached(game, answer.scene)) << answer.actor << " leads to " << answer.scene;
    }
}

}  // namespace
