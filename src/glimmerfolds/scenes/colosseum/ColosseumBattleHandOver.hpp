#pragma once

#include <memory>

#include "tarvox/extra/SimpleCallback.hpp"

namespace glimmerfolds::boards::battles {
class BattleColosseum;
}

namespace glimmerfolds::scenes::colosseum {

// What the colosseum hands its battle scene before opening "SceneColosseumBattle" + the rival's
// scene number: the rival's battle, its ladder number (1 to 18), the scene number (1 to 10) and
// what to do after a victory. The battle scene reads them as its own statics
// (SceneColosseumBattle::battleIndex, ...); they keep the last battle's values for the whole run, so
// the reset button replays the same rival.
//
// The after-victory callback is held weakly: it belongs to the colosseum scene, and when that scene
// has been dropped (the unloader scene drops every scene but a few), the battle finds it gone and
// opens the colosseum by name instead of running a callback into a scene that no longer exists.
class ColosseumBattleHandOver {
public:
    // The rival's battle; nullptr (as BattleColosseum::NONE) until the colosseum chooses one.
    static inline const boards::battles::BattleColosseum* battleColosseum = nullptr;
    static inline int battleIndex = -1;
    static inline int levelIndex = -1;
    static inline std::weak_ptr<tarvox::extra::SimpleCallback> gotoNextColosseumBattleCallback;

    // Sets all four at once.
    static void prepareBattle(const boards::battles::BattleColosseum& battle, int battleIndex, int levelIndex,
                              const std::shared_ptr<tarvox::extra::SimpleCallback>& callback);
    // True when a rival has been handed over (not none, not NONE).
    static bool hasBattle();
    // Runs the after-victory callback when its owner is still there; false when it is gone (or was
    // never set), and the caller decides where the player goes.
    static bool runNextBattleCallback();
};

}  // namespace glimmerfolds::scenes::colosseum
