/*
 * Turns a fixed layout table into ten realms of sublevels and answers questions about them by
 * 1-based level and sublevel. The path is layout, build, table, then VALUES, with the static
 * tables filled once on first use. A realm owns its ordinary boards, while its boss entries point
 * into the tables of the boss classes. The accessors for a single sublevel go through getSubLevel
 * for the range check, then log a miss and return an empty, false or zero value.
 */
#include "glimmerfolds/Levels.hpp"

#include <map>
#include <utility>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/SubLevelBossBattle.hpp"
#include "glimmerfolds/SubLevelMiniBossBattle.hpp"

namespace glimmerfolds {

namespace {

constexpr const char* TAG = "Levels";

// How one realm is laid out: its entry count, whether a mini-boss stands at position 8, the
// boards played by a scene of their own and the cut-scenes, both keyed by 1-based position.
struct RealmLayout {
    // Boss entries are included in this count, and the last position is the realm's boss.
    int entries;
    bool miniBoss;
    // A key at the last position, or at 8 in a realm with a mini-boss, would have no effect,
    // because build places the boss there before it looks at these maps.
    std::map<int, const char*> scenes;
    std::map<int, const char*> cidis;
};

// The ordinal is 0-based and used as an index without a check; build is the only caller and passes
// 0 to 9.
const RealmLayout& layout(int ordinal) {
    // Realms with a mini-boss have 16 entries and the others 15, so each realm has 14 ordinary
    // boards. A position may appear in both maps, as 1 does in the second realm; that board gets
    // its own scene and a cut-scene.
    static const std::array<RealmLayout, Levels::SIZE> layouts{{
        {15, false,
         {{1, "SceneBoardTutorial_StartGame"}, {4, "SceneBoardTutorial1_4"}},
         {{2, "SceneCidi1a"}, {6, "SceneCidi1b"}, {8, "SceneCidi1c"}, {12, "SceneCidi1d"}}},
        {16, true,
         {{1, "SceneBoardTutorial2_1"}, {6, "SceneBoardTutorial2_6"}},
         {{1, "SceneCidi2e"}, {11, "SceneCidi2b"}, {13, "SceneCidi2c"}}},
        {15, false,
         {{3, "SceneBoardTutorial3_3"}, {10, "SceneBoardTutorial3_10"}},
         {{1, "SceneCidi3d"}, {4, "SceneCidi3e"}, {5, "SceneCidi3a"}, {8, "SceneCidi3b"}, {12, "SceneCidi3g"},
          {13, "SceneCidi3f"}}},
        {16, true,
         {{1, "SceneBoardTutorial4_1"}},
         {{2, "SceneCidi4a"}, {9, "SceneCidi4c"}, {11, "SceneCidi4d"}, {12, "SceneCidi4f"}, {15, "SceneCidi4e"}}},
        {16, true,
         {{1, "SceneBoardTutorial5_1"}},
         {{2, "SceneCidi5a"}, {7, "SceneCidi5b"}, {9, "SceneCidi5c"}, {15, "SceneCidi5d"}}},
        {15, false,
         {{1, "SceneBoardTutorial6_1"}, {2, "SceneBoardTutorial6_2"}, {3, "SceneBoardTutorial6_3"}},
         {{4, "SceneCidi6a"}, {5, "SceneCidi6b"}, {12, "SceneCidi6c"}}},
        {16, true,
         {{1, "SceneBoardTutorial7_1"}},
         {{1, "SceneCidi7h"}, {2, "SceneCidi7a"}, {4, "SceneCidi7b"}, {6, "SceneCidi7g"}, {12, "SceneCidi7d"},
          {15, "SceneCidi7e"}}},
        {15, false, {}, {{1, "SceneCidi8e"}, {3, "SceneCidi8a"}, {8, "SceneCidi8b"}, {12, "SceneCidi8c"}}},
        {16, true, {}, {{2, "SceneCidi9a"}, {5, "SceneCidi9b"}, {13, "SceneCidi9d"}}},
        {15, false,
         {{11, "SceneBoardTutorial10_11"}},
         {{3, "SceneCidi10a"}, {7, "SceneCidi10b"}, {9, "SceneCidi10c"}}},
    }};
    return layouts[ordinal];
}

constexpr int MINI_BOSS_POSITION = 8;

void logOutOfRange(const char* op, int level, int sublevel) {
    gdx::Log::error(TAG, std::string(op) + ": no board at " + std::to_string(level) + "-" + std::to_string(sublevel));
}

}  // namespace

// Ordinal 0 gets the name "_1". The list may point at the boards in basics, because moving the
// vector of unique_ptr leaves the boards themselves where they are.
Levels::Levels(int ordinal, std::vector<std::unique_ptr<SubLevelBasic>> basics, std::vector<const SubLevel*> list)
    : ordinalValue(ordinal),
      constantName("_" + std::to_string(ordinal + 1)),
      owned(std::move(basics)),
      entries(std::move(list)) {}

// Walks the positions in order and makes one entry for each, so that entry n of the list is
// position n + 1.
Levels Levels::build(int ordinal) {
    const RealmLayout& realm = layout(ordinal);
    const int level = ordinal + 1;
    std::vector<std::unique_ptr<SubLevelBasic>> basics;
    std::vector<const SubLevel*> list;
    // Counts ordinary boards only, while position counts every entry. In a realm with a mini-boss,
    // position 7 has index 7, position 8 is the mini-boss and position 9 has index 8.
    int index = 1;
    for (int position = 1; position <= realm.entries; ++position) {
        if (position == realm.entries) {
            // Boss entries are not added to basics, since the realm does not own them, and
            // skipping the rest of the loop leaves index unchanged.
            list.push_back(&SubLevelBossBattle::values()[ordinal]);
            continue;
        }
        if (realm.miniBoss && position == MINI_BOSS_POSITION) {
            // The lookup is by realm ordinal and not by a count of mini-bosses, so that table has
            // to line up with all realms.
            list.push_back(&SubLevelMiniBossBattle::values()[ordinal]);
            continue;
        }
        // The two lookups are independent, which gives the four cases below: both, scene only,
        // cut-scene only, or a plain board.
        auto scene = realm.scenes.find(position);
        auto cidi = realm.cidis.find(position);
        std::unique_ptr<SubLevelBasic> board;
        if (scene != realm.scenes.end() && cidi != realm.cidis.end())
            board = SubLevelBasic::createWithCidi(index, scene->second, cidi->second);
        else if (scene != realm.scenes.end())
            board = SubLevelBasic::create(index, scene->second);
        else if (cidi != realm.cidis.end())
            board = SubLevelBasic::createWithCidi(index, cidi->second);
        else
            board = SubLevelBasic::create(index);
        board->setLevel(level);
        // The raw pointer has to be taken before the move, which leaves board null; the object
        // keeps its address in basics.
        list.push_back(board.get());
        basics.push_back(std::move(board));
        ++index;
    }
    return Levels(ordinal, std::move(basics), std::move(list));
}

const std::array<Levels, Levels::SIZE>& Levels::table() {
    // The ordinals must stay in ascending order, because lookups use level - 1 as the index into
    // this array.
    static const std::array<Levels, SIZE> realms{build(0), build(1), build(2), build(3), build(4),
                                                 build(5), build(6), build(7), build(8), build(9)};
    return realms;
}

const std::array<const Levels*, Levels::SIZE>& Levels::VALUES() {
    static const std::array<const Levels*, SIZE> values = [] {
        // These pointers stay valid until the program ends, as they refer to elements of the
        // static table.
        std::array<const Levels*, SIZE> v{};
        for (int i = 0; i < SIZE; ++i) v[i] = &table()[i];
        return v;
    }();
    return values;
}

// Compares the name with each realm in turn and returns null when none matches.
const Levels* Levels::valueOf(std::string_view name) {
    for (const Levels* l : VALUES())
        if (l->name() == name) return l;
    return nullptr;
}

const SubLevel& Levels::finalBoss() { return SubLevelBossBattle::_10(); }

// The level is tested first, so that the && chain stops before VALUES is indexed with a bad level.
// Sublevel 16 is in range for level 2 but not for level 1, which has 15 entries.
bool Levels::inRange(int level, int sublevel) {
    return level >= 1 && level <= SIZE && sublevel >= 1 &&
           sublevel <= static_cast<int>(VALUES()[level - 1]->sublevels().size());
}

// A miss returns null without logging, so this can be used to probe whether a sublevel exists.
const SubLevel* Levels::getSubLevel(int level, int sublevel) {
    if (!inRange(level, sublevel)) return nullptr;
    return VALUES()[level - 1]->sublevels()[sublevel - 1];
}

std::string Levels::getSceneName(int level, int sublevel) {
    const SubLevel* s = getSubLevel(level, sublevel);
    if (!s) {
        logOutOfRange("getSceneName", level, sublevel);
        return {};
    }
    return s->getSceneName();
}

std::string Levels::getCidiName(int level, int sublevel) {
    const SubLevel* s = getSubLevel(level, sublevel);
    if (!s) {
        logOutOfRange("getCidiName", level, sublevel);
        return {};
    }
    return s->getCidiName();
}

bool Levels::hasCidi(int level, int sublevel) {
    const SubLevel* s = getSubLevel(level, sublevel);
    if (!s) {
        logOutOfRange("hasCidi", level, sublevel);
        return false;
    }
    return s->hasCidi();
}

int Levels::getIndex(int level, int sublevel) {
    const SubLevel* s = getSubLevel(level, sublevel);
    if (!s) {
        logOutOfRange("getIndex", level, sublevel);
        // Board indices start at 1, so 0 cannot be mistaken for an ordinary board.
        return 0;
    }
    return s->getIndex();
}

std::string Levels::getLevelFileName(int level, int sublevel) {
    const SubLevel* s = getSubLevel(level, sublevel);
    if (!s) {
        logOutOfRange("getLevelFileName", level, sublevel);
        return {};
    }
    // The name uses the board index and not the sublevel: 2-9 comes after the mini-boss, so its
    // file is "2-8".
    return std::to_string(level) + "-" + std::to_string(s->getIndex());
}

// Takes a 0-based index, unlike the lookups above, and returns 0 without logging when it is out of
// range.
int Levels::getSubLevelCount(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= SIZE) return 0;
    return static_cast<int>(VALUES()[levelIndex]->sublevels().size());
}

// The 1-based form: level 0 becomes index -1 and gives 0.
int Levels::maxSubLevels(int level) { return getSubLevelCount(level - 1); }

}  // namespace glimmerfolds
