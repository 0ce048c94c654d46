/*
 * Checks the campaign table that maps a realm and a position in it to a scene, an optional
 * cut-scene, an index and a kind of board. Ordinary boards are numbered within their realm, while
 * battles share one numbering across the whole campaign, so positions and indices drift apart
 * after a mini-boss. One test pins selected rows, others walk the table to check its structure and
 * the order of the cut-scenes, and another asks for positions outside it. The last test covers how
 * an ordinary entry gets its default scene name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/SubLevelBasic.hpp"
#include "glimmerfolds/SubLevelBossBattle.hpp"
#include "glimmerfolds/SubLevelMiniBossBattle.hpp"

using glimmerfolds::Levels;
using glimmerfolds::SubLevel;
using glimmerfolds::SubLevelBasic;
using glimmerfolds::SubLevelBossBattle;
using glimmerfolds::SubLevelMiniBossBattle;

namespace {

// Stands for the runtime type of a row, so that expected rows can name it in plain data.
enum class Kind { Basic, MiniBoss, Boss };

// Whatever is neither kind of battle counts as Basic, and so does a null pointer. Callers
// therefore check the position or the pointer first.
Kind kindOf(const SubLevel* s) {
    if (dynamic_cast<const SubLevelBossBattle*>(s)) return Kind::Boss;
    if (dynamic_cast<const SubLevelMiniBossBattle*>(s)) return Kind::MiniBoss;
    return Kind::Basic;
}

// An empty cidi means the board has no cut-scene. The index is the file number for ordinary boards
// and the campaign-wide battle number for the others: 1-15 is battle 1, 2-8 is battle 2, 2-16 is
// battle 3.
struct Entry {
    int level, sublevel;
    const char* scene;
    const char* cidi;
    int index;
    Kind kind;
};

}  // namespace

TEST(Levels, SelectedEntriesMatchTheCampaign) {
    const std::vector<Entry> cases{
        {1, 1, "SceneBoardTutorial_StartGame", "", 1, Kind::Basic},
        {1, 2, "SceneBoard1", "SceneCidi1a", 2, Kind::Basic},
        {1, 3, "SceneBoard1", "", 3, Kind::Basic},
        {1, 4, "SceneBoardTutorial1_4", "", 4, Kind::Basic},
        {1, 14, "SceneBoard1", "", 14, Kind::Basic},
        {1, 15, "SceneBoardBattleTutorial1", "SceneCidi1e", 1, Kind::Boss},
        {2, 1, "SceneBoardTutorial2_1", "SceneCidi2e", 1, Kind::Basic},
        {2, 7, "SceneBoard2", "", 7, Kind::Basic},
        {2, 8, "SceneBoardBattle2", "SceneCidi2a", 2, Kind::MiniBoss},
        {2, 9, "SceneBoard2", "", 8, Kind::Basic},
        {2, 11, "SceneBoard2", "SceneCidi2b", 10, Kind::Basic},
        {2, 15, "SceneBoard2", "", 14, Kind::Basic},
        {2, 16, "SceneBoardBattleTutorial2", "SceneCidi2d", 3, Kind::Boss},
        {3, 10, "SceneBoardTutorial3_10", "", 10, Kind::Basic},
        {3, 15, "SceneBoardBattle3", "SceneCidi3c", 4, Kind::Boss},
        {4, 8, "SceneBoardBattle4", "SceneCidi4b", 5, Kind::MiniBoss},
        {4, 9, "SceneBoard4", "SceneCidi4c", 8, Kind::Basic},
        {4, 16, "SceneBoardBattle4", "SceneCidi4g", 6, Kind::Boss},
        {5, 8, "SceneBoardBattle5", "", 7, Kind::MiniBoss},
        {5, 16, "SceneBoardBattle5", "", 8, Kind::Boss},
        {6, 3, "SceneBoardTutorial6_3", "", 3, Kind::Basic},
        {6, 15, "SceneBoardBattle6", "SceneCidi6d", 9, Kind::Boss},
        {7, 1, "SceneBoardTutorial7_1", "SceneCidi7h", 1, Kind::Basic},
        {7, 8, "SceneBoardBattle7", "SceneCidi7c", 10, Kind::MiniBoss},
        {7, 16, "SceneBoardBattle7", "SceneCidi7f", 11, Kind::Boss},
        {8, 1, "SceneBoard8", "SceneCidi8e", 1, Kind::Basic},
        {8, 15, "SceneBoardBattle8", "SceneCidi8d", 12, Kind::Boss},
        {9, 8, "SceneBoardBattle9", "SceneCidi9c", 13, Kind::MiniBoss},
        {9, 13, "SceneBoard9", "SceneCidi9d", 12, Kind::Basic},
        {9, 16, "SceneBoardBattle9", "", 14, Kind::Boss},
        {10, 11, "SceneBoardTutorial10_11", "", 11, Kind::Basic},
        {10, 15, "SceneBoardBattleTutorial10", "SceneCidi10d", 15, Kind::Boss},
    };
    for (const Entry& e : cases) {
        SCOPED_TRACE(std::to_string(e.level) + "-" + std::to_string(e.sublevel));
        // Stops here for a position outside the table, where the lookups below would give empty
        // answers and a null row.
        ASSERT_TRUE(Levels::inRange(e.level, e.sublevel));
        EXPECT_EQ(Levels::getSceneName(e.level, e.sublevel), e.scene);
        EXPECT_EQ(Levels::getCidiName(e.level, e.sublevel), e.cidi);
        // The flag and the name must agree, because code may ask for the flag alone.
        EXPECT_EQ(Levels::hasCidi(e.level, e.sublevel), std::string(e.cidi) != "");
        EXPECT_EQ(Levels::getIndex(e.level, e.sublevel), e.index);
        EXPECT_EQ(kindOf(Levels::getSubLevel(e.level, e.sublevel)), e.kind);
    }
    // The mini-boss at 2-8 uses no file number, so the ninth position of realm 2 loads file 2-8.
    EXPECT_EQ(Levels::getLevelFileName(2, 9), "2-8");
    EXPECT_EQ(Levels::getLevelFileName(1, 1), "1-1");
    EXPECT_EQ(Levels::getLevelFileName(9, 15), "9-14");
}

TEST(Levels, EveryRealmNumbersItsBoardsAndEndsWithItsBoss) {
    // These realms have a mini-boss at position 8, which makes them one position longer than the
    // others: 16 instead of 15.
    const std::set<int> miniBossRealms{2, 4, 5, 7, 9};
    for (int level = 1; level <= Levels::SIZE; ++level) {
        SCOPED_TRACE(level);
        const int count = Levels::maxSubLevels(level);
        EXPECT_EQ(count, miniBossRealms.count(level) ? 16 : 15);
        // The two counts differ in their argument: getSubLevelCount starts at 0 and maxSubLevels
        // at 1.
        EXPECT_EQ(Levels::getSubLevelCount(level - 1), count);
        std::set<std::string> files;
        int expectedIndex = 1;
        for (int sub = 1; sub <= count; ++sub) {
            const SubLevel* s = Levels::getSubLevel(level, sub);
            ASSERT_NE(s, nullptr);
            if (sub == count) {
                // Compared by address: the realm must point at the shared battle row itself, found
                // at its own place in the boss table.
                EXPECT_EQ(s, &SubLevelBossBattle::values()[level - 1]);
            } else if (sub == 8 && miniBossRealms.count(level)) {
                EXPECT_EQ(s, &SubLevelMiniBossBattle::values()[level - 1]);
            } else {
                ASSERT_EQ(kindOf(s), Kind::Basic);
                // The expected index moves on only for ordinary boards, so in realm 2 position 7
                // has index 7 and position 9 has index 8.
                EXPECT_EQ(s->getIndex(), expectedIndex++);
                EXPECT_EQ(static_cast<const SubLevelBasic*>(s)->getLevel(), level);
                files.insert(Levels::getLevelFileName(level, sub));
                const std::string scene = s->getSceneName();
                // A board uses its realm's plain scene or one whose name starts with
                // SceneBoardTutorial.
                EXPECT_TRUE(scene == "SceneBoard" + std::to_string(level) || scene.rfind("SceneBoardTutorial", 0) == 0)
                    << scene;
            }
        }
        // Fourteen ordinary boards, counted from 1, leave the counter at 15.
        EXPECT_EQ(expectedIndex, 15);
        // Names go into a set, so two boards that load the same file would make it smaller than
        // 14.
        EXPECT_EQ(files.size(), 14u);
        EXPECT_TRUE(files.count(std::to_string(level) + "-14"));
        EXPECT_FALSE(Levels::inRange(level, count + 1));
        EXPECT_FALSE(Levels::inRange(level, 0));
    }
}

TEST(Levels, CutScenesFollowTheDialogueOrder) {
    // The dialogue table records the campaign's cut-scenes in exactly the order they are met.
    const std::vector<std::string> dialogueOrder{
        "SceneCidi1a", "SceneCidi1b", "SceneCidi1c", "SceneCidi1d", "SceneCidi1e", "SceneCidi2e",
        "SceneCidi2a", "SceneCidi2b", "SceneCidi2c", "SceneCidi2d", "SceneCidi3d", "SceneCidi3e",
        "SceneCidi3a", "SceneCidi3b", "SceneCidi3g", "SceneCidi3f", "SceneCidi3c", "SceneCidi4a",
        "SceneCidi4b", "SceneCidi4c", "SceneCidi4d", "SceneCidi4f", "SceneCidi4e", "SceneCidi4g",
        "SceneCidi5a", "SceneCidi5b", "SceneCidi5c", "SceneCidi5d", "SceneCidi6a", "SceneCidi6b",
        "SceneCidi6c", "SceneCidi6d", "SceneCidi7h", "SceneCidi7a", "SceneCidi7b", "SceneCidi7g",
        "SceneCidi7c", "SceneCidi7d", "SceneCidi7e", "SceneCidi7f", "SceneCidi8e", "SceneCidi8a",
        "SceneCidi8b", "SceneCidi8c", "SceneCidi8d", "SceneCidi9a", "SceneCidi9b", "SceneCidi9c",
        "SceneCidi9d", "SceneCidi10a", "SceneCidi10b", "SceneCidi10c", "SceneCidi10d"};
    // Collected in table order, battles included. The letters are no guide to that order, since 2e
    // is met before 2a, so neither list may be sorted before comparing.
    std::vector<std::string> met;
    for (const Levels* realm : Levels::VALUES())
        for (const SubLevel* s : realm->sublevels())
            if (s->hasCidi()) met.push_back(s->getCidiName());
    // Comparing whole lists catches a cut-scene that is missing, repeated or moved.
    EXPECT_EQ(met, dialogueOrder);
}

TEST(Levels, ConstantsSizesAndFinalBoss) {
    EXPECT_EQ(Levels::SIZE, 10);
    EXPECT_EQ(Levels::size(), 10);
    EXPECT_EQ(Levels::maxLevels(), 10);
    int largest = 0;
    for (int l = 1; l <= Levels::SIZE; ++l) largest = std::max(largest, Levels::maxSubLevels(l));
    // The constant is kept apart from the table, so it is checked against the longest realm found
    // by walking it.
    EXPECT_EQ(Levels::MAX_SUB_LEVELS, largest);
    EXPECT_EQ(Levels::MAX_SUB_LEVELS, 16);
    EXPECT_EQ(Levels::getSubLevelCount(0), 15);
    EXPECT_EQ(Levels::maxSubLevels(1), 15);

    // The final boss is recognised by address, so the last position of realm 10 must return that
    // very object.
    EXPECT_EQ(Levels::getSubLevel(10, 15), &Levels::finalBoss());
    EXPECT_EQ(&Levels::finalBoss(), &SubLevelBossBattle::_10());
    EXPECT_NE(Levels::getSubLevel(9, 16), &Levels::finalBoss());
    EXPECT_EQ(Levels::_10().sublevels().back(), &Levels::finalBoss());

    EXPECT_EQ(Levels::valueOf("_1"), &Levels::_1());
    EXPECT_EQ(Levels::valueOf("_10"), &Levels::_10());
    // An unknown name gives null instead of an error, so callers have to check the result.
    EXPECT_EQ(Levels::valueOf("_11"), nullptr);
    EXPECT_EQ(Levels::VALUES()[3]->ordinal(), 3);
    EXPECT_EQ(SubLevelMiniBossBattle::valueOf("_7"), &SubLevelMiniBossBattle::_7());

    // Unused mini-boss rows keep their placeholder battle.
    for (const auto* m : {&SubLevelMiniBossBattle::_1(), &SubLevelMiniBossBattle::_3(), &SubLevelMiniBossBattle::_6(),
                          &SubLevelMiniBossBattle::_8(), &SubLevelMiniBossBattle::_10()}) {
        // Realms 1, 3, 6, 8 and 10 have no mini-boss position. Their rows exist so that the table
        // can be indexed by realm number.
        EXPECT_EQ(m->getSceneName(), "SceneBoardBattle1");
        EXPECT_EQ(m->getIndex(), 1);
        EXPECT_FALSE(m->hasCidi());
    }
}

TEST(Levels, OutsideTheTableAnswersHarmlessValues) {
    struct Pos {
        int level, sublevel;
    };
    int errors = 0;
    // Only lines tagged Levels are counted. The sink refers to the local counter, so it has to be
    // removed before this test ends.
    gdx::Log::setSink([&](gdx::LogLevel, std::string_view tag, std::string_view) { errors += tag == "Levels"; });
    // Covers realms below and above the table, position 0, negative numbers, and the position just
    // past the end of realms with 15 boards.
    for (Pos p : {Pos{0, 1}, Pos{11, 1}, Pos{1, 16}, Pos{1, 0}, Pos{-3, -3}, Pos{10, 16}}) {
        SCOPED_TRACE(std::to_string(p.level) + "-" + std::to_string(p.sublevel));
        EXPECT_FALSE(Levels::inRange(p.level, p.sublevel));
        EXPECT_EQ(Levels::getSubLevel(p.level, p.sublevel), nullptr);
        EXPECT_EQ(Levels::getSceneName(p.level, p.sublevel), "");
        EXPECT_EQ(Levels::getCidiName(p.level, p.sublevel), "");
        EXPECT_FALSE(Levels::hasCidi(p.level, p.sublevel));
        EXPECT_EQ(Levels::getIndex(p.level, p.sublevel), 0);
        EXPECT_EQ(Levels::getLevelFileName(p.level, p.sublevel), "");
    }
    gdx::Log::setSink({});
    // Six positions at five lines each give 30, fewer than the calls made, since not every call
    // logs a line of its own.
    EXPECT_EQ(errors, 6 * 5);
    EXPECT_TRUE(Levels::inRange(2, 16));
    EXPECT_EQ(Levels::getSubLevelCount(-1), 0);
    // The argument counts from 0, so 9 is the last realm and 10 is already outside.
    EXPECT_EQ(Levels::getSubLevelCount(10), 0);
    EXPECT_EQ(Levels::maxSubLevels(0), 0);
}

TEST(SubLevelBasic, SetLevelNamesTheDefaultSceneOnlyWhenNoneWasGiven) {
    auto plain = SubLevelBasic::create(3);
    EXPECT_EQ(plain->getSceneName(), "");
    // The default name comes from the realm and can be given only once that is known; until then
    // the scene name is empty.
    plain->setLevel(3);
    EXPECT_EQ(plain->getSceneName(), "SceneBoard3");
    EXPECT_FALSE(plain->hasCidi());

    auto named = SubLevelBasic::createWithCidi(2, "SceneBoardTutorial9_2", "SceneCidiX");
    named->setLevel(9);
    // A scene name given at creation survives setLevel, even for realm 9.
    EXPECT_EQ(named->getSceneName(), "SceneBoardTutorial9_2");
    EXPECT_EQ(named->getCidiName(), "SceneCidiX");
    EXPECT_TRUE(named->hasCidi());
    EXPECT_EQ(named->getIndex(), 2);

    // With a single string the argument is the cut-scene and not the scene, so the default name
    // still applies. Index 5 in realm 10 gives SceneBoard10, which shows that the realm and not
    // the index is used.
    auto withCidi = SubLevelBasic::createWithCidi(5, "SceneCidiY");
    withCidi->setLevel(10);
    EXPECT_EQ(withCidi->getSceneName(), "SceneBoard10");
}
