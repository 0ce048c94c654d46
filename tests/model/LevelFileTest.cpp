/*
 * Checks the path of a level from text to configuration to board, and from configuration back to
 * text. Reading accepts both the game's unquoted form and quoted JSON, while writing has one fixed
 * form, so a file already in that form comes back byte for byte. Bad input gives a result without
 * a configuration and an error that starts with the name of the source. The builder then places
 * goals, scales, triggers and restrictions in that order, logging a warning for whatever a cell
 * does not accept. Tests that write to disk work in their own scratch directory and remove it at
 * the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fixtures/BoardFixture.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"

using namespace glimmerfolds::boards;
using namespace glimmerfolds::boards::builder;
namespace fs = std::filesystem;

namespace {

// Read as binary so that line endings are not converted before the byte comparison. A missing file
// gives an empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const fs::path kSample = fs::path(GLIMMER_TEST_DATA) / "model" / "level-sample";

// The process id keeps parallel runs apart and the name keeps the tests of one run apart. Removing
// the directory first clears what an earlier run with the same id may have left, since some tests
// count the files in it.
fs::path scratchDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("glimmer-model1-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A small valid configuration for the builder cases.
BoardConfiguration smallConfig() {
    BoardConfiguration c;
    c.shape = std::make_shared<Shape>(5, 5);
    // (4,4) is the hidden cell that the build cases try to place a scale on.
    c.shape->disableCell(4, 4);
    c.playChainConfiguration = &PlayChainConfiguration::PLAYCHAIN_3_FROM_4();
    c.target = std::make_shared<Target>();
    auto cover = std::make_shared<GoalCover>();
    // The two goal cells behave differently when building: the cover cell (2,2) still takes a
    // scale, the capture cell (0,0) takes nothing more.
    cover->at(2, 2);
    c.target->addGoal(cover);
    auto capture = std::make_shared<GoalCapture>(ScaleKind::RED);
    capture->at(0, 0);
    c.target->addGoal(capture);
    c.combination = std::make_shared<Combination>(3);
    // Empty sets rather than null pointers, because the cases append to them directly. Triggers
    // need no such line: a new configuration already has an empty list.
    c.restriction = std::make_shared<ScaleSet>();
    c.initialScaleSet = std::make_shared<ScaleSet>();
    return c;
}

}  // namespace

TEST(LevelFileTest, HandWrittenFileReadsAndWritesBackByteForByte) {
    const std::string text = slurp(kSample);
    // Without this check an unreadable sample would first show up as a puzzling parse error.
    ASSERT_FALSE(text.empty());
    auto result = BoardConfiguration::read(kSample);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(BoardConfiguration::toText(*result.configuration), text);

    const BoardConfiguration& c = *result.configuration;
    EXPECT_EQ(c.shape->rows, 7);
    EXPECT_TRUE(c.shape->isDisabled(5));
    // Variants are shared objects compared by address, so reading a name must give the one
    // existing instance and not a copy.
    EXPECT_EQ(c.playChainConfiguration, &PlayChainConfiguration::PLAYCHAIN_3_FROM_4());
    ASSERT_EQ(c.target->goals.size(), 4u);
    EXPECT_EQ(static_cast<GoalCollect&>(*c.target->goals[1]).count, 5);
    ASSERT_TRUE(c.restriction);
    EXPECT_TRUE(c.restriction->isEmpty()) << "\"restriction:{}\" is an empty set, not an absent one";
    EXPECT_EQ(c.triggers->triggers[2], triggers::TriggerDefinition("DEFAULT", 0, 0));

    // Writing to disk gives the same bytes too.
    fs::path dir = scratchDir("roundtrip");
    ASSERT_TRUE(BoardConfiguration::write(c, dir / "1-1"));
    EXPECT_EQ(slurp(dir / "1-1"), text);
    // No temporary file may remain beside the finished one.
    EXPECT_FALSE(fs::exists(dir / "1-1.tmp"));
    fs::remove_all(dir);
}

TEST(LevelFileTest, QuotedJsonAndAnyKeyOrderReadTheSame) {
    auto strict = BoardConfiguration::parse(
        R"({"triggers":{},"combination":{"length":3},"shape":{"cols":2,"rows":2,"disabled":[false,false,false,true]},)"
        R"("target":{"goals":[{"requiredCount":4,"class":"com.mossgate.glimmerfolds.boards.GoalCollect","scaleKind":"RED"}]},)"
        R"("playChainConfiguration":"PLAYCHAIN_4_FROM_5"})",
        "strict");
    ASSERT_TRUE(strict.ok()) << strict.error;
    // Output has its own key order whatever the input used: triggers came first in the text and
    // are written last. The class goes before the scale kind, and a goal that has collected
    // nothing has no count written.
    EXPECT_EQ(BoardConfiguration::toText(*strict.configuration),
              "{shape:{rows:2,cols:2,disabled:[false,false,false,true]},playChainConfiguration:PLAYCHAIN_4_FROM_5,"
              "target:{goals:[{class:com.mossgate.glimmerfolds.boards.GoalCollect,scaleKind:RED,requiredCount:4}]},"
              "combination:{length:3},triggers:{}}");
    BoardConfiguration fresh;
    // Parts that are null are left out altogether, whereas the trigger list exists from the start
    // and is written even when empty.
    EXPECT_EQ(BoardConfiguration::toText(fresh), "{triggers:{}}");
    fresh.triggers->triggers.emplace_back();
    // A trigger with only default values is written as an empty object, so the entry keeps its
    // place in the list.
    EXPECT_EQ(BoardConfiguration::toText(fresh), "{triggers:{triggers:[{}]}}");
}

// Each text has one fault, and the error must name it closely enough to find it in the file. A 2 x
// 2 board needs four flags, so three are refused with both numbers in the message.
TEST(LevelFileTest, InvalidFilesAreRefusedWithTheirProblem) {
    struct Case { std::string text; std::string problem; };
    const std::vector<Case> cases = {
        {"{shape:{rows:2,cols:2,disabled:[false,false,false]}}", "shape.disabled: 3 entries for a 2 x 2 board"},
        {"{shape:{rows:2,cols:2}}", "shape.disabled: 0 entries"},
        {"{shape:{rows:-1,cols:2,disabled:[]}}", "negative size"},
        {"{triggers:{triggers:[{program:TREASURE,row:1,col:1}]}}", "unknown trigger program \"TREASURE\""},
        {"{target:{goals:[{class:com.mossgate.glimmerfolds.boards.GoalMystery}]}}", "is not a goal class"},
        {"{target:{goals:[{scaleKind:RED}]}}", "a goal needs a \"class\""},
        {"{target:{goals:[{class:com.mossgate.glimmerfolds.boards.GoalCollect,scaleKind:PURPLE}]}}", "unknown scale kind \"PURPLE\""},
        {"{target:{goals:[{class:com.mossgate.glimmerfolds.boards.GoalCollect,colour:RED}]}}", "unknown key \"colour\""},
        {"{playChainConfiguration:PLAYCHAIN_9}", "unknown variant \"PLAYCHAIN_9\""},
        {"{combination:{length:3},bonus:1}", "unknown key \"bonus\""},
        {"{initialScaleSet:{scales:[{kind:RED,row:one}]}}", "row: expected a 32-bit integer"},
        {"{target:{goals:[{class:com.mossgate.glimmerfolds.boards.GoalCover,coordinates:[{first:1}]}]}}", "second: missing"},
        {"{shape:{rows:2,cols:2,disabled:[false,false,false,false]", "malformed JSON"},
        {"[1,2]", "expected a JSON object"},
        {"", "holds no JSON value"},
    };
    for (const Case& k : cases) {
        // A new capture for each case, so a line logged for an earlier text cannot pass for this
        // one.
        fixtures::LogCapture log;
        auto r = BoardConfiguration::parse(k.text, "lv/9-9");
        EXPECT_FALSE(r.ok()) << k.text;
        // Searching backwards from position 0 finds the text only at the very start, so this
        // checks a prefix.
        EXPECT_EQ(r.error.rfind("lv/9-9: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(k.problem), std::string::npos) << k.text << " -> " << r.error;
        EXPECT_TRUE(log.contains("lv/9-9")) << "the refusal is logged";
    }
}

TEST(LevelFileTest, InvalidFileOnDiskIsLeftAlone) {
    fs::path dir = scratchDir("invalid");
    // The shape is valid and the unknown key is the only fault, which shows that one stray key is
    // enough to refuse a whole file.
    const std::string bad = "{shape:{rows:1,cols:1,disabled:[false]},mystery:1}";
    { std::ofstream(dir / "2-3") << bad; }
    // The temporary stream above is closed at the end of its statement, so the text is on disk
    // before it is read.
    auto r = BoardConfiguration::read(dir / "2-3");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("2-3"), std::string::npos);
    EXPECT_EQ(slurp(dir / "2-3"), bad);
    // One entry in the directory means that no backup, temporary or default file was written next
    // to the refused one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

// A missing file is not an error, unlike an invalid one. Reading gives the default configuration
// and also stores it at that path if the directory exists.
TEST(LevelFileTest, MissingFileGivesTheDefaultAndIsWrittenOnlyWhereWritable) {
    fs::path dir = scratchDir("missing");
    auto r = BoardConfiguration::read(dir / "3-4");
    ASSERT_TRUE(r.ok());
    // The default has no shape, so callers must check for one before using it, even when the
    // result is ok.
    EXPECT_FALSE(r.configuration->shape);
    EXPECT_EQ(slurp(dir / "3-4"), "{triggers:{}}");

    // The parent directories do not exist. The read still succeeds with the default, but it must
    // not create them.
    fs::path readOnly = dir / "archive-not-there" / "lv" / "3-4";
    auto d = BoardConfiguration::read(readOnly);
    ASSERT_TRUE(d.ok());
    EXPECT_TRUE(d.configuration->triggers->triggers.empty());
    EXPECT_FALSE(fs::exists(dir / "archive-not-there"));
    fs::remove_all(dir);
}

TEST(LevelFileTest, BuildPlacesEverythingAndKeepsTheConfiguration) {
    auto c = BoardConfiguration::read(kSample).configuration;
    ASSERT_TRUE(c);
    const std::string before = BoardConfiguration::toText(*c);
    auto a = BoardBuilder::build(*c);
    // Building twice from one configuration shows whether the boards share anything with it or
    // with each other.
    auto b = BoardBuilder::build(*c);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getHexagon(2, 2)->getScaleKind(), ScaleKind::RED);
    EXPECT_TRUE(a->getHexagon(2, 2)->isCaptureGoal());
    EXPECT_TRUE(a->getHexagon(4, 0)->isCoverGoal());
    EXPECT_EQ(a->getHexagon(0, 0)->getScaleKind(), ScaleKind::BLUE);
    EXPECT_EQ(a->getHexagon(6, 2)->getScaleKind(), ScaleKind::GREEN);
    EXPECT_EQ(a->getHexagon(3, 1)->getTrigger()->getProgram(), triggers::TriggerProgram::CHEST());
    EXPECT_FALSE(a->getHexagon(1, 1)->isVisible());
    EXPECT_EQ(a->getPlayChain().getChainSize(), 3);
    EXPECT_EQ(static_cast<GoalCollect&>(*a->getTarget().goals[1]).count, 5) << "a stored count is kept";

    // A board gets its own copies of the goals. If they were shared, collecting on one board would
    // change the other board and the loaded level.
    static_cast<GoalCollect&>(*a->getTarget().goals[0]).count = 12;
    EXPECT_EQ(static_cast<GoalCollect&>(*b->getTarget().goals[0]).count, 0) << "boards do not share goals";
    EXPECT_EQ(BoardConfiguration::toText(*c), before) << "building changes nothing in the configuration";

    BoardConfiguration incomplete;
    // A configuration without a shape gives null, so the result has to be checked before use.
    EXPECT_EQ(BoardBuilder::build(incomplete), nullptr);
}

// Shows the order of building through what gets refused. Scales fail on a capture cell, so goals
// are placed first; triggers fail on a scale, so scales come next; restrictions fail on a block,
// so they come last.
TEST(LevelFileTest, BuildOrderDecidesWhatACellAccepts) {
    const std::string scaleWarn = "WARNING: placeScale could NOT place scale on non-cleared Hexagon: ";
    const std::string triggerWarn = "WARNING: placeTrigger could NOT place trigger on non-cleared Hexagon: ";
    // This text also begins with placeScale; only the word restrict tells it from the scale
    // warning.
    const std::string restrictWarn = "WARNING: placeScale could NOT restrict scale on non-cleared Hexagon: ";
    struct Case {
        std::string name;
        std::vector<ScaleTriplet> scales;
        std::vector<triggers::TriggerDefinition> triggerDefs;
        std::vector<ScaleTriplet> restrictions;
        std::vector<std::string> warnings;
    };
    // A cell exists only where row plus column is even, so (1,2) has no hexagon and is refused
    // just like (9,0), which lies off the board.
    const std::vector<Case> cases = {
        {"two scales on one cell", {{ScaleKind::BLUE, 1, 1}, {ScaleKind::RED, 1, 1}}, {}, {}, {scaleWarn + "1,1"}},
        {"scale on a hidden cell", {{ScaleKind::BLUE, 4, 4}}, {}, {}, {scaleWarn + "4,4"}},
        {"odd position and off the board", {{ScaleKind::BLUE, 1, 2}, {ScaleKind::BLUE, 9, 0}}, {{"CHEST", 0, 1}}, {{ScaleKind::RED, -1, 0}},
         {scaleWarn + "1,2", scaleWarn + "9,0", triggerWarn + "0,1", restrictWarn + "-1,0"}},
        {"capture cell refuses all", {{ScaleKind::BLUE, 0, 0}}, {{"CHEST", 0, 0}}, {{ScaleKind::RED, 0, 0}},
         {scaleWarn + "0,0", triggerWarn + "0,0", restrictWarn + "0,0"}},
        {"cover cell takes a scale", {{ScaleKind::BLUE, 2, 2}}, {}, {}, {}},
        {"restriction on a scale", {{ScaleKind::BLUE, 1, 1}}, {}, {{ScaleKind::RED, 1, 1}}, {restrictWarn + "1,1"}},
        {"trigger on a scale", {{ScaleKind::BLUE, 1, 1}}, {{"CHEST", 1, 1}}, {}, {triggerWarn + "1,1"}},
        {"block refuses a restriction", {}, {{"BLOCK", 3, 3}}, {{ScaleKind::RED, 3, 3}}, {restrictWarn + "3,3"}},
        {"block stays under a later trigger", {}, {{"BLOCK", 3, 3}, {"CHEST", 3, 3}}, {}, {triggerWarn + "3,3"}},
        {"second restriction", {}, {}, {{ScaleKind::RED, 3, 1}, {ScaleKind::BLUE, 3, 1}}, {restrictWarn + "3,1"}},
        {"chest cell can be restricted", {}, {{"CHEST", 3, 1}}, {{ScaleKind::RED, 3, 1}}, {}},
    };
    for (const Case& k : cases) {
        // Built anew for each case, since the cases append to its lists.
        BoardConfiguration c = smallConfig();
        for (const auto& t : k.scales) c.initialScaleSet->scales.push_back(t);
        for (const auto& d : k.triggerDefs) c.triggers->triggers.push_back(d);
        for (const auto& t : k.restrictions) c.restriction->scales.push_back(t);
        fixtures::LogCapture log;
        auto board = BoardBuilder::build(c);
        // A refused item is skipped with a warning; the rest of the board is still built.
        ASSERT_TRUE(board) << k.name;
        std::vector<std::string> warnings;
        for (const auto& line : log.lines)
            if (line.find("WARNING") != std::string::npos) warnings.push_back(line.substr(line.find("WARNING")));
        // Whole lists are compared, so an extra warning or a different order fails too. Anything
        // before the word WARNING in a logged line is cut off first.
        EXPECT_EQ(warnings, k.warnings) << k.name;
    }
    // The effects the warnings stand for.
    BoardConfiguration c = smallConfig();
    // On (1,1) the first scale wins and the red is dropped, while the pink is placed on a cover
    // cell and leaves its mark in place.
    c.initialScaleSet->add(ScaleKind::BLUE, 1, 1).add(ScaleKind::RED, 1, 1).add(ScaleKind::PINK, 2, 2);
    c.triggers->add(*triggers::TriggerProgram::BLOCK(), 3, 3);
    c.triggers->add(*triggers::TriggerProgram::CHEST(), 3, 3);
    c.triggers->add(*triggers::TriggerProgram::CHEST(), 3, 1);
    // Chest and bomb share (3,1), and the later trigger replaces the earlier one. On (3,3) the
    // block comes first and keeps the chest out.
    c.triggers->add(*triggers::TriggerProgram::BOMB(), 3, 1);
    c.restriction->add(ScaleKind::GREEN, 1, 3);
    auto board = BoardBuilder::build(c);
    EXPECT_EQ(board->getHexagon(1, 1)->getScaleKind(), ScaleKind::BLUE);
    EXPECT_EQ(board->getHexagon(2, 2)->getScaleKind(), ScaleKind::PINK);
    EXPECT_TRUE(board->getHexagon(2, 2)->isCoverGoal());
    EXPECT_TRUE(board->getHexagon(3, 3)->isOccupiedByTrigger());
    EXPECT_EQ(board->getHexagon(3, 1)->getTrigger()->getProgram(), triggers::TriggerProgram::BOMB());
    EXPECT_EQ(board->getHexagon(1, 3)->getRestriction(), ScaleKind::GREEN);
}
