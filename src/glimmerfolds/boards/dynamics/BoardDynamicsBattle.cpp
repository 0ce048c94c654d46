/*
 * Adds a rival's turn to the board controller. While a landing is applied, closePlay sorts the
 * captured chains into those that hold a rival potion and those that hit the rival, and leaves the
 * outcome in member fields. hexagonClickedAfterFly then reads these fields: a potion leads to the
 * potion callback and costs the rival its attack, otherwise rivalAction deals the hit and queues
 * the attack. LockTable locks hold back the follow-up callbacks until the captured-chain display
 * has finished, so each lock is taken before the call that names it.
 */
#include "glimmerfolds/boards/dynamics/BoardDynamicsBattle.hpp"

#include <algorithm>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/lock/LockTable.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace glimmerfolds::boards::dynamics {

using lock::LockTable;
using tarvox::extra::VoidCallback;

namespace {
constexpr const char* TAG = "BoardDynamicsBattle";

bool contains(const std::vector<Hexagon*>& cells, const Hexagon* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}
}  // namespace

BoardDynamicsBattle::BoardDynamicsBattle(std::shared_ptr<Board> b, std::shared_ptr<services::IBoardView> view,
                                         std::shared_ptr<triggers::TriggerVM> machine,
                                         std::shared_ptr<battles::Rival> r)
    : BoardDynamics(std::move(b), std::move(view), std::move(machine)),
      rivalHitCallback(VoidCallback::unset(TAG, "rivalHitCallback")),
      rivalPotionUsedCallback(VoidCallback::unset(TAG, "rivalPotionUsedCallback")),
      rival(std::move(r)) {
    // The battle's own press callback replaces the one the base construction installed.
    hexagonClickedCallback = typedHook<Hexagon*>([this](Hexagon* const& cell) { hexagonClicked(cell); });
    // The rival is checked when the callback runs, since the attack may be held back by a lock.
    rivalAttackCallback = voidHook([this] {
        if (rival) rival->attack();
    });
    BoardDynamicsBattle::setModelCallbacks();
    BoardDynamicsBattle::setViewCallbacks();
}

void BoardDynamicsBattle::setModelCallbacks() { BoardDynamics::setModelCallbacks(); }

void BoardDynamicsBattle::setViewCallbacks() {
    if (boardView) boardView->setHexagonClickedCallback(hexagonClickedCallback);
}

void BoardDynamicsBattle::setRivalHitCallback(VoidCallbackPtr cb) {
    rivalHitCallback = cb ? std::move(cb) : VoidCallback::unset(TAG, "rivalHitCallback");
}

void BoardDynamicsBattle::setRivalPotionUsedCallback(VoidCallbackPtr cb) {
    rivalPotionUsedCallback = cb ? std::move(cb) : VoidCallback::unset(TAG, "rivalPotionUsedCallback");
}

// The public fields may have been set to null directly.
BoardDynamics::VoidCallbackPtr BoardDynamicsBattle::hitCallback() const {
    return rivalHitCallback ? rivalHitCallback : VoidCallback::unset(TAG, "rivalHitCallback");
}

BoardDynamics::VoidCallbackPtr BoardDynamicsBattle::potionCallback() const {
    return rivalPotionUsedCallback ? rivalPotionUsedCallback : VoidCallback::unset(TAG, "rivalPotionUsedCallback");
}

bool BoardDynamicsBattle::isRivalPotion(const Hexagon* cell) {
    if (!cell || !cell->getTrigger()) return false;
    const auto& program = cell->getTrigger()->getProgram();
    // A program object other than the shared constant also counts if it carries the same tag.
    return program && (program == triggers::TriggerProgram::POTION_RIVAL() ||
                       program->getTag() == triggers::TriggerProgram::POTION_RIVAL()->getTag());
}

