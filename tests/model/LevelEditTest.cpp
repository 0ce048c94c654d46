// What the level editor does to level files: which boards it may open, handing a level back
// unchanged, its goals field, and resizing the outline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"
#include "glimmerfolds/boards/builder/LevelEdit.hpp"

namespace {

using glimmerfolds::Levels;
using glimmerfolds::boards::ScaleKind;
using glimmerfolds::boards::builder::BoardBuilder;
using glimmerfolds::boards::builder::BoardConfiguration;
using glimmerfolds::boards::builder::LevelEdit;

// Binary mode keeps the bytes as they are, since the comparisons are exact. A file that cannot be
// opened gives an empty string, not an error.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An empty name means the position was refused, with the reason left in why. Inside the table the
// only accepted reason is a battle; every other position must name a file that exists among the
// assets.
TEST(LevelEdit, EveryOrdinaryBoardOfTheTableHasItsOwnFileAndBattlesAreRefused) {
    int ordinary = 0, battles = 0;
    for (int level = 1; level <= Levels::SIZE; ++level) {
        for (int board = 1; board <= Levels::maxSubLevels(level); ++board) {
            std::string why;
            const std::string name = LevelEdit::fileName(level, board, &why);
            if (name.empty()) {
                ++battles;
                EXPECT_NE(why.find("battle"), std::string::npos) << level << "-" << board << ": " << why;
                continue;
            }
            ++ordinary;
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(GLIMMER_SOURCE_DIR) / "assets/lv" / name)) << name;
        }
    }
    // A loose lower bound that shows the walk really ran: ten realms with 14 numbered boards each
    // give 140.
    EXPECT_GT(ordinary, 100);
    EXPECT_GT(battles, 0) << "the table has battle positions, and each is refused";
    std::string why;
    // Positions outside the table are refused in the same way, by an empty name: there is no realm
    // 11, and boards count from 1.
    EXPECT_EQ(LevelEdit::fileName(11, 1, &why), "");
    EXPECT_EQ(LevelEdit::fileName(1, 0, &why), "");
}

// Every campaign level the editor opens comes back as the same text when handed back unchanged;
// the few it cannot write back exactly are refused, never rewritten.
TEST(LevelEdit, TheCampaignLevelsComeBackExactlyOrAreRefused) {
    int exact = 0;
    std::vector<std::string> refused;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GLIMMER_SOURCE_DIR) / "assets/lv")) {
        const std::string text = slurp(entry.path());
        std::string why;
        // The file name is passed along so that a refusal says which level it concerns.
        if (LevelEdit::writesBack(text, entry.path().filename().string(), &why)) ++exact;
        else refused.push_back(why);
    }
    EXPECT_GT(exact, 130);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(refused.empty()) << refused.front();

    // Pre-placed scales listed out of the rows' order would be written in another order: refused.
    auto level = LevelEdit::defaultLevel(4, 4);
    level->initialScaleSet->add(ScaleKind::RED, 2, 2).add(ScaleKind::BLUE, 0, 0);
    std::string why;
    EXPECT_FALSE(LevelEdit::writesBack(BoardConfiguration::toText(*level), "unordered", &why));
    EXPECT_NE(why.find("unordered: the editor would not write this level back"), std::string::npos) << why;
    // Text that does not parse is refused as well, and the reason starts with the name that was
    // passed in.
    EXPECT_FALSE(LevelEdit::writesBack("{shape:{rows:2", "broken", &why));
    EXPECT_EQ(why.rfind("broken", 0), 0u) << why;
}

