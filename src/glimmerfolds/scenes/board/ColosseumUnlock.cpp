/*
 * Finds a beaten rival's colosseum place from its name text and clears the lock on it in the
 * profile. unlock relies on positionOf for a checked index.
 */
#include "glimmerfolds/scenes/board/ColosseumUnlock.hpp"

#include <string>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/battles/Battle.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"

namespace glimmerfolds::scenes::board {

std::optional<int> ColosseumUnlock::positionOf(int nameIndex) {
    const auto& mapping = extra::MessageBase::colosseumMapping();
    const auto it = mapping.find(nameIndex);
    if (it == mapping.end()) {
        gdx::Log::error(TAG, "The rival named by text " + std::to_string(nameIndex) +
                                 " has no place in the colosseum; nothing is unlocked");
        return std::nullopt;
    }
    // The table's size is itself out of range, as positions count from 0.
    if (it->second < 0 || it->second >= User::COLOSSEUM_RIVALS) {
        gdx::Log::error(TAG, "The colosseum position " + std::to_string(it->second) + " of the rival named by text " +
                                 std::to_string(nameIndex) + " is outside the colosseum; nothing is unlocked");
        return std::nullopt;
    }
    return it->second;
}

bool ColosseumUnlock::unlock(User& user, const boards::battles::IBattle& battle) {
    // Compared by address: only the one shared first battle is skipped, not an equal copy.
    if (&battle == &boards::battles::Battle::_1()) return false;
    const std::optional<int> position = positionOf(battle.getNameIndex());
    // The position is tested first, so hasLockedBoss gets only an index in range.
    if (!position || !user.hasLockedBoss(*position)) return false;
    user.setLockedBoss(*position, false);
    return true;
}

}  // namespace glimmerfolds::scenes::board
