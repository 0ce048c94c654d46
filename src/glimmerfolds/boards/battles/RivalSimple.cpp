/*
 * Carries out a rival's turns: each call of attack either uses up a skipped turn or moves the
 * countdown, and a rival with energy left strikes when the countdown is at 0. A random draw then
 * selects the weighted entry that acts on the board.
 */
#include "glimmerfolds/boards/battles/RivalSimple.hpp"

#include <algorithm>

#include "gdx/core/Log.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/Board.hpp"

namespace glimmerfolds::boards::battles {

void RivalSimple::getReadyToAttack() { attackLimiter = std::max(0, attackLimiter - 1); }

void RivalSimple::loseTurn(int turns) {
    // The running countdown is added to the penalty: with 3 left, losing 2 turns skips 5 calls.
    // The fifth also clears the countdown, so the call after it can attack.
    skipTurns = std::max(0, turns) + attackLimiter;
    gdx::Log::info("RivalSimple", "Skip " + std::to_string(skipTurns) + " turns");
}

const RivalAttack* RivalSimple::chooseAttack(int draw) const {
    for (const auto& a : attacks)
        if (a && a->probability > draw) return a.get();
    return nullptr;
}

void RivalSimple::attack() {
    if (skipTurns > 0) {
        --skipTurns;
        gdx::Log::info("RivalSimple", "Skip turn. Remaining: " + std::to_string(skipTurns));
        if (skipTurns == 0) {
            attackLimiter = 0;
            turnRecoveredCallback->run();
        }
        return;
    }
    getReadyToAttack();
    if (attackLimiter != 0 || isDefeated()) return;
    callbackStartAttack->run();
    const int draw = gdx::MathUtils::random(0, 99);
    const RivalAttack* chosen = chooseAttack(draw);
    if (chosen && chosen->attack) {
        if (auto b = board.lock())
            chosen->attack->act(b, chosen->count);
        else
            gdx::Log::error("RivalSimple", "attack without a board");
    }
    // From 4, the next calls count 3, 2, 1, 0 and the fourth attacks. The restart happens even if
    // no entry was chosen or the board is gone.
    attackLimiter = maxAttackLimiter;
}

}  // namespace glimmerfolds::boards::battles
