#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "glimmerfolds/boards/battles/Rival.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamics.hpp"

namespace glimmerfolds::boards::dynamics {

// The controller of a battle board. The whole press, flight and play handling is the base
// controller's; at the close of a play the captured scales hit the rival (captured rival potions
// heal it instead), and after every play without a potion the rival takes its turn.
//
// The hit and the potion are shown by the battle scene, so the rival's next step waits in the
// lock table: an attack under RIVAL_HIT_VIEW_TERMINATED, the potion step under
// RIVAL_POTION_VIEW_ALLOWED. The scene releases both (in that order) when the captured scales
// have reached the rival. A step whose lock is free runs at once.
class BoardDynamicsBattle : public BoardDynamics {
public:
    BoardDynamicsBattle(std::shared_ptr<Board> board, std::shared_ptr<services::IBoardView> boardView,
                        std::shared_ptr<triggers::TriggerVM> vm, std::shared_ptr<battles::Rival> rival);

    void closePlay(const FindChainResults& results) override;
    void hexagonClickedAfterFly() override;
    void setModelCallbacks() override;
    void setViewCallbacks() override;

    // Both run with nothing; unset placeholders ("BoardDynamicsBattle") until set.
    void setRivalHitCallback(VoidCallbackPtr cb);
    void setRivalPotionUsedCallback(VoidCallbackPtr cb);

    const std::shared_ptr<battles::Rival>& getRival() const { return rival; }
    bool hadEnergyRestored() const { return hadHisEnergyRestored; }
    const std::vector<Hexagon*>& getHighlightHexagons() const { return highlightHexagons; }
    const std::vector<FindChainResults::Chain>& getPotionChains() const { return potionChains; }
    const FindChainResults& getRewardedChains() const { return rewardedChains; }

    // Read by the battle scene after a play closed.
    bool rivalReceivedHit = false;
    std::vector<Hexagon*> hexagonsWithPotion;
    VoidCallbackPtr rivalHitCallback;
    VoidCallbackPtr rivalPotionUsedCallback;

protected:
    static bool isRivalPotion(const Hexagon* cell);

    bool hadHisEnergyRestored = false;
    std::shared_ptr<battles::Rival> rival;
    std::shared_ptr<TypedDynamicsCallback<void>> rivalAttackCallback;
    // The last closed play: its capture result (as the board reported it), the hitting cells, the
    // chains holding a rival potion, and the chains that earn the chain reward.
    std::optional<FindChainResults> findChainResults;
    std::vector<Hexagon*> highlightHexagons;
    std::vector<FindChainResults::Chain> potionChains;
    FindChainResults rewardedChains;
    bool playClosed = false;

private:
    void rivalAction();
    VoidCallbackPtr hitCallback() const;
    VoidCallbackPtr potionCallback() const;
};

}  // namespace glimmerfolds::boards::dynamics
