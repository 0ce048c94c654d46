// Runs of the whole game: a board won by the bot from the router, and the monkey.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DriveProcess.hpp"
#include "NotBuiltYet.hpp"
#include "glimmerfolds/Levels.hpp"

namespace {

using drive::NotBuiltYet;
using drivetest::quietWindow;
using drivetest::runDrive;

TEST(Play, ANewProfileAtBoardOneThreeWinsItFromTheRouterAndTheProgressIsSaved) {
    const std::string board = glimmerfolds::Levels::getSceneName(1, 3);
    if (NotBuiltYet::contains("SceneBoardReset") || NotBuiltYet::contains(board))
        GTEST_SKIP() << "the router or " << board << " is not built yet";
    drivetest::Scratch dir("play");
    const std::string config = dir.file("config");
    const drivetest::DriveRun run =
        runDrive(quietWindow({"--config-dir", config, "--profile", "Newcomer@1-3", "--scene", "SceneBoardReset",
                              "--fail-on-error", "--trace", "--seed", "3"}),
                 "until-scene " + board + " 60\n"
                 // The introduction and the zoom: then the board, its goal bar, row and top bar.
                 "wait 2.7\nexpect-visible boardView\nexpect-visible boardTargetView\nexpect-visible playChainView\n"
                 "expect-visible imgTopBar\nexpect-text lblLevelIDTopBar LEVEL 1-3\nexpect-drawn\n"
                 "play\n"
                 // The celebration, then the summary window; its OK records the progress.
                 "wait 3\nexpect-hidden winCompletion\nwait 3\nexpect-visible winCompletion\n"
                 "click btnOKCompletion\nuntil-scene SceneBoardReset 10\nexpect-profile sublevel 3\nwait 2\n",
                 900);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.printed("play: won")) << run.output;
    // The router goes on to the next board's scene.
    const std::string next = glimmerfolds::Levels::getSceneName(1, 4);
    EXPECT_TRUE(run.printed("scene " + next + " at") || run.printed("for scene " + next)) << run.output;
    std::ifstream in(config + "/GlimmerFolds2.qev");
    std::stringstream file;
    file << in.rdbuf();
    // The third board of the first realm won: four boards of it are open.
    EXPECT_NE(file.str().find("progress:[4,"), std::string::npos) << file.str();
}

TEST(Monkey, SixtySecondsOfRandomPlayEndWithoutCrashFreezeOrErrorLine) {
    std::vector<std::string> args = {"--fail-on-error", "--trace", "--seed", "11"};
    // On the first campaign board whose scene is built, reached through the router; the monkey
    // finds its way into the menus from there. Before any is built, from the start scene.
    std::string profile = "Monkey";
    if (!NotBuiltYet::contains("SceneBoardReset")) {
        for (int board = 1; board <= glimmerfolds::Levels::maxSubLevels(1); ++board) {
            if (NotBuiltYet::contains(glimmerfolds::Levels::getSceneName(1, board))) continue;
            profile += "@1-" + std::to_string(board);
            args.insert(args.end(), {"--scene", "SceneBoardReset"});
            break;
        }
    }
    args.insert(args.end(), {"--profile", profile});
    const drivetest::DriveRun run = runDrive(quietWindow(args), "wait 1\nmonkey 60\n", 900);
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
