// glimmer-drive as a developer runs it: its statuses, its stats file and the profile it sets up.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DriveProcess.hpp"
#include "NotBuiltYet.hpp"
#include "glimmerfolds/Levels.hpp"

namespace {

using drivetest::quietWindow;
using drivetest::runDrive;
using drivetest::Scratch;

// A file that cannot be opened gives an empty string, so a caller's search for text in it fails as
// a normal expectation.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The statuses told apart here: 0 for a script that ran through, 1 for a script step that failed,
// 2 for an error line under --fail-on-error or a profile position that is refused, and 4 for a
// script or option that is not understood.
TEST(ToolStatus, EachOutcomeHasItsStatus) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* script;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"a script that runs", {}, "until-scene SceneMainMenu 20\nexpect-drawn\n", 0, ""},
        {"a failed expectation names its line", {}, "until-scene ScenePresentation 10\n# a comment\nexpect-scene SceneMap\n", 1,
         "line 3 (expect-scene SceneMap): the scene on screen is ScenePresentation"},
        {"an error line with --fail-on-error", {"--fail-on-error", "--scene", "SceneNoSuchScene"}, "wait 0.2\n", 2,
         "No scene folder scenes/SceneNoSuchScene"},
        {"the same error line without it", {"--scene", "SceneNoSuchScene"}, "wait 0.2\n", 0, ""},
        {"an unknown command", {}, "wait 1\nfly away\n", 4, "line 2: unknown command fly"},
        {"an unknown option", {"--fly"}, "", 4, "unknown option --fly"},
        {"a bad position", {"--profile", "Ann@1-99"}, "", 2, "the campaign has no board 1-99"},
        {"commands after the game ended", {}, "until-scene SceneMainMenu 20\nclose\nuntil-scene SceneQuit 2\nclick ibtnYes\nwait 1\n", 1,
         "line 5 (wait 1): the game has ended"},
    };
    // Each case is a separate run, and the checks are EXPECTs, so one wrong status does not hide
    // the cases after it.
    for (const Case& c : cases) {
        const drivetest::DriveRun run = runDrive(quietWindow(c.args), c.script);
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.output;
        EXPECT_TRUE(run.printed(c.says)) << c.what << "\n" << run.output;
    }
}

TEST(ToolStatus, ErrorLinesOfScenesNotBuiltYetAreForgiven) {
    // The skip also protects front() below, which is undefined on an empty list.
    if (drive::NotBuiltYet::names().empty()) GTEST_SKIP() << "every scene is built";
    const std::string name = drive::NotBuiltYet::names().front();
    // The counterpart of the SceneNoSuchScene case above, which ends with status 2 under the same
    // option: here the name is on the list, so the run has to end with 0.
    const drivetest::DriveRun run = runDrive(quietWindow({"--fail-on-error", "--scene", name}), "wait 0.5\n");
    EXPECT_EQ(run.status, 0) << name << "\n" << run.output;
}