// Changes the cells of a built board directly, then turns the board back into a level and searches
// its text for each change.
TEST(LevelEdit, EditsOnTheBoardReachTheLevelFile) {
    auto level = LevelEdit::defaultLevel(5, 5);
    auto board = BoardBuilder::build(*level);
    ASSERT_TRUE(board);
    board->getHexagon(0, 0)->take(ScaleKind::RED);
    board->getHexagon(1, 1)->setRestricted(ScaleKind::BLUE);
    board->getHexagon(2, 2)->setAsCoverGoal();
    // A scale on a capture cell becomes the kind of the capture goal. It is not listed as a
    // pre-placed scale, which is why the expected initialScaleSet holds the red alone.
    board->getHexagon(3, 3)->take(ScaleKind::GREEN);
    board->getHexagon(3, 3)->setAsCaptureGoal();
    board->getHexagon(4, 4)->setVisible(false);
    const auto edited = LevelEdit::fromBoard(*board, *level);
    const std::string text = BoardConfiguration::toText(*edited);
    EXPECT_NE(text.find("initialScaleSet:{scales:[{kind:RED,row:0,col:0}]}"), std::string::npos) << text;
    EXPECT_NE(text.find("restriction:{scales:[{kind:BLUE,row:1,col:1}]}"), std::string::npos) << text;
    EXPECT_NE(text.find("GoalCover"), std::string::npos) << text;
    EXPECT_NE(text.find("GoalCapture,scaleKind:GREEN"), std::string::npos) << text;
    ASSERT_TRUE(edited->shape->disabled);
    // Flags are numbered row by row: row 4, column 4 on a board five wide is 4 * 5 + 4 = 24.
    EXPECT_TRUE(edited->shape->isDisabled(24)) << "the hidden cell";
    // And the edited level is one the editor writes back exactly.
    std::string why;
    EXPECT_TRUE(LevelEdit::writesBack(text, "edited", &why)) << why;
}

TEST(LevelEdit, TheGoalsFieldTakesKindsAndCountsAndSaysWhatIsWrong) {
    std::string why;
    // Spaces around entries are accepted here, while collectGoalsText writes the same goals back
    // without them.
    auto goals = LevelEdit::parseCollectGoals(" BLUE:6, ANY:30 ", &why);
    ASSERT_TRUE(goals) << why;
    ASSERT_EQ(goals->size(), 2u);
    EXPECT_EQ((*goals)[1]->getScaleKind(), ScaleKind::ANY);
    EXPECT_EQ((*goals)[1]->getRequiredScaleCount(), 30);
    struct Bad {
        const char* text;
        const char* says;
    };
    // NONE is a real scale kind but cannot be a goal, and a trailing comma counts as an entry with
    // nothing in it. Counts must be positive, fit the number type and have no characters after
    // them, so 3z is not read as 3.
    for (const Bad& bad : {Bad{"BLUE", "KIND:COUNT"}, Bad{"PURPLE:3", "scale kind"}, Bad{"NONE:3", "scale kind"},
                           Bad{"RED:x", "count"}, Bad{"RED:0", "count"}, Bad{"RED:99999999999", "count"},
                           Bad{"RED:5,", "KIND:COUNT"}, Bad{"RED:-2", "count"}, Bad{"RED:3z", "count"}}) {
        // Cleared so that a reason left by the previous entry cannot satisfy the search below.
        why.clear();
        EXPECT_FALSE(LevelEdit::parseCollectGoals(bad.text, &why)) << bad.text;
        EXPECT_NE(why.find(bad.says), std::string::npos) << bad.text << ": " << why;
    }
    // An empty field is a valid list of no goals. It must not be confused with the null result
    // that marks an error.
    EXPECT_TRUE(LevelEdit::parseCollectGoals("", &why)->empty());
    glimmerfolds::boards::Target target;
    for (const auto& g : *goals) target.addGoal(g);
    EXPECT_EQ(LevelEdit::collectGoalsText(target), "BLUE:6,ANY:30");
}

// The hidden cells are positions 2 and 3 of six. Cut to 2 x 2, the first four flags stay as they
// are, so the hidden cells are now (1,0) and (1,1), not the ones hidden before.
TEST(LevelEdit, ResizingKeepsTheHiddenFlagsPositionByPosition) {
    glimmerfolds::boards::Shape shape(2, 3);
    shape.disableCell(0, 2).disableCell(1, 0);
    auto narrower = LevelEdit::resized(shape, 2, 2);
    EXPECT_EQ(*narrower->disabled, (std::vector<bool>{false, false, true, true})) << "row-major: later rows move";
    auto wider = LevelEdit::resized(shape, 3, 3);
    EXPECT_EQ(wider->size(), 9);
    EXPECT_TRUE(wider->isDisabled(2));
    // A 3 x 3 outline has nine positions; the old flags fill 0 to 5, and 6 to 8 are new.
    EXPECT_FALSE(wider->isDisabled(8)) << "new positions are enabled";
    EXPECT_EQ(LevelEdit::resized(shape, 0, 0)->size(), 1) << "at least one row and one column";
}

}  // namespace
