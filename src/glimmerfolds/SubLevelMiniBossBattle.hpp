#pragma once

#include <array>
#include <string>
#include <string_view>

#include "glimmerfolds/SubLevel.hpp"

namespace glimmerfolds {

// The mini-boss battle in the middle of a realm. Only realms 2, 4, 5, 7 and 9 use theirs; the other
// rows hold "SceneBoardBattle1", battle 1 and no cut-scene.
// A fixed table: one constant per realm, _1 to _10.
class SubLevelMiniBossBattle final : public SubLevel {
public:
    static constexpr int SIZE = 10;

    static const std::array<SubLevelMiniBossBattle, SIZE>& values();
    // The constant of that name ("_1" to "_10"), or nullptr.
    static const SubLevelMiniBossBattle* valueOf(std::string_view name);

    static const SubLevelMiniBossBattle& _1() { return values()[0]; }
    static const SubLevelMiniBossBattle& _2() { return values()[1]; }
    static const SubLevelMiniBossBattle& _3() { return values()[2]; }
    static const SubLevelMiniBossBattle& _4() { return values()[3]; }
    static const SubLevelMiniBossBattle& _5() { return values()[4]; }
    static const SubLevelMiniBossBattle& _6() { return values()[5]; }
    static const SubLevelMiniBossBattle& _7() { return values()[6]; }
    static const SubLevelMiniBossBattle& _8() { return values()[7]; }
    static const SubLevelMiniBossBattle& _9() { return values()[8]; }
    static const SubLevelMiniBossBattle& _10() { return values()[9]; }

    const std::string& getCidiName() const override { return cidiName; }
    int getIndex() const override { return battleIndex; }
    const std::string& getSceneName() const override { return sceneName; }
    bool hasCidi() const override { return !cidiName.empty(); }

    const std::string& name() const { return constantName; }
    int ordinal() const { return ordinalValue; }

    SubLevelMiniBossBattle(const SubLevelMiniBossBattle&) = delete;
    SubLevelMiniBossBattle& operator=(const SubLevelMiniBossBattle&) = delete;

private:
    SubLevelMiniBossBattle(int ordinal, std::string sceneName, int battleIndex, std::string cidiName);

    int ordinalValue;
    std::string constantName;
    std::string sceneName;
    int battleIndex;
    std::string cidiName;
};

}  // namespace glimmerfolds
