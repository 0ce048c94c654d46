/*
 * Keeps the chosen rival's battle in static fields, from which the battle scene can read it, and
 * runs the after-victory callback while its owner still holds it.
 */
#include "glimmerfolds/scenes/colosseum/ColosseumBattleHandOver.hpp"

#include <any>

#include "glimmerfolds/boards/battles/BattleColosseum.hpp"

namespace glimmerfolds::scenes::colosseum {

using boards::battles::BattleColosseum;

void ColosseumBattleHandOver::prepareBattle(const BattleColosseum& battle, int battleIndex_, int levelIndex_,
                                            const std::shared_ptr<tarvox::extra::SimpleCallback>& callback) {
    battleColosseum = &battle;
    battleIndex = battleIndex_;
    levelIndex = levelIndex_;
    gotoNextColosseumBattleCallback = callback;
}

bool ColosseumBattleHandOver::hasBattle() {
    return battleColosseum != nullptr && battleColosseum != &BattleColosseum::NONE();
}

bool ColosseumBattleHandOver::runNextBattleCallback() {
    // Locking yields a shared pointer, which keeps the callback alive until run returns, even if
    // its owner drops it meanwhile.
    const std::shared_ptr<tarvox::extra::SimpleCallback> callback = gotoNextColosseumBattleCallback.lock();
    if (!callback) return false;
    callback->run(std::any());
    return true;
}

}  // namespace glimmerfolds::scenes::colosseum