// Choosing no has to leave the game running: the last step waits for the main menu to be back
// within 2 seconds, and fails the run with status 1 otherwise.
TEST(ToolRun, CloseShowsTheQuitSceneAndItsNoReturns) {
    const drivetest::DriveRun run = runDrive(quietWindow({"--trace"}),
                                             "until-scene SceneMainMenu 20\nclose\nuntil-scene SceneQuit 2\nexpect-drawn\n"
                                             "click ibtnNo\nuntil-scene SceneMainMenu 2\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.printed("scene SceneQuit at")) << run.output;
}

TEST(ToolRun, StatsHaveOneRowPerFrame) {
    Scratch dir("stats");
    const std::string csv = dir.file("frames.csv");
    const drivetest::DriveRun run = runDrive(quietWindow({"--stats", csv, "--scene", "SceneMainMenu"}), "wait 1\n");
    ASSERT_EQ(run.status, 0) << run.output;
    std::istringstream lines(readFile(csv));
    std::string line;
    std::getline(lines, line);
    // The cells below are read by position, so this check of the column order is what gives them
    // their meaning.
    EXPECT_EQ(line, "time,scene,frame_ms,cpu_ms,draw_calls,texture_binds,resident_kb");
    int rows = 0;
    double lastTime = 0;
    while (std::getline(lines, line)) {
        ++rows;
        // A row with too few cells leaves the last strings empty, and std::stod or std::stol then
        // throws, which fails the test.
        std::istringstream cells(line);
        std::string time, scene, frameMs, cpuMs, draws, binds, kb;
        std::getline(cells, time, ',');
        std::getline(cells, scene, ',');
        std::getline(cells, frameMs, ',');
        std::getline(cells, cpuMs, ',');
        std::getline(cells, draws, ',');
        std::getline(cells, binds, ',');
        std::getline(cells, kb, ',');
        EXPECT_TRUE(scene == "SceneLoader" || scene == "SceneMainMenu") << "the main menu's road: " << line;
        // Strictly greater, so a frame written twice or out of order is caught; as lastTime starts
        // at 0, the first row's time must already be above zero.
        EXPECT_GT(std::stod(time), lastTime) << line;
        lastTime = std::stod(time);
        EXPECT_GE(std::stod(frameMs), std::stod(cpuMs)) << line;
        EXPECT_GE(std::stol(draws), 1) << "the loader and the menu draw: " << line;
        EXPECT_GT(std::stol(kb), 1000) << line;
    }
    // The first frame, on which the script starts, and a second's worth after it.
    EXPECT_EQ(rows, 61);
    // The last of 61 frames at 60 per second ends at 61 / 60 = 1.0167 s. The tolerance of 0.001 s
    // is far below one frame's 0.0167 s, so a single frame too many or too few shows.
    EXPECT_NEAR(lastTime, 61.0 / 60.0, 1e-3);
}

TEST(ToolRun, AProfileAtACampaignPositionIsInTheProfilesFile) {
    Scratch dir("profile");
    const std::string config = dir.file("config");
    // Positions are given from 1 but stored from 0: Ann@3-2 becomes level 2 and sublevel 1. The
    // last presentation shown keeps the realm's own number, 3. A list is passed to --set without
    // brackets and is read back with them.
    const drivetest::DriveRun run = runDrive(
        quietWindow({"--config-dir", config, "--profile", "Ann@3-2", "--set", "coins=1234", "--set",
                     "heroPowersState=1,1,0,0,0", "--set", "lilithDefeated=true"}),
        "expect-profile coins 1234\nexpect-profile level 2\nexpect-profile sublevel 1\n"
        "expect-profile heroPowersState [1,1,0,0,0]\nexpect-profile lilithDefeated true\n"
        "expect-profile savedWhere SceneBoardReset\nexpect-profile lastPresentationShown 3\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string file = readFile(config + "/GlimmerFolds2.qev");
    EXPECT_NE(file.find("name:Ann"), std::string::npos) << file;
    EXPECT_NE(file.find("active:true"), std::string::npos) << file;
    // Realms 1 and 2 cleared (their boards + 1), realm 3 at its second board.
    const std::string progress = "progress:[" + std::to_string(glimmerfolds::Levels::maxSubLevels(1) + 1) + "," +
                                 std::to_string(glimmerfolds::Levels::maxSubLevels(2) + 1) + ",2,0,0,0,0,0,0,0]";
    // Progress has ten entries, one per realm, each counting the open boards: a cleared realm
    // holds its board count plus one, realm 3 holds 2, and the realms not yet reached hold 0.
    EXPECT_NE(file.find(progress), std::string::npos) << file;

    // A second run on that folder finds the profile; a field it does not hold is refused.
    const drivetest::DriveRun again =
        runDrive(quietWindow({"--config-dir", config, "--set", "noSuchField=1"}), "expect-profile coins 1234\n");
    // The same status as a refused campaign position; the expectation in the script would hold, so
    // the status comes from the refused field.
    EXPECT_EQ(again.status, 2) << again.output;
    EXPECT_TRUE(again.printed("noSuchField")) << again.output;
    // Run without --profile or --set, so the 1234 coins can come just from the folder, which also
    // shows that the refused run did not spoil the saved profile.
    const drivetest::DriveRun reread = runDrive(quietWindow({"--config-dir", config}), "expect-profile coins 1234\n");
    EXPECT_EQ(reread.status, 0) << reread.output;
}

}  // namespace

namespace {

// The run's marks: their texts and resident memory, in order.
std::vector<std::pair<std::string, long>> marks(const std::string& output) {
    // A mark line has six words: "mark", the text, two words around the time, a label and the size
    // in kB. Lines that are shorter, have no number in sixth place or start with another word are
    // passed over. The text has to be a single word, or the later words shift and the mark is
    // dropped.
    std::vector<std::pair<std::string, long>> found;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string mark, text, at, seconds, resident;
        long kb = 0;
        if (words >> mark >> text >> at >> seconds >> resident >> kb && mark == "mark") found.emplace_back(text, kb);
    }
    return found;
}

}  // namespace

TEST(ToolRun, OpenGoesToTheSceneAndMarksCarryTheResidentMemory) {
    const drivetest::DriveRun run = runDrive(quietWindow({"--scene", "SceneMainMenu", "--trace", "--fail-on-error"}),
                                             "until-scene SceneMainMenu 20\nmark menu\n"
                                             "open SceneOptions\nuntil-scene SceneOptions 20\nmark options\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto found = marks(run.output);
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(found.size(), 2u) << run.output;
    EXPECT_EQ(found[0].first, "menu");
    EXPECT_EQ(found[1].first, "options");
    // Sizes are in kB, so the bound is 10240.
    EXPECT_GT(found[0].second, 10 * 1024) << "a game holds more than 10 MiB";
    EXPECT_TRUE(run.printed("scene SceneOptions at")) << run.output;
}

// The first run starts at the router with board 1-2 next, which leads through the cut-scene
// SceneCidi1a; click-through has to end on that board's own scene within the 60 seconds allowed.
TEST(ToolRun, ClickThroughReadsACutSceneToItsEndAndFailsOnAScreenThatStays) {
    const drivetest::DriveRun read = runDrive(
        quietWindow({"--profile", "Ann@1-2", "--scene", "SceneBoardReset", "--trace", "--fail-on-error"}),
        "click-through SceneCidi1a 60\nexpect-scene " + glimmerfolds::Levels::getSceneName(1, 2) + "\n");
    EXPECT_EQ(read.status, 0) << read.output;
    // The main menu does not give way to clicks, so the 3 second limit runs out. That counts as a
    // failed script step, status 1, and not as an error line.
    const drivetest::DriveRun stays =
        runDrive(quietWindow({"--scene", "SceneMainMenu"}), "click-through SceneMainMenu 3\n");
    EXPECT_EQ(stays.status, 1) << stays.output;
    EXPECT_TRUE(stays.printed("still in SceneMainMenu after 3 s")) << stays.output;
}
