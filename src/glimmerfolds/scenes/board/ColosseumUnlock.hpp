#pragma once

#include <optional>

namespace glimmerfolds {
class User;
}
namespace glimmerfolds::boards::battles {
class IBattle;
}

namespace glimmerfolds::scenes::board {

// Which colosseum opponent a won story battle unlocks. The first battle of the campaign unlocks
// none; any other battle unlocks the colosseum position of its rival (found by the rival's name
// text) when the profile still has it locked. Nothing here shows or saves anything.
class ColosseumUnlock {
public:
    static constexpr const char* TAG = "ColosseumUnlock";

    ColosseumUnlock() = delete;

    // The colosseum position (0-based) of the rival with that name text, or nothing (logged) when
    // the name is not a colosseum rival's or its position lies outside the profile's table.
    static std::optional<int> positionOf(int nameIndex);
    // Unlocks the battle's rival in the profile; true when it was locked until now.
    static bool unlock(User& user, const boards::battles::IBattle& battle);
};

}  // namespace glimmerfolds::scenes::board
