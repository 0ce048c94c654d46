// The realm map and the level presentation card in the running game, driven as a player would.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DriveProcess.hpp"

namespace {

using drivetest::quietWindow;
using drivetest::runDrive;
using drivetest::Scratch;

TEST(MapRun, TheMapPicksTheNextBoardAndTheRouterOpensIt) {
    Scratch home("map");
    // Board 3 of realm 1 is the window's third button: the window stands at (496, 118), the
    // button at (480, 570) in it, 104 x 105.
    const drivetest::DriveRun run =
        runDrive(quietWindow({"--trace", "--fail-on-error", "--config-dir", home.path.string(), "--profile",
                              "Ann@1-3", "--scene", "SceneMap"}),
                 "until-scene SceneMap 20\n"
                 "expect-visible imgLock2\n"
                 "expect-hidden imgCheck1\n"
                 "click btnLevel1\n"
                 "wait 1.2\n"
                 "click-at 1028 740\n"
                 "until-scene SceneBoardReset 10\n"
                 "expect-profile level 0\n"
                 "expect-profile sublevel 2\n"
                 "wait 1\n");
    EXPECT_EQ(run.status, 0) << run.output;
    // The router goes on to the board's scene (which logs that it has no folder until it is built).
    EXPECT_TRUE(run.printed("scene SceneBoard1 at") || run.printed("scenes/SceneBoard1 for scene SceneBoard1"))
        << run.output;
    std::ifstream file(home.file("GlimmerFolds2.qev"));
    std::stringstream saved;
    saved << file.rdbuf();
    EXPECT_NE(saved.str().find("sublevel:2"), std::string::npos) << "the choice is in the profiles file: " << saved.str();
}

TEST(MapRun, AProfileAtTheFirstBoardOfRealmTwoSeesTheCardAndThenGoesOn) {
    const drivetest::DriveRun run =
        runDrive(quietWindow({"--trace", "--fail-on-error", "--profile", "Ann@2-1", "--scene", "SceneBoardReset"}),
                 "until-scene SceneLevelPresentation 20\n"
                 "expect-text lblLevelNumber Part 2\n"
                 "expect-text lblLevelName Sky Islands\n"
                 "expect-hidden lblProgress\n"
                 "wait 3.5\n"
                 "expect-visible imgS2\n"
                 "expect-visible lblProgress\n"
                 "until-scene SceneBoardReset 10\n"
                 "expect-profile lastPresentationShown 2\n"
                 "wait 1\n");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::size_t card = run.output.find("scene SceneLevelPresentation at");
    ASSERT_NE(card, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("scene SceneBoardReset at", card), std::string::npos) << "back to the router";
    // Realm 2's first board has its cut-scene before it.
    EXPECT_TRUE(run.printed("scene SceneCidi2e at") || run.printed("for scene SceneCidi2e")) << run.output;
}

}  // namespace
