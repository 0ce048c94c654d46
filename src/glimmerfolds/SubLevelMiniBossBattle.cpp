/*
 * Holds one mini-boss row per realm in a static table, built when values() is first called and
 * searched by name in valueOf. Realms without such a battle still have a row, which keeps the
 * array index equal to the realm number minus one.
 */
#include "glimmerfolds/SubLevelMiniBossBattle.hpp"

#include <utility>

namespace glimmerfolds {

// The name comes from the ordinal, 3 giving "_4", so a row's ordinal must match its place in the
// table.
SubLevelMiniBossBattle::SubLevelMiniBossBattle(int ordinal, std::string scene, int battle, std::string cidi)
    : ordinalValue(ordinal),
      constantName("_" + std::to_string(ordinal + 1)),
      sceneName(std::move(scene)),
      battleIndex(battle),
      cidiName(std::move(cidi)) {}

const std::array<SubLevelMiniBossBattle, SubLevelMiniBossBattle::SIZE>& SubLevelMiniBossBattle::values() {
    static const std::array<SubLevelMiniBossBattle, SIZE> table{
        SubLevelMiniBossBattle(0, "SceneBoardBattle1", 1, ""),
        SubLevelMiniBossBattle(1, "SceneBoardBattle2", 2, "SceneCidi2a"),
        SubLevelMiniBossBattle(2, "SceneBoardBattle1", 1, ""),
        SubLevelMiniBossBattle(3, "SceneBoardBattle4", 5, "SceneCidi4b"),
        SubLevelMiniBossBattle(4, "SceneBoardBattle5", 7, ""),
        SubLevelMiniBossBattle(5, "SceneBoardBattle1", 1, ""),
        SubLevelMiniBossBattle(6, "SceneBoardBattle7", 10, "SceneCidi7c"),
        SubLevelMiniBossBattle(7, "SceneBoardBattle1", 1, ""),
        SubLevelMiniBossBattle(8, "SceneBoardBattle9", 13, "SceneCidi9c"),
        SubLevelMiniBossBattle(9, "SceneBoardBattle1", 1, ""),
    };
    return table;
}

// Filler rows are found as well: "_3" returns a row with battle 1, so a non-null result does not
// show that the realm uses its mini-boss.
const SubLevelMiniBossBattle* SubLevelMiniBossBattle::valueOf(std::string_view name) {
    for (const auto& v : values())
        if (v.name() == name) return &v;
    return nullptr;
}

}  // namespace glimmerfolds
