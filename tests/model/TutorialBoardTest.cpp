// The tutorial boards' table against the campaign table and the board model.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/TutorialBoard.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"

using glimmerfolds::Levels;
using glimmerfolds::TutorialBoard;

// The walk goes through each level and board of the campaign table and collects tutorial scenes in
// a set, so a scene used by several boards is counted once at the end.
TEST(TutorialBoard, EveryTutorialSceneOfTheCampaignHasItsRowAndPlaysItsBoardsFile) {
    std::set<std::string> named;
    for (int level = 1; level <= Levels::SIZE; ++level) {
        for (int board = 1; board <= Levels::maxSubLevels(level); ++board) {
            const std::string scene = Levels::getSceneName(level, board);
            // With a start position of 0, rfind can match only at the beginning, so this is a
            // prefix test; "SceneBoard2" gives npos and is skipped.
            if (scene.rfind("SceneBoardTutorial", 0) != 0) continue;
            named.insert(scene);
            const TutorialBoard* row = TutorialBoard::forScene(scene);
            // Fatal on purpose, because the row is dereferenced on the next line.
            ASSERT_NE(row, nullptr) << scene;
            EXPECT_EQ(row->levelFile, Levels::getLevelFileName(level, board)) << scene;
            // The class name tells the realm and board it was made for.
            if (scene != "SceneBoardTutorial_StartGame") {
                // Level 2, board 1 would have to name its scene SceneBoardTutorial2_1; the start
                // scene carries no numbers and is exempt.
                EXPECT_EQ("SceneBoardTutorial" + std::to_string(level) + "_" + std::to_string(board), scene);
            }
        }
    }
    // Counts distinct names, so adding or dropping a tutorial scene in the campaign table means
    // changing this number too.
    EXPECT_EQ(named.size(), 13u);
    // These three are looked up by name, whether or not the walk above met them, and fatally,
    // since rows are dereferenced below.
    for (const char* standAlone : {"SceneBoardTutorial1_1", "SceneBoardTutorial1_2", "SceneBoardTutorial1_3"})
        ASSERT_NE(TutorialBoard::forScene(standAlone), nullptr) << standAlone;
    EXPECT_EQ(TutorialBoard::forScene("SceneBoardTutorial1_2")->levelFile, "t-2");
    EXPECT_EQ(TutorialBoard::forLevelFile("t-3")->scene, "SceneBoardTutorial1_3");
    // An ordinary scene gets null rather than some default row, which lets a caller tell the two
    // apart.
    EXPECT_EQ(TutorialBoard::forScene("SceneBoard2"), nullptr);
}

TEST(TutorialBoard, RowsAreConsistent) {
    for (const TutorialBoard& t : TutorialBoard::all()) {
        SCOPED_TRACE(t.scene);
        for (const auto& play : t.fixedPlays) EXPECT_EQ(play.size(), 3u) << "the tutorials play chains of three";
        // Numbered cells come three per fixed play, and need a fixed play to place.
        EXPECT_LE(t.cells.size(), 3 * t.fixedPlays.size());
        // Together with the limit above, a row with two fixed plays may have 0, 3 or 6 numbered
        // cells.
        EXPECT_EQ(t.cells.size() % 3, 0u);
        if (t.numbers != TutorialBoard::Numbers::NONE) {
            EXPECT_FALSE(t.cells.empty());
        }
        for (std::size_t i = 0; i < t.pictures.size(); ++i) {
            const auto& p = t.pictures[i];
            // A picture placed from the message point refers to no other picture, so its index is
            // not checked.
            if (p.from == TutorialBoard::Picture::From::MESSAGE_POINT) continue;
            EXPECT_GE(p.of, 0) << p.name;
            EXPECT_LT(p.of, static_cast<int>(t.pictures.size())) << p.name;
            // The index points into this same list: with three pictures, picture 1 may refer to 0
            // or 2, but not to itself.
            EXPECT_NE(p.of, static_cast<int>(i)) << p.name;
        }
    }
}

TEST(TutorialBoard, MissingCellsAreThoseTheBoardLacksAndNeverAnyCell) {
    // Four rows of three columns: a cell exists where row + column is even.
    std::string disabled;
    // Writes twelve flags, one for each of the 4 x 3 positions, with a comma before all but the
    // first.
    for (int i = 0; i < 12; ++i) disabled += i ? ",false" : "false";
    auto read = glimmerfolds::boards::builder::BoardConfiguration::parse(
        "{shape:{rows:4,cols:3,disabled:[" + disabled + "]},playChainConfiguration:PLAYCHAIN_3_FROM_4,"
        "target:{goals:[{class:com.mossgate.glimmerfolds.boards.GoalCollect,scaleKind:ANY,requiredCount:9}]},"
        "combination:{length:3}}",
        "small");
    ASSERT_TRUE(read.ok()) << read.error;
    auto board = glimmerfolds::boards::builder::BoardBuilder::build(*read.configuration);
    ASSERT_TRUE(board);
    // Cells are row first: {3, 1} is on the board, while column 3 would be off it. {1, 0} has an
    // odd sum and {9, 9} and {2, 5} lie outside, so these three are missing, in script order. {-1,
    // 7} and {-3, -3} have negative coordinates, which mean any cell and are not reported.
    const std::vector<TutorialBoard::Cell> script = {{0, 0}, {-1, 7}, {1, 0}, {9, 9}, {3, 1}, {-3, -3}, {2, 5}};
    EXPECT_EQ(TutorialBoard::missingCells(*board, script),
              (std::vector<TutorialBoard::Cell>{{1, 0}, {9, 9}, {2, 5}}));
    // One negative coordinate is enough to make a cell match any, and {2, 2} exists, so nothing is
    // missing.
    EXPECT_TRUE(TutorialBoard::missingCells(*board, {{-1, 0}, {2, 2}}).empty());
}
