// The stand-alone tutorials and the practice boards in the running game, driven as a player would:
// the tutorials' numbered cells pressed one by one (the bot cannot follow a script), the free
// boards played by the bot.
#include <gtest/gtest.h>

#include <string>

#include "DriveTestSupport.hpp"
#include "GameDriver.hpp"
#include "Script.hpp"
#include "ScriptRunner.hpp"
#include "glimmerfolds/User.hpp"

namespace {

using drive_test::options;
using drive_test::runScript;

// The third tutorial from its message on: one scale placed and taken back (the lesson), the praise
// left to go by itself, then the bot plays the rest.
const char* const THIRD_TUTORIAL = R"(
until-scene SceneBoardTutorial1_3 60
wait 9
click btnCloseWinAvatarTalk
wait 0.5
cell 0 0
wait 1
expect-visible winAvatarTalkSmall
cell 0 0
wait 10
play 40
)";

TEST(TutorialsDrive, ANewPlayerTakesTheThreeTutorialsByTheirNumberedCellsAndMeetsTheFirstCutScene) {
    drive::GameDriver game(options("Ann", "SceneAskTutorial"));
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.activeUser());
    const int progress = game.activeUser()->getLevelProgress(0);
    // The first two tutorials: each press on the cell its number shows, three a play; a won
    // tutorial opens the next by itself.
    std::string failure;
    const int status = runScript(game, std::string(R"(
until-scene SceneAskTutorial 30
wait 0.5
click btnMode1
until-scene SceneBoardTutorial1_1 60
wait 5
click btnCloseWinAvatarTalk
wait 0.5
expect-visible lblTutorialCellIndex1
expect-text lblTutorialCellIndex1 1
cell 2 0
wait 1
cell 4 0
wait 1
cell 5 1
wait 2
cell 4 2
wait 1
cell 3 3
wait 1
cell 2 4
wait 2
cell 0 4
wait 1
cell 1 3
wait 1
cell 0 2
wait 2
cell 0 0
wait 1
cell 1 1
wait 1
cell 2 2
until-scene SceneBoardTutorial1_2 40
wait 5
click btnCloseWinAvatarTalk
wait 0.5
cell 4 2
wait 1
cell 3 1
wait 1
cell 1 1
wait 2
cell 1 1
wait 1
cell 2 2
wait 1
cell 3 3
)") + THIRD_TUTORIAL + R"(
until-scene SceneCidiTutorial 60
expect-profile cidiTutorialSeen true
expect-drawn
)",
                                 &failure);
    EXPECT_EQ(status, drive::ScriptRunner::OK) << failure;
    ASSERT_TRUE(game.activeUser());
    EXPECT_EQ(game.activeUser()->getLevelProgress(0), progress) << "the tutorials are no campaign boards";
}

TEST(TutorialsDrive, TheThirdTutorialTakenAgainAfterItsCutSceneLeadsToTheModeSelection) {
    drive::DriveOptions o = options("Ann", "SceneBoardTutorial1_3");
    o.sets.emplace_back("cidiTutorialSeen", "true");
    drive::GameDriver game(o);
    ASSERT_TRUE(game.start()) << game.error();
    std::string failure;
    const int status = runScript(game, std::string(THIRD_TUTORIAL) + R"(
until-scene SceneModeSelect 60
expect-drawn
)",
                                 &failure);
    EXPECT_EQ(status, drive::ScriptRunner::OK) << failure;
}

TEST(TutorialsDrive, APracticeBoardIsPlayedAndTheNextSessionIsCounted) {
    drive::GameDriver game(options("Ann@1-3", "SceneBoardPractice"));
    ASSERT_TRUE(game.start()) << game.error();
    ASSERT_TRUE(game.activeUser());
    const int progress = game.activeUser()->getLevelProgress(0);
    std::string failure;
    const int status = runScript(game, R"(
until-scene SceneBoardPractice 60
expect-text lblLevelIDTopBar SESSION 1
play 200
wait 6
click btnOKCompletion
wait 2
expect-scene SceneBoardPractice
expect-profile practiceCount 2
expect-text lblLevelIDTopBar SESSION 2
expect-drawn
)",
                                 &failure);
    EXPECT_EQ(status, drive::ScriptRunner::OK) << failure;
    ASSERT_TRUE(game.activeUser());
    EXPECT_EQ(game.activeUser()->getLevelProgress(0), progress) << "a practice board is no campaign progress";
}

}  // namespace
