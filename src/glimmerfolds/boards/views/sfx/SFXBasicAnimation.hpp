#pragma once

// The effect kind of the board effects drawn by a frame animation (TinyExplosion, AnimationRay,
// AnimationBerserk). The prototype must be a frame-animation widget (QEVAnimation) of the board
// scene's actor list, with its frame duration and per-frame offsets set (the scene's item set-up
// does that); every copy plays from its first frame once it shows.

#include <memory>

#include "glimmerfolds/boards/views/sfx/PoolAnimation.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBase.hpp"

namespace glimmerfolds::boards {
class Hexagon;
}

namespace glimmerfolds::boards::views::sfx {

class SFXBasicAnimation : public SFXBase {
public:
    using Widget = KORVEL2::actors::widgets::QEVAnimation;

    // Throws std::invalid_argument when the prototype is not a frame-animation widget.
    SFXBasicAnimation(const std::shared_ptr<gdx::Actor>& prototype, const std::shared_ptr<gdx::Group>& layer);

    // Over the cell, scaled by cellWidth / 62, for `duration` seconds after `delay`; the copy is
    // hidden and given back, then onEnd runs.
    void show(const Hexagon& cell, float duration, float delay, const Runnable& onEnd);
    void show(const Hexagon& cell, float duration) { show(cell, duration, 0, EMPTY_RUNNABLE()); }
    void show(const Hexagon& cell, float duration, float delay) { show(cell, duration, delay, EMPTY_RUNNABLE()); }
    void show(const Hexagon& cell, float duration, const Runnable& onEnd) { show(cell, duration, 0, onEnd); }
    // Centred on (x, y), faint, rising by 50; onEnd runs after 0.5 s.
    void showAnimationBerserk(float x, float y, const Runnable& onEnd);
    // Near the middle of the scene: shown after 0.5 s for `duration`, then onEnd after as long again.
    void showAnimationRay(float duration, const Runnable& onEnd);

    // Animation copies are left to the layer.
    void dispose() override {}

    PoolAnimation& getPool() { return *poolAnimation; }

protected:
    std::shared_ptr<Widget> obtain();
    void show(const std::shared_ptr<Widget>& copy, float x, float y, float duration, float delay, const Runnable& onEnd);
    void showAnimationRay(const std::shared_ptr<Widget>& copy, float x, float y, float duration, const Runnable& onEnd);
    // The step that restarts the copy's frames and lets them run.
    static std::shared_ptr<gdx::Action> restartFrames(const std::shared_ptr<Widget>& copy);

    std::shared_ptr<PoolAnimation> poolAnimation;
};

}  // namespace glimmerfolds::boards::views::sfx
