/*
 * Declares a fixed set of boss battles that can be reached by array position, by name or by a
 * realm accessor, and read through the SubLevel interface. The private constructor and the deleted
 * copies keep outside code from making more, so two battles can be compared by address.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "glimmerfolds/SubLevel.hpp"

namespace glimmerfolds {

// The boss battle that ends each realm.
// A fixed table: one constant per realm, _1 to _10.
class SubLevelBossBattle final : public SubLevel {
public:
    // A row count other than this does not compile, since the class has no default constructor to
    // fill a gap.
    static constexpr int SIZE = 10;

    static const std::array<SubLevelBossBattle, SIZE>& values();
    // The constant of that name ("_1" to "_10"), or nullptr.
    static const SubLevelBossBattle* valueOf(std::string_view name);

    // The accessor names are 1-based and the array is 0-based, hence the shift by one.
    static const SubLevelBossBattle& _1() { return values()[0]; }
    static const SubLevelBossBattle& _2() { return values()[1]; }
    static const SubLevelBossBattle& _3() { return values()[2]; }
    static const SubLevelBossBattle& _4() { return values()[3]; }
    static const SubLevelBossBattle& _5() { return values()[4]; }
    static const SubLevelBossBattle& _6() { return values()[5]; }
    static const SubLevelBossBattle& _7() { return values()[6]; }
    static const SubLevelBossBattle& _8() { return values()[7]; }
    static const SubLevelBossBattle& _9() { return values()[8]; }
    static const SubLevelBossBattle& _10() { return values()[9]; }

    const std::string& getCidiName() const override { return cidiName; }
    // Counts battles, not realms: realm 2's boss is battle 3 and realm 10's is battle 15.
    int getIndex() const override { return battleIndex; }
    const std::string& getSceneName() const override { return sceneName; }
    bool hasCidi() const override { return !cidiName.empty(); }

    const std::string& name() const { return constantName; }
    int ordinal() const { return ordinalValue; }

    // Deleting the copy operations also leaves the class without move operations.
    SubLevelBossBattle(const SubLevelBossBattle&) = delete;
    SubLevelBossBattle& operator=(const SubLevelBossBattle&) = delete;

private:
    SubLevelBossBattle(int ordinal, std::string sceneName, int battleIndex, std::string cidiName);

    // 0-based, one less than the realm: "_4" has ordinal 3.
    int ordinalValue;
    std::string constantName;
    std::string sceneName;
    int battleIndex;
    std::string cidiName;
};

}  // namespace glimmerfolds
