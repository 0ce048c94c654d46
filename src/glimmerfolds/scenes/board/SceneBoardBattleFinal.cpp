/*
 * Pins the fight to one fixed battle and, on moving on, writes the result to the active profile
 * before the ending.
 */
#include "glimmerfolds/scenes/board/SceneBoardBattleFinal.hpp"

#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/battles/Battle.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes::board {

const boards::battles::IBattle& SceneBoardBattleFinal::getBattle(int) { return boards::battles::Battle::_16(); }

void SceneBoardBattleFinal::gotoNextBoard() {
    User* user = activeUser();
    if (!user) {
        leave("no profile is active to record the final battle");
        return;
    }
    // Must run before the setters below: it reads the level and sub-level they overwrite.
    user->setProgress(user->getLevel(), user->getSubLevel() + 1);
    // The profile stores each position one lower than SceneBoardReset reports it, so 5 there
    // becomes 4 here.
    user->setLevel(SceneBoardReset::getLevel() - 1);
    user->setSubLevel(SceneBoardReset::getSubLevel() - 1);
    gameHub->users->saveAll();
    gotoEnding();
}

}  // namespace glimmerfolds::scenes::board