void BoardDynamicsBattle::closePlay(const FindChainResults& results) {
    playClosed = true;
    chainHighlightView->cancelAll();
    hadHisEnergyRestored = false;
    hexagonsWithPotion.clear();
    if (vm) vm->start();
    // Kept as a member because rivalAction needs the result after this method has returned.
    findChainResults = results;
    potionChains.clear();
    for (Hexagon* cell : results.getAllHexagons()) {
        if (isRivalPotion(cell)) {
            hadHisEnergyRestored = true;
            hexagonsWithPotion.push_back(cell);
        }
        if (vm) vm->evaluate(cell);
    }
    if (capturedChainHLView) capturedChainHLView->toFront();

    highlightHexagons = results.getAllHexagons();
    if (hadHisEnergyRestored) {
        for (const auto& chain : results.getAllChains()) {
            const bool holdsPotion = std::any_of(chain.begin(), chain.end(),
                                                 [this](const Hexagon* c) { return contains(hexagonsWithPotion, c); });
            if (!holdsPotion) continue;
            // A potion takes its whole chain out of the hit, shared cells included. With chains
            // 1-2-3 and 3-4-5 and a potion on 4, cells 1 and 2 remain, so the hit counts 2.
            highlightHexagons.erase(std::remove_if(highlightHexagons.begin(), highlightHexagons.end(),
                                                   [&chain](const Hexagon* c) { return contains(chain, c); }),
                                    highlightHexagons.end());
            potionChains.push_back(chain);
        }
    }
    // False both when nothing was captured and when each captured cell lay in a potion chain.
    rivalReceivedHit = !highlightHexagons.empty();
    if (rivalReceivedHit) {
        playSound("boardFormedChain");
        // Taken here so that the potion callback, queued later under the same lock, waits for the
        // captured-chain display to release it.
        LockTable::lock(LockTable::Lock::RIVAL_POTION_VIEW_ALLOWED);
    }
    highlightCaptured(highlightHexagons);
    if (rivalReceivedHit) {
        // The reward counts only the chains that hit the rival: a fresh result, so that its cell
        // list matches its chains.
        rewardedChains.clear();
        for (const auto& chain : results.getAllChains())
            if (std::find(potionChains.begin(), potionChains.end(), chain) == potionChains.end())
                rewardedChains.addChain(chain);
        showChainReward(rewardedChains);
    }
    boardFlyView->cancel();
    hidePlacedEffect();
}

void BoardDynamicsBattle::hexagonClickedAfterFly() {
    // Serves as a signal from closePlay: it is cleared before the base applies the landing, and if
    // it is still false afterwards the play remains open and the rival gets no turn.
    playClosed = false;
    BoardDynamics::hexagonClickedAfterFly();
    if (!playClosed) return;
    playClosed = false;
    if (hadHisEnergyRestored) {
        if (rivalReceivedHit) {
            // The base method has just enabled touch again, so it must be switched off once more
            // while the hit is shown.
            if (boardView) boardView->disableTouch();
            if (rival) rival->receiveHit(static_cast<int>(highlightHexagons.size()));
            hitCallback()->run();
        }
        // Returning after this skips rivalAction, so the rival does not attack in a turn that
        // restored its energy.
        LockTable::call(potionCallback(), LockTable::Lock::RIVAL_POTION_VIEW_ALLOWED);
        return;
    }
    rivalAction();
}

void BoardDynamicsBattle::rivalAction() {
    if (!rival) {
        gdx::Log::error(TAG, "A battle without a rival: no rival turn.");
        return;
    }
    rival->getReadyToAttack();
    // An empty result deals no hit and takes no lock here, but the attack below is still
    // requested: a play without a chain costs the player a turn.
    if (findChainResults && !findChainResults->isEmpty()) {
        LockTable::lock(LockTable::Lock::RIVAL_HIT_VIEW_TERMINATED);
        if (boardView) boardView->disableTouch();
        // The full cell count is right here because this path is reached without potions; with
        // one, highlightHexagons gives the reduced count.
        rival->receiveHit(static_cast<int>(findChainResults->getAllHexagons().size()));
        hitCallback()->run();
    }
    LockTable::call(rivalAttackCallback, LockTable::Lock::RIVAL_HIT_VIEW_TERMINATED);
}

}  // namespace glimmerfolds::boards::dynamics
