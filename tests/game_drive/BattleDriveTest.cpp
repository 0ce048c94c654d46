// Battles in the running game, played by the level tool's bot through real presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriveTestSupport.hpp"
#include "BoardPlayer.hpp"
#include "GameDriver.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/battles/RivalSimple.hpp"
#include "glimmerfolds/scenes/board/SceneBoardBattle.hpp"
#include "glimmerfolds/scenes/story/DialogueTable.hpp"

namespace {

using drive_test::options;
using drive_test::runScript;
using drive_test::seen;
using drive_test::reached;
using drive_test::shown;

using glimmerfolds::scenes::board::SceneBoardBattle;

// After a won battle: the summary's OK, then the unlock window's (the rival was locked).
void closeTheWindows(drive::GameDriver& game) {
    // A failed ASSERT returns from this helper only, so the calling test runs on and reports its
    // own failures as well.
    ASSERT_TRUE(game.until([&] { return shown(game, "winCompletion"); }, 15)) << "the summary";
    game.wait(1);
    ASSERT_TRUE(game.click("btnOKCompletion").ok);
    ASSERT_TRUE(game.until([&] { return shown(game, "winColosseumUnlock"); }, 5)) << "the unlock";
    game.wait(1.5);
    ASSERT_TRUE(game.click("btnOKWinColosseum").ok);
}

// The profile text counts realms and boards from 1, while the user's getters count from 0: 2-8
// starts at sublevel 7, and the win moves it to 8, which is board 9.
TEST(BattleDrive, TheBotBeatsTheMiniBossOfRealmTwoAndTheRouterGoesOn) {
    // The index goes into lastCidiShown so that the router takes the cut-scene as already seen. A
    // negative index means the name is not in the table, and the test stops before a profile is
    // made from it.
    const int cutScene = glimmerfolds::scenes::story::DialogueTable::indexOf("SceneCidi2a");
    ASSERT_GE(cutScene, 0);
    drive::GameDriver game(options("Ann@2-8", "SceneBoardReset", {{"lastCidiShown", std::to_string(cutScene)}}));
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneBoardBattle2" && !game.inTransition(); }, 30))
        << "its cut-scene seen, the router opens the battle";
    // This looks through the whole run's scene history, so a cut-scene that came and went before
    // the battle would be caught too.
    EXPECT_FALSE(seen(game, "SceneCidi2a"));

    drive::BoardPlayer bot(game, 7);
    const drive::BoardPlayer::Report report = bot.play(200);
    ASSERT_EQ(report.result, drive::BoardPlayer::Result::WON) << report.message << " after " << report.plays;
    // The scene belongs to the game, so the pointer is used only before closeTheWindows, after
    // which the game leaves this battle.
    auto* battle = dynamic_cast<SceneBoardBattle*>(game.scene());
    ASSERT_TRUE(battle);
    // The bot can report the win before the rival's defeat is registered, so the defeat is waited
    // for.
    EXPECT_TRUE(game.until([&] { return battle->isRivalAlreadyDefeated(); }, 5)) << "its scales reach the rival";
    EXPECT_FALSE(game.activeUser()->hasLockedBoss(3)) << "Greenie Greedy waits in the colosseum";

    closeTheWindows(game);
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneBoard2" && !game.inTransition(); }, 30))
        << "on to board 9";
    EXPECT_EQ(game.activeUser()->getSubLevel(), 8);
    for (const std::string& e : game.takeErrors()) ADD_FAILURE() << e;
}

TEST(BattleDrive, TheLastRealmsBossLeadsThroughTheFinalCutSceneToTheFinalBattle) {
    // A challenge would be due after this win: the campaign's last board skips it.
    drive::GameDriver game(options("Ann@10-15", "SceneBoardReset", {{"lastMiniGameScore", "4"}}));
    ASSERT_TRUE(game.start()) << game.error();
    std::string failure;
    // The status is 0 on success; otherwise failure holds the reason. The same string serves the
    // second script below, since each run overwrites it.
    ASSERT_EQ(runScript(game, "until-board 60\nexpect-scene SceneBoardBattleTutorial10\n", &failure), 0) << failure;
    auto* battle = dynamic_cast<SceneBoardBattle*>(game.scene());
    ASSERT_TRUE(battle);
    while (battle->getCurrentRival()->getEnergy() > 30) battle->getCurrentRival()->receiveHit(1);

    // The rival has been worn down directly to 30 energy or less, so the bot has only the end of
    // the battle to play.
    drive::BoardPlayer bot(game, 5);
    const drive::BoardPlayer::Report report = bot.play(60);
    ASSERT_EQ(report.result, drive::BoardPlayer::Result::WON) << report.message << " after " << report.plays;
    closeTheWindows(game);
    ASSERT_EQ(runScript(game, "click-through SceneCidiFinal 60\nuntil-board 60\nexpect-scene SceneBoardBattleFinal\n",
                        &failure),
              0)
        << failure;
    // The whole list is compared in order, so an extra or repeated entry fails as well as a
    // missing one.
    const std::vector<std::string> road = {"SceneBoardReset", "SceneLoader", "SceneBoardBattleTutorial10", "SceneCidiFinal",
                                           "SceneBoardBattleFinal"};
    EXPECT_EQ(game.scenesSeen(), road) << "no challenge and no other cut-scene on the way";
    const std::shared_ptr<glimmerfolds::User> user = game.activeUser();
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->isLilithDefeated());
    // Level 9 and sublevel 14 are still the starting place 10-15 counted from 0: beating this boss
    // sets the Lilith flag but does not move the profile on.
    EXPECT_EQ(user->getLevel(), 9);
    EXPECT_EQ(user->getSubLevel(), 14);
    for (const std::string& e : game.takeErrors()) ADD_FAILURE() << e;
}

TEST(BattleDrive, TheFinalBattleEndsInTheEnding) {
    // Starts in the final battle itself, with the flag set that the test above expects after the
    // last realm's boss.
    drive::GameDriver game(options("Ann@10-15", "SceneBoardBattleFinal", {{"lilithDefeated", "true"}}));
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.until([&] { return game.sceneName() == "SceneBoardBattleFinal" && !game.inTransition(); }, 30));
    auto* battle = dynamic_cast<SceneBoardBattle*>(game.scene());
    ASSERT_TRUE(battle);
    ASSERT_TRUE(game.until([&] { return battle->isAcceptingPresses(); }, 10));
    // 1790 of the final rival's 1800: the first chain beats it.
    battle->getCurrentRival()->receiveHit(91);
    // The argument of receiveHit is not an amount of energy: 91 takes 1790 of 1800. This check
    // stops the test if that conversion or the rival's starting energy changes.
    ASSERT_EQ(battle->getCurrentRival()->getEnergy(), 10);

    drive::BoardPlayer bot(game, 3);
    const drive::BoardPlayer::Report report = bot.play(60);
    ASSERT_EQ(report.result, drive::BoardPlayer::Result::WON) << report.message << " after " << report.plays;
    closeTheWindows(game);
    game.wait(2);
    // No loop over the errors follows, because reached takes them itself and fails the test on
    // each one that is not about SceneEnding.
    EXPECT_TRUE(reached(game, "SceneEnding"));
    // Realm 10 has index 9, and its progress goes one past the starting board, from 15 to 16.
    EXPECT_EQ(game.activeUser()->getLevelProgress(9), 16) << "the campaign's last board is recorded";
}

}  // namespace
