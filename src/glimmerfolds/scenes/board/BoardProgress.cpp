/*
 * Moves the campaign on after a win by changing the router's position first and copying it into
 * the profile, and paces the challenge games with two counters kept in the profile.
 */
#include "glimmerfolds/scenes/board/BoardProgress.hpp"

#include <algorithm>

#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"

namespace glimmerfolds::scenes::board {

namespace {

// The profile stands where the router stands (0-based), and that board is open.
void followRouter(User& user) {
    user.setLevel(SceneBoardReset::getLevel() - 1);
    user.setSubLevel(SceneBoardReset::getSubLevel() - 1);
    user.setProgress(user.getLevel(), user.getSubLevel());
}

}  // namespace

BoardProgress::Next BoardProgress::advance(User& user, int level, int sublevel) {
    if (sublevel < Levels::maxSubLevels(level)) {
        SceneBoardReset::setSubLevel(SceneBoardReset::getSubLevel() + 1);
        // Holds the new sub-level within the chapter, and at 1 if the chapter reports none.
        SceneBoardReset::setSubLevel(
            std::min(SceneBoardReset::getSubLevel(), std::max(Levels::maxSubLevels(SceneBoardReset::getLevel()), 1)));
        followRouter(user);
        return Next::BOARD;
    }
    if (level < Levels::SIZE) {
        // Uses the profile's old position, so it must run before followRouter overwrites that.
        user.setProgress(user.getLevel(), user.getSubLevel() + 1);
        SceneBoardReset::setLevel(std::min(SceneBoardReset::getLevel() + 1, Levels::SIZE));
        SceneBoardReset::setSubLevel(1);
        followRouter(user);
        return Next::BOARD;
    }
    user.setLilithDefeated(true);
    return Next::FINAL_BATTLE;
}

bool BoardProgress::hasToPlayMinigame(User& user) {
    // Wins that find 0, 1, 2 and 3 store 1 to 4; the fifth finds 4 and is due.
    const int count = user.getLastMiniGameScore();
    if (count > 3) {
        user.setLastMiniGameScore(0);
        return true;
    }
    user.setLastMiniGameScore(count + 1);
    return false;
}

int BoardProgress::nextMinigame(User& user) {
    int next = user.getLastMiniGame() + 1;
    // After 3 comes 1, and a stored number out of range also restarts at 1.
    if (next <= 0 || next > 3) next = 1;
    user.setLastMiniGame(next);
    return next;
}

}  // namespace glimmerfolds::scenes::board
