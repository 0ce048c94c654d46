#pragma once

// The board effect registry: one effect object per SFXType, each showing pooled copies of its
// prototype actor in one layer group.
//
// For the board scene (item set-up): build a new manager for each board (dispose the previous one
// first), then registerSFX(prototype, layer, type) for all 28 types in SFXTypes::VALUES() order,
// the prototype being the actor SFXTypes::prototypeActor(type) of the actor list (a
// QEVAnimation, QEVImage or QEVParticles as SFXTypes::sfxClass says) and the layer the scene's
// effect group (sfxGroup), which the scene adds to its stage. Set up the frame animations first
// (looping, offsets) and call setOffset on the shards object afterwards (see
// SFXBasicAnimationHexagonShards). Then call the show operations from the item, hero-power,
// trigger and battle handlers. "Cell" is the board cell; the effect is placed by its first
// attached view (its HexagonView) at the current HexagonViewDimensions.
//
// A show for a type without an effect object (never registered, or its construction failed)
// shows nothing, logs once per type, and still runs the caller's callback at once, so that the
// game flow never waits for an effect that cannot come.

#include <memory>
#include <set>

#include "gdx/core/Color.hpp"
#include "gdx/core/OrderedMap.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBase.hpp"
#include "glimmerfolds/boards/views/sfx/SFXType.hpp"

namespace glimmerfolds::boards {
class Hexagon;
}

namespace glimmerfolds::boards::views::sfx {

class SFXManager {
public:
    using Runnable = SFXBase::Runnable;

    SFXManager() = default;
    SFXManager(const SFXManager&) = delete;
    SFXManager& operator=(const SFXManager&) = delete;

    // Builds the effect object of type's kind over the prototype and layer and stores it under
    // type, replacing an earlier one (whose copies stay in their layer). A prototype of the wrong
    // widget kind (or none) is logged as an error and leaves the type without an effect object.
    void registerSFX(const std::shared_ptr<gdx::Actor>& prototype, const std::shared_ptr<gdx::Group>& layer,
                     SFXType type);
    // Stores a ready effect object under type.
    void registerSFX(SFXType type, std::shared_ptr<SFXBase> effect);
    // The effect object of type, or null.
    SFXBase* get(SFXType type) const;
    // Disposes every effect object in registration order, then forgets them all.
    void dispose();

    void showTinyExplosion(const Hexagon& cell, float duration);
    void showTinyExplosion(const Hexagon& cell, float duration, float delay);
    void showTinyExplosion(const Hexagon& cell, float duration, const Runnable& onEnd);
    void showBlockReadyToExplode(const Hexagon& cell, float duration, float delay);
    void showItemSlashHorizontal(const Hexagon& cell);
    void showItemSlashHorizontal(float y, float duration);
    void showItemSlashVertical(const Hexagon& cell);
    void showPotion(const Hexagon& cell, float duration, float delay);
    void showPotionFall(const Hexagon& cell, float delay);
    void showPotionLanding(const Hexagon& cell, float delay);
    void showRivalAttack(const Hexagon& cell);
    void showRivalAttackInvisible(const Hexagon& cell);
    void showBigExplosion(const Hexagon& cell);
    void showBigExplosion(float x, float y, float delay, const Runnable& onStart);
    void showItemBombExplosion(const Hexagon& cell);
    void showItemBombExplosion(const Hexagon& cell, const Runnable& onStart);
    void showScaleStorm(float x1, float y1, float x2, float y2, float duration);
    void showRay1(float x, float y);
    void showRay2(float x, float y);
    void showBattleRay(const Hexagon& cell);
    void showArrowUp(const Hexagon& cell);
    void showArrowDown(const Hexagon& cell);
    void showArrowUpImage(const Hexagon& cell, float duration, float delay);
    void showArrowDownImage(const Hexagon& cell, float duration, float delay);
    void showTriggerActivated(const Hexagon& cell);
    void showAnimationRay(float duration, const Runnable& onEnd);
    void showAnimationBerserk(float x, float y, const Runnable& onEnd);
    void showAnimationHexagonShards(const Hexagon& cell);
    void showAnimationHexagonShards(const Hexagon& cell, float delay);
    void showAnimationHexagonShards(const Hexagon& cell, const gdx::Color& color);
    void showCircleHighlight(const Hexagon& cell);
    // The trigger-activated effect drawn with GoldLight's own object and pool.
    void showGoldLight(const Hexagon& cell);
    // Rises over 1 s, no delay.
    void showGoldBag(const Hexagon& cell);
    void showGoldBagCoins(const Hexagon& cell);
    void showGoldBagCoinsTrail(const Hexagon& cell, float x, float y);

private:
    // The effect object of type as the kind K; null (logged once per type) when there is none
    // or it is of another kind.
    template <class K>
    K* effect(SFXType type);

    gdx::OrderedMap<SFXType, std::shared_ptr<SFXBase>> sfxTable;
    std::set<SFXType> reportedMissing;
};

}  // namespace glimmerfolds::boards::views::sfx
