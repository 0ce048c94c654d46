#pragma once

// The effect kind of the board effects drawn by a particle effect (PotionFall, PotionLanding,
// RivalAttack, RivalAttackInvisible, BigExplosion, ItemBombExplosion, ScaleStorm, Ray1, Ray2,
// BattleRay, ArrowUp, ArrowDown, TriggerActivated, GoldLight, GoldBagCoins, GoldBagCoinsTrail).
// The prototype must be a particle widget (QEVParticles) of the board scene's actor list; its
// effect should not loop. Copies are placed by the cell's first attached view and scaled by
// min(cellWidth / 62, 1) where the effect says so.

#include <memory>

#include "glimmerfolds/boards/views/sfx/PoolParticles.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBase.hpp"

namespace glimmerfolds::boards {
class Hexagon;
}

namespace glimmerfolds::boards::views::sfx {

class SFXBasicParticles : public SFXBase {
public:
    using Widget = KORVEL2::actors::widgets::QEVParticles;

    // Throws std::invalid_argument when the prototype is not a particle widget.
    SFXBasicParticles(const std::shared_ptr<gdx::Actor>& prototype, const std::shared_ptr<gdx::Group>& layer);

    // Cell forms: each computes its point from the cell's view and calls the coordinate form.
    // A cell without a view shows nothing (logged) but still runs the caller's callback.
    void showArrowDown(const Hexagon& cell);
    void showArrowUp(const Hexagon& cell);
    void showBattleRay(const Hexagon& cell);
    void showBigExplosion(const Hexagon& cell);
    void showItemBombExplosion(const Hexagon& cell);
    void showItemBombExplosion(const Hexagon& cell, const Runnable& onStart);
    void showPotionFall(const Hexagon& cell, float delay);
    void showPotionLanding(const Hexagon& cell, float delay);
    void showGoldBagCoins(const Hexagon& cell);
    void showGoldBagCoinsTrail(const Hexagon& cell, float x2, float y2);
    void showTriggerActivated(const Hexagon& cell);
    void showGoldLight(const Hexagon& cell) { showTriggerActivated(cell); }
    void showRivalAttack(const Hexagon& cell);
    void showRivalAttackInvisible(const Hexagon& cell);

    // Coordinate forms (layer coordinates).
    void showArrowDown(float x);
    void showArrowUp(float x);
    void showBattleRay(float x, float y);
    void showRay1(float x, float y);
    void showRay2(float x, float y);
    // Placed at once, started after the delay; onStart runs right after the start.
    void showBigExplosion(float x, float y, float delay, const Runnable& onStart);
    void showItemBombExplosion(float x, float y, float delay, const Runnable& onStart);
    void showPotionFall(float x, float y, float delay, const Runnable& onStart);
    void showPotionLanding(float x, float y, float delay, const Runnable& onStart);
    void showGoldBagCoins(float x, float y);
    void showGoldBagCoinsTrail(float x1, float y1, float x2, float y2);
    void showScaleStorm(float x1, float y1, float x2, float y2, float duration);
    void showTriggerActivated(float x, float y);

    // Disposes every copy the pool made.
    void dispose() override;

    PoolParticles& getPool() { return *poolParticles; }

private:
    std::shared_ptr<Widget> obtain();
    // Looping off, activated, restarted through the widget's show, visible.
    static void start(Widget& copy);
    // The last two steps of every sequence: hidden, then back to the pool.
    std::shared_ptr<gdx::Action> hideAndRelease(const std::shared_ptr<Widget>& copy);
    void showDelayedStart(float x, float y, float delay, const Runnable& onStart);

    std::shared_ptr<PoolParticles> poolParticles;
};

}  // namespace glimmerfolds::boards::views::sfx
