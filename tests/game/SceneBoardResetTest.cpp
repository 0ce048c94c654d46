// The router's rules: which scene a campaign position leads to, and its position operations.
#include <gtest/gtest.h>

#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/story/DialogueTable.hpp"

namespace {

using glimmerfolds::Levels;
using glimmerfolds::User;
using glimmerfolds::scenes::board::SceneBoardReset;
using glimmerfolds::scenes::story::DialogueTable;
using Kind = SceneBoardReset::Route::Kind;

// Restores the router's position after each test.
class RouterPosition : public ::testing::Test {
protected:
    // The position is static and outlives a test, so without this a later test would start
    // wherever the last move ended.
    void TearDown() override {
        SceneBoardReset::setLevel(1);
        SceneBoardReset::setSubLevel(1);
    }
};

// The position is passed to route() as arguments, so this test sets none on the router and does
// without the fixture.
TEST(RouterRules, TheFirstRuleThatAppliesDecides) {
    // The router compares profiles with these positions of the dialogue table.
    ASSERT_EQ(DialogueTable::indexOf("SceneCidi1a"), 0);
    // The rows below have these positions written into them, so a reordered table stops the test
    // here. The order is not alphabetical: 3d stands at 10, before 3a at 12.
    ASSERT_EQ(DialogueTable::indexOf("SceneCidi3a"), 12);
    ASSERT_EQ(DialogueTable::indexOf("SceneCidi3d"), 10);

    // A lastCidi of -1 stands for a profile that has seen no cut-scene, as position 0 is already a
    // real one. next is empty where the route leads straight to a board, a battle or the menu.
    struct Row {
        const char* what;
        int level, sub, lastPresented, lastCidi;
        bool lilithDefeated;
        Kind kind;
        const char *scene, *next;
    };
    // Some rows satisfy two rules to prove which wins. At 3-1 with realm 2 presented last and
    // position 9 seen, both the card and cut-scene 10 are due, and the card is chosen. With the
    // card shown, the same 9 < 10 gives the cut-scene, and a seen position of 10 gives the board.
    const Row rows[] = {
        {"a plain board", 1, 3, 1, 0, false, Kind::BOARD, "SceneBoard1", ""},
        {"a tutorial board", 1, 4, 1, 0, false, Kind::BOARD, "SceneBoardTutorial1_4", ""},
        {"card of a realm not presented", 3, 1, 2, 9, false, Kind::PRESENTATION, "SceneLevelPresentation", "SceneBoard3"},
        {"card shown: the cut-scene is due", 3, 1, 3, 9, false, Kind::CUT_SCENE, "SceneCidi3d", "SceneBoard3"},
        {"cut-scene seen: the board", 3, 1, 3, 10, false, Kind::BOARD, "SceneBoard3", ""},
        {"position 12 seen", 3, 5, 3, 12, false, Kind::BOARD, "SceneBoard3", ""},
        {"position 11 seen: 12 is due", 3, 5, 3, 11, false, Kind::CUT_SCENE, "SceneCidi3a", "SceneBoard3"},
        {"a later cut-scene seen counts too", 1, 2, 1, 30, false, Kind::BOARD, "SceneBoard1", ""},
        {"the first cut-scene of a new profile", 1, 2, 1, -1, false, Kind::CUT_SCENE, "SceneCidi1a", "SceneBoard1"},
        {"a battle with its cut-scene", 2, 8, 2, 5, false, Kind::CUT_SCENE, "SceneCidi2a", "SceneBoardBattle2"},
        {"the final rival, first time", 10, 15, 10, 60, false, Kind::FINAL_BATTLE, "SceneBoardBattleTutorial10", ""},
        {"the final rival, beaten once", 10, 15, 10, 0, true, Kind::FINAL_BATTLE, "SceneBoardBattleFinal", ""},
        {"the card comes before the board 1 rule", 1, 1, 0, -1, false, Kind::PRESENTATION, "SceneLevelPresentation",
         "SceneBoardTutorial_StartGame"},
        {"outside the table", 1, 16, 1, 0, false, Kind::MAIN_MENU, "SceneMainMenu", ""},
        {"realm 0", 0, 1, 1, 0, false, Kind::MAIN_MENU, "SceneMainMenu", ""},
    };
    // A new User for each row keeps one row's progress from deciding the next row's route.
    for (const Row& r : rows) {
        User user;
        user.setLastPresentationShown(r.lastPresented);
        user.setLastCidiShown(r.lastCidi);
        user.setLilithDefeated(r.lilithDefeated);
        const SceneBoardReset::Route route = SceneBoardReset::route(&user, r.level, r.sub);
        EXPECT_EQ(route.kind, r.kind) << r.what;
        EXPECT_EQ(route.scene, r.scene) << r.what;
        EXPECT_EQ(route.nextScene, r.next) << r.what;
    }
    // With a profile, 1-3 is a plain board (first row), so the menu here comes from the null user
    // alone.
    const SceneBoardReset::Route nobody = SceneBoardReset::route(nullptr, 1, 3);
    EXPECT_EQ(nobody.kind, Kind::MAIN_MENU);
    EXPECT_EQ(nobody.reason, "no active profile");
}

TEST_F(RouterPosition, MovesStayInsideTheCampaign) {
    // The router's moves are static functions, so a plain function pointer can hold them.
    struct Row {
        int level, sub;
        void (*move)();
        int wantLevel, wantSub;
    };
    // A change of realm keeps the board number within the new realm's range: 9-16 goes to 10-15,
    // and board 0 comes out as 1. At the ends of the campaign a move changes nothing. nextSubLevel
    // stops at a realm's last board and does not roll over into the next realm; 1-15 stays 1-15.
    const Row rows[] = {
        {1, 1, &SceneBoardReset::previousSubLevel, 1, 1},
        {1, 15, &SceneBoardReset::nextSubLevel, 1, 15},
        {2, 16, &SceneBoardReset::previousLevel, 1, 15},  // the board clamped to realm 1's 15
        {10, 15, &SceneBoardReset::nextLevel, 10, 15},
        {9, 16, &SceneBoardReset::nextLevel, 10, 15},
        {1, 1, &SceneBoardReset::previousLevel, 1, 1},
        {1, 0, &SceneBoardReset::nextLevel, 2, 1},
        {2, 7, &SceneBoardReset::nextSubLevel, 2, 8},
    };
    // Both halves of the position are set before each move, so the rows do not depend on their
    // order.
    for (const Row& r : rows) {
        SceneBoardReset::setLevel(r.level);
        SceneBoardReset::setSubLevel(r.sub);
        r.move();
        EXPECT_EQ(SceneBoardReset::getLevel(), r.wantLevel) << r.level << "-" << r.sub;
        EXPECT_EQ(SceneBoardReset::getSubLevel(), r.wantSub) << r.level << "-" << r.sub;
    }
    // Ties the rows that end on 10-15 to the level table.
    EXPECT_EQ(Levels::maxSubLevels(10), 15);
}

}  // namespace
