/*
 * Checks that a profile can be edited and compared field by field through text, and that a
 * position such as 10-3 is read and turned into the progress of a player who got that far. The
 * field tests set a value on a fresh User, then compare it there and on an untouched one. The
 * position tests read the text form with its bounds, then place a user and hold the counters,
 * flags and last cut-scene against the level tables. Each case starts from its own User, so no
 * state passes between cases.
 */
#include <gtest/gtest.h>

#include "ProfileFields.hpp"
#include "ProfileSetup.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/story/DialogueTable.hpp"

namespace {

using drive::ProfileFields;
using drive::ProfileSetup;
using glimmerfolds::User;

TEST(ProfileFieldsByName, SetAndCompareByTheFileFormsNames) {
    struct Case {
        const char* field;
        const char* value;
    };
    // Each value has to differ from a new profile's, because the last check of the loop expects a
    // fresh User to compare unequal. The list form is taken with and without brackets, and
    // 99999999999 lies beyond the 32-bit range.
    for (const Case& c : {Case{"coins", "1234"}, Case{"heroPowersState", "1,1,0,2,0"},
                          Case{"heroPowersState", "[1,0,0,0,1]"}, Case{"lilithDefeated", "true"},
                          Case{"lastCidiShown", "12"}, Case{"colosseumCount", "4"},
                          Case{"savedWhere", "SceneColosseum"}, Case{"totalTime", "99999999999"}}) {
        User user;
        std::string why;
        ASSERT_TRUE(ProfileFields::set(user, c.field, c.value, &why)) << c.field << ": " << why;
        EXPECT_TRUE(ProfileFields::equals(user, c.field, c.value, nullptr, &why)) << c.field << " " << c.value;
        EXPECT_FALSE(ProfileFields::equals(User(), c.field, c.value, nullptr, &why)) << c.field << " " << c.value;
    }
    User user;
    ASSERT_TRUE(ProfileFields::set(user, "coins", "70", nullptr));
    EXPECT_EQ(user.getCoins(), 70);
    EXPECT_EQ(user.getLastCidiShown(), -1) << "setting one field leaves the others";
    std::string actual;
    // On a mismatch the out parameter receives what the user holds, 70, and not the 50 that was
    // asked about.
    EXPECT_FALSE(ProfileFields::equals(user, "coins", "50", &actual, nullptr));
    EXPECT_EQ(actual, "70");
    // A value equal to a new profile's is left out of the file form, and still compares.
    EXPECT_TRUE(ProfileFields::equals(User(), "coins", "50", &actual, nullptr));
    // The out parameter is written on a match too; until this call it still held 70.
    EXPECT_EQ(actual, "(a new profile's value)");
}

TEST(ProfileFieldsByName, UnknownFieldsAndWrongKindsAreRefusedAndChangeNothing) {
    for (const auto& [field, value] : std::vector<std::pair<std::string, std::string>>{
             {"noSuchField", "1"}, {"coins", "many"}, {"lilithDefeated", "[1,2]"}}) {
        User user;
        std::string why;
        EXPECT_FALSE(ProfileFields::set(user, field, value, &why)) << field << "=" << value;
        EXPECT_NE(why.find(field), std::string::npos) << why;
        // Comparing the whole JSON form also catches a refused set that had already touched some
        // other field.
        EXPECT_EQ(user.toJson(), User().toJson()) << field << "=" << value;
        EXPECT_FALSE(ProfileFields::equals(user, field, value, nullptr, &why));
    }
}

TEST(ProfilePosition, NamesAndPositionsAreReadOrRefused) {
    std::string why;
    const auto plain = ProfileSetup::parse("Ann", &why);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->name, "Ann");
    // Level 0 marks a name without a position; written positions count from 1, which is why 0-1
    // and 1-0 are refused below.
    EXPECT_EQ(plain->level, 0);
    const auto placed = ProfileSetup::parse("Sir Ann@10-3", &why);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->name, "Sir Ann");
    EXPECT_EQ(placed->level, 10);
    EXPECT_EQ(placed->board, 3);
    // Taken from the level table, so last + 1 is the first board out of range however many boards
    // level 1 has.
    const int last = glimmerfolds::Levels::maxSubLevels(1);
    for (const std::string& bad : std::vector<std::string>{"@1-1", "Ann@", "Ann@1", "Ann@0-1", "Ann@11-1", "Ann@1-0",
                                  "Ann@1-" + std::to_string(last + 1), "Ann@a-b", "Ann@1--2"}) {
        EXPECT_FALSE(ProfileSetup::parse(bad, &why)) << bad;
        EXPECT_NE(why.find(bad), std::string::npos) << why;
    }
}

TEST(ProfilePosition, APlayerWhoGotThereHasWonEverythingBefore) {
    struct Case {
        int level, board;
        int presentation;
        bool minigames;
    };
    for (const Case& c : {Case{1, 1, 0, false}, Case{1, 3, 1, false}, Case{1, 6, 1, true}, Case{3, 1, 2, true},
                          Case{3, 2, 3, true}}) {
        User user;
        ProfileSetup::placeAt(user, c.level, c.board);
        const std::string where = std::to_string(c.level) + "-" + std::to_string(c.board);
        // Positions count from 1 and the user's indices from 0: 3-2 is stored as level 2, sublevel
        // 1. The progress checked below is a board number again, 2 for that case.
        EXPECT_EQ(user.getLevel(), c.level - 1) << where;
        EXPECT_EQ(user.getSubLevel(), c.board - 1) << where;
        for (int realm = 0; realm < c.level - 1; ++realm) EXPECT_TRUE(user.levelCleared(realm)) << where;
        EXPECT_EQ(user.getLevelProgress(c.level - 1), c.board) << where;
        EXPECT_EQ(user.getLevelProgress(c.level), 0) << where;
        EXPECT_TRUE(user.presentationAlreadyShown(c.presentation)) << where;
        EXPECT_FALSE(user.presentationAlreadyShown(c.presentation + 1)) << where;
        EXPECT_EQ(user.isCidiMinigamesSeen(), c.minigames) << where;
        EXPECT_TRUE(user.isCidiTutorialSeen());
        EXPECT_EQ(user.getSavedWhere(), "SceneBoardReset");
        // The cut-scenes before the position are seen; the one before its own board is not.
        int lastSeen = -1;
        // Walks all boards of the earlier levels and, in the position's own level, those below its
        // board; the last one with a cut-scene wins. For 1-1 the inner loop never runs and -1
        // stays, the value a new profile has.
        for (int l = 1; l <= c.level; ++l)
            for (int b = 1; b <= (l < c.level ? glimmerfolds::Levels::maxSubLevels(l) : c.board - 1); ++b)
                if (glimmerfolds::Levels::hasCidi(l, b))
                    lastSeen = glimmerfolds::scenes::story::DialogueTable::indexOf(glimmerfolds::Levels::getCidiName(l, b));
        EXPECT_EQ(user.getLastCidiShown(), lastSeen) << where;
    }
    // The router then finds the cut-scene before the position's own board due, and no earlier one.
    User atThree;
    ProfileSetup::placeAt(atThree, 3, 5);
    EXPECT_EQ(atThree.getLastCidiShown(), glimmerfolds::scenes::story::DialogueTable::indexOf("SceneCidi3e"));
}

}  // namespace
