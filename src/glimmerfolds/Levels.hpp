#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "glimmerfolds/SubLevel.hpp"
#include "glimmerfolds/SubLevelBasic.hpp"

namespace glimmerfolds {

// The story campaign: ten realms (_1 to _10), each an ordered list of boards. Realms ("level")
// and board positions ("sublevel") are 1-based in every static operation here. The table is
// built on first use and never changes.
//
// Operations that take a position answer a harmless value (empty text, 0, false) and log an
// error when the position lies outside the table; callers clamp or test inRange first.
class Levels {
public:
    static constexpr int SIZE = 10;
    static constexpr int MAX_LEVELS = SIZE;
    // The largest number of boards of any realm.
    static constexpr int MAX_SUB_LEVELS = 16;

    static const std::array<const Levels*, SIZE>& VALUES();
    static const std::array<const Levels*, SIZE>& values() { return VALUES(); }
    // The constant of that name ("_1" to "_10"), or nullptr.
    static const Levels* valueOf(std::string_view name);

    static const Levels& _1() { return *VALUES()[0]; }
    static const Levels& _2() { return *VALUES()[1]; }
    static const Levels& _3() { return *VALUES()[2]; }
    static const Levels& _4() { return *VALUES()[3]; }
    static const Levels& _5() { return *VALUES()[4]; }
    static const Levels& _6() { return *VALUES()[5]; }
    static const Levels& _7() { return *VALUES()[6]; }
    static const Levels& _8() { return *VALUES()[7]; }
    static const Levels& _9() { return *VALUES()[8]; }
    static const Levels& _10() { return *VALUES()[9]; }

    // The last board of realm 10; recognised by identity.
    static const SubLevel& finalBoss();

    // The entry at that position, or nullptr outside the table.
    static const SubLevel* getSubLevel(int level, int sublevel);

    static std::string getSceneName(int level, int sublevel);
    static std::string getCidiName(int level, int sublevel);
    static bool hasCidi(int level, int sublevel);
    static int getIndex(int level, int sublevel);
    // "<realm>-<index>"; meant for ordinary boards.
    static std::string getLevelFileName(int level, int sublevel);
    static bool inRange(int level, int sublevel);
    // Number of entries of the realm with the 0-based index levelIndex (0 outside the table).
    static int getSubLevelCount(int levelIndex);
    // Number of entries of the 1-based realm (0 outside the table).
    static int maxSubLevels(int level);
    static int size() { return SIZE; }
    static int maxLevels() { return SIZE; }

    const std::vector<const SubLevel*>& sublevels() const { return entries; }
    const std::string& name() const { return constantName; }
    int ordinal() const { return ordinalValue; }

    Levels(const Levels&) = delete;
    Levels& operator=(const Levels&) = delete;
    Levels(Levels&&) = default;

private:
    Levels(int ordinal, std::vector<std::unique_ptr<SubLevelBasic>> basics, std::vector<const SubLevel*> entries);
    static Levels build(int ordinal);
    static const std::array<Levels, SIZE>& table();

    int ordinalValue;
    std::string constantName;
    std::vector<std::unique_ptr<SubLevelBasic>> owned;
    std::vector<const SubLevel*> entries;
};

}  // namespace glimmerfolds
