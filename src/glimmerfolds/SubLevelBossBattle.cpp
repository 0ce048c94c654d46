/*
 * Holds the boss battles as a static table that values() builds on its first call and valueOf
 * searches by constant name. The rows stay at the same addresses until the program ends, so
 * callers may keep pointers to them.
 */
#include "glimmerfolds/SubLevelBossBattle.hpp"

#include <utility>

namespace glimmerfolds {

SubLevelBossBattle::SubLevelBossBattle(int ordinal, std::string scene, int battle, std::string cidi)
    : ordinalValue(ordinal),
      constantName("_" + std::to_string(ordinal + 1)),
      sceneName(std::move(scene)),
      battleIndex(battle),
      cidiName(std::move(cidi)) {}

const std::array<SubLevelBossBattle, SubLevelBossBattle::SIZE>& SubLevelBossBattle::values() {
    // The battle numbers left out here (2, 5, 7, 10, 13) belong to rows of SubLevelMiniBossBattle.
    static const std::array<SubLevelBossBattle, SIZE> table{
        SubLevelBossBattle(0, "SceneBoardBattleTutorial1", 1, "SceneCidi1e"),
        SubLevelBossBattle(1, "SceneBoardBattleTutorial2", 3, "SceneCidi2d"),
        SubLevelBossBattle(2, "SceneBoardBattle3", 4, "SceneCidi3c"),
        SubLevelBossBattle(3, "SceneBoardBattle4", 6, "SceneCidi4g"),
        SubLevelBossBattle(4, "SceneBoardBattle5", 8, ""),
        SubLevelBossBattle(5, "SceneBoardBattle6", 9, "SceneCidi6d"),
        SubLevelBossBattle(6, "SceneBoardBattle7", 11, "SceneCidi7f"),
        SubLevelBossBattle(7, "SceneBoardBattle8", 12, "SceneCidi8d"),
        SubLevelBossBattle(8, "SceneBoardBattle9", 14, ""),
        SubLevelBossBattle(9, "SceneBoardBattleTutorial10", 15, "SceneCidi10d"),
    };
    return table;
}

const SubLevelBossBattle* SubLevelBossBattle::valueOf(std::string_view name) {
    for (const auto& v : values())
        if (v.name() == name) return &v;
    return nullptr;
}

}  // namespace glimmerfolds
