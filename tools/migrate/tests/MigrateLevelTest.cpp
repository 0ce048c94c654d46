/*
 * Tests the migration at three levels: the static text rewrites and the pattern matcher on
 * strings, LevelFix on real files, and the built command-line tool as a separate process. The file
 * tests work in a scratch folder that is filled with fixture copies before each test and removed
 * afterwards, so they may overwrite or add files freely. Expected results come from literals in
 * the tests or from fixture files compared byte for byte. GLIMMER_TEST_DATA and MIGRATE_TOOL must
 * be supplied by the build.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LevelFix.hpp"
#include "TextPattern.hpp"

using glimmerfolds::desktop::LevelFix;
using glimmerfolds::desktop::TextPattern;

namespace {

// Binary mode keeps line ends as they are, so comparisons see the exact bytes. A file that cannot
// be opened reads as an empty string.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A scratch folder with copies of the fixture levels.
class MigrateFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id keep tests that run at the same time out of each other's
        // folder.
        dir = std::filesystem::temp_directory_path() /
              ("migrate-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        // Clears what an interrupted run may have left under the same name; otherwise copy_file
        // would fail on files that already exist.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& e : std::filesystem::directory_iterator(std::string(GLIMMER_TEST_DATA) + "/migrate"))
            std::filesystem::copy_file(e.path(), dir / e.path().filename());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs the tool through the shell and returns its exit status, or -1 if it did not exit
    // normally. Each call truncates out.txt and err.txt, so they hold the output of the latest
    // call alone.
    int tool(const std::string& args) {
        const std::string cmd = std::string(MIGRATE_TOOL) + " " + args + " >" + (dir / "out.txt").string() + " 2>" +
                                (dir / "err.txt").string();
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path dir;
};

}  // namespace

TEST(MigrateText, OldFormsBecomeProgramTags) {
    // Each of the first three cases lacks something different, so each needs another of the
    // filling rewrites before the tag rewrite can match. In the list of two, BLOCK must get its
    // row:0 before the tag rewrite runs, or BLOCK and BOMB would be taken together.
    struct Case {
        const char* old;
        const char* present;
    } cases[] = {
        // Column only, row only, neither, both.
        {"{triggers:[{program:{operations:[...],opCounter:2,name:CAPTURE_GOAL},col:3}]}",
         "{triggers:[{program:CAPTURE_GOAL,row:0,col:3}]}"},
        {"{triggers:[{program:{operations:[],opCounter:0,name:CHEST},row:4}]}",
         "{triggers:[{program:CHEST,row:4,col:0}]}"},
        {"{triggers:[{program:{operations:[{op:END}],opCounter:1,name:POTION_RIVAL}}]}",
         "{triggers:[{program:POTION_RIVAL,row:0,col:0}]}"},
        {"{triggers:[{program:{operations:[{op:PUSH,args:[1,2]}],opCounter:12,name:BOMB},row:10,col:11}]}",
         "{triggers:[{program:BOMB,row:10,col:11}]}"},
        // Several in one list, each rewritten on its own.
        {"[{program:{operations:[a],opCounter:1,name:BLOCK},col:1},{program:{operations:[b],opCounter:1,name:BOMB},row:2,col:3}]",
         "[{program:BLOCK,row:0,col:1},{program:BOMB,row:2,col:3}]"},
        // Already present: unchanged.
        {"{triggers:[{program:CHEST,row:2,col:1},{program:POTION,col:2}]}",
         "{triggers:[{program:CHEST,row:2,col:1},{program:POTION,col:2}]}"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelFix::migrateFull(c.old), c.present) << c.old;
}

TEST(MigrateText, TaggedRewriteNeedsBothRowAndColumn) {
    EXPECT_EQ(LevelFix::migrateTagged("{program:{operations:[x],opCounter:3,name:CHEST},row:1,col:2}"),
              "{program:CHEST,row:1,col:2}");
    // Without a row there is no "},row:" for the pattern to find, so the text comes back as it
    // was.
    const std::string columnOnly = "{program:{operations:[x],opCounter:3,name:CHEST},col:2}";
    EXPECT_EQ(LevelFix::migrateTagged(columnOnly), columnOnly);
}

TEST(MigrateText, ListsEmbeddedProgramNames) {
    const std::string text =
        "[{program:{operations:[a],opCounter:1,name:BLOCK},col:1},{program:CHEST},"
        "{program:{operations:[b],opCounter:1,name:BOMB},row:2,col:3}]";
    // CHEST is already a tag with no operations behind it, so it is neither listed nor counted.
    EXPECT_EQ(LevelFix::programNames(text), (std::vector<std::string>{"BLOCK", "BOMB"}));
    EXPECT_EQ(LevelFix::embeddedPrograms(text), 2);
}

TEST(MigrateText, PatternMatchesShortestRunsWithinALine) {
    const TextPattern p(R"(<(.*?)>)");
    EXPECT_EQ(p.replaceAll("<a><b>", "[$1]"), "[a][b]");
    // The closing > lies beyond the line end, which ends the lazy run without a match.
    EXPECT_EQ(p.replaceAll("<a\nb>", "[$1]"), "<a\nb>");  // a run never crosses a line break
    const TextPattern digits(R"(x(\d+)1)");
    // The digit run first takes 2221, leaving nothing for the final 1; giving back one digit
    // leaves 222 in the group.
    EXPECT_EQ(digits.replaceAll("x2221", "$1"), "222");  // gives digits back to let the rest match
    EXPECT_THROW(TextPattern("a|b"), std::invalid_argument);
    // A long one-line file with an unfinished definition is no trouble.
    std::string big = "{program:{operations:[";
    // About a million characters on one line. The search for ",name:" fails once for the single
    // definition start, so the text is not scanned again from each position.
    big += std::string(1 << 20, 'o');
    EXPECT_EQ(LevelFix::migrateFull(big), big);
}

TEST_F(MigrateFiles, WritesTheMigratedLevelAndKeepsTheOriginal) {
    const std::string original = slurp(dir / "old-form.lv");
    LevelFix fix(dir / "old-form.lv");
    // overwrite stays false here, which works because the fresh folder holds no .migrated file
    // yet.
    const auto outcome = fix.fix3(LevelFix::defaultOutput(dir / "old-form.lv"));
    EXPECT_TRUE(outcome.migrated) << outcome.message;
    // rfind() with position 0 can match only at the start, so this tests the beginning of the
    // message.
    EXPECT_EQ(outcome.message.rfind("Fixed " + (dir / "old-form.lv").string(), 0), 0u) << outcome.message;
    EXPECT_EQ(slurp(dir / "old-form.lv.migrated"), slurp(dir / "old-form.expected"));
    EXPECT_EQ(slurp(dir / "old-form.lv"), original);
    // The temporary file has been renamed to the output, so its own name must be gone.
    EXPECT_FALSE(std::filesystem::exists(dir / "old-form.lv.migrated.part"));

    std::ostringstream listing;
    // The listing reads the original again, so it still finds the four programs after the
    // migration.
    fix.fix2(listing);
    EXPECT_EQ(listing.str(), "CHEST\nPOTION\nCAPTURE_GOAL\nSWITCH_VISIBLE\n");
    EXPECT_EQ(slurp(dir / "old-form.lv"), original);
}

TEST_F(MigrateFiles, PresentFormIsWrittenUnchangedAndReported) {
    LevelFix fix(dir / "present-form.lv");
    // A text that needs no rewriting is not an error: it passes the same checks and is written out
    // as a copy.
    const auto outcome = fix.fix3(dir / "copy.lv");
    EXPECT_TRUE(outcome.migrated) << outcome.message;
    EXPECT_EQ(outcome.message.rfind("Fixed ", 0), 0u);
    EXPECT_EQ(slurp(dir / "copy.lv"), slurp(dir / "present-form.lv"));
}

TEST_F(MigrateFiles, InputsThatCannotBeMigratedAreReportedAndNothingIsWritten) {
    // The cases follow the order of the checks in run(). unknown-form.lv is stopped by the count
    // of embedded programs, while unknown-program.lv gets past it and is refused by the level
    // reader.
    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {
        {"missing.lv", "no such file"},
        {"empty.lv", "the file is empty"},
        {"unknown-form.lv", "stay embedded"},
        {"unknown-program.lv", "not a valid level"},
    };
    for (const auto& c : cases) {
        LevelFix fix(dir / c.file);
        const auto out = dir / (std::string(c.file) + ".new");
        const auto outcome = fix.fix3(out);
        EXPECT_FALSE(outcome.migrated) << c.file;
        EXPECT_EQ(outcome.message.rfind("Cannot migrate ", 0), 0u) << outcome.message;
        EXPECT_NE(outcome.message.find(c.reason), std::string::npos) << outcome.message;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.file;
    }
    // The output never replaces the input, and an existing output needs leave to be replaced.
    LevelFix fix(dir / "old-form.lv");
    EXPECT_FALSE(fix.fix3(dir / "old-form.lv").migrated);
    // This target exists and is a different file from the input, so it is the missing overwrite
    // flag that refuses it. The same call with the flag succeeds below.
    EXPECT_FALSE(fix.fix3(dir / "present-form.lv").migrated);
    EXPECT_EQ(LevelFix::migrateFull(slurp(dir / "present-form.lv")), slurp(dir / "present-form.lv"));
    EXPECT_TRUE(fix.fix3(dir / "present-form.lv", true).migrated);
    EXPECT_EQ(slurp(dir / "present-form.lv"), slurp(dir / "old-form.expected"));
}

TEST_F(MigrateFiles, CommandLine) {
    EXPECT_EQ(tool((dir / "old-form.lv").string()), 0);
    EXPECT_EQ(slurp(dir / "old-form.lv.migrated"), slurp(dir / "old-form.expected"));
    EXPECT_EQ(slurp(dir / "out.txt").rfind("Fixed ", 0), 0u);
    // Running again does not overwrite the earlier result.
    EXPECT_EQ(tool((dir / "old-form.lv").string()), 1);
    // Also shows that refusals go to standard error.
    EXPECT_NE(slurp(dir / "err.txt").find("already exists"), std::string::npos);
    // The second path names the output, so the default name is not used and x.lv is the file that
    // must not appear.
    EXPECT_EQ(tool((dir / "unknown-form.lv").string() + " " + (dir / "x.lv").string()), 1);
    EXPECT_TRUE(slurp(dir / "out.txt").empty());  // no success line for a refused input
    EXPECT_NE(slurp(dir / "err.txt").find("Cannot migrate"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.lv"));
    EXPECT_EQ(tool("--list " + (dir / "old-form.lv").string()), 0);
    EXPECT_EQ(slurp(dir / "out.txt"), "CHEST\nPOTION\nCAPTURE_GOAL\nSWITCH_VISIBLE\n");
    // No level file at all is a usage error, with a status different from the 1 of a refused
    // input.
    EXPECT_EQ(tool(""), 2);
}
