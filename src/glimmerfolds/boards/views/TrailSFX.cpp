/*
 * Moves a particle effect along a curve sampled into a list of points. An action slides the x of
 * an undrawn actor from 0 to the last point's index, and update(), needed on each frame of a run,
 * turns that x into a place on the path. The end of the action leads through trailDone() to the
 * pool, or straight to reset(), which parks the effect for its next run.
 */
#include "glimmerfolds/boards/views/TrailSFX.hpp"

#include <algorithm>

#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/boards/views/TrailSFXPool.hpp"

namespace glimmerfolds::boards::views {

using gdx::Actions;
using gdx::Vector3;

TrailSFX::TrailSFX(TrailSFXPool* owner, gdx::Group& parent, KORVEL2::actors::widgets::QEVParticles& prototype)
    : pool(owner) {
    trailEffect = std::dynamic_pointer_cast<KORVEL2::actors::widgets::QEVParticles>(prototype.cloneWidget(parent));
    if (!trailEffect) {
        // A prototype that cannot copy itself still gives a trail that draws nothing.
        trailEffect = std::make_shared<KORVEL2::actors::widgets::QEVParticles>();
        parent.addActor(trailEffect);
    }
    trailEffect->setName("trailEffect");
    // A trail crosses the board while play goes on: presses go through it to the cells.
    trailEffect->setTouchable(gdx::Touchable::disabled);
    trailEffect->setVisible(false);
    trailEffect->setPosition(0, 0);
    tweenActor = std::make_shared<gdx::Actor>();
    tweenActor->setName("tweenactor");
    tweenActor->setTouchable(gdx::Touchable::disabled);
    parent.addActor(tweenActor);
    // Only the outer two points last, and they merely shape the curve's ends. startTrailEffect()
    // replaces the four between them on each run.
    const Vector3 points[CONTROL_POINTS] = {{500, -100, 0}, {0, 600, 0},    {912, 1000, 0},
                                            {312, 500, 0},  {1970, 600, 0}, {300, 700, 0}};
    for (const Vector3& p : points) spline.add(p);
    spline.getPath(path, POINTS_PER_SEGMENT);
}

TrailSFX::~TrailSFX() = default;

void TrailSFX::startTrailEffect(float x0, float y0, float x1, float y1, float duration) {
    auto& cp = spline.getControlPoints();
    cp[1].set(x0, y0, 0);
    cp[4].set(x1, y1, 0);
    const float r1 = gdx::MathUtils::random(), r2 = gdx::MathUtils::random();
    const float r3 = gdx::MathUtils::random(), r4 = gdx::MathUtils::random();
    // The first bend lies at a height from 800 to 1020, the second 100 to 500 below it: with r1 =
    // r2 = 0.5 the heights are 910 and 610.
    const float a = 800 + 220 * r1, b = 100 + 400 * r2;
    cp[2].set(100 + 1720 * r3, a, 0);
    cp[3].set(100 + 1720 * r4, a - b, 0);
    spline.getPath(path, POINTS_PER_SEGMENT);
    trailEffect->getParticleEffect()->setDuration(EFFECT_DURATION_MS);
    trailEffect->setPosition(path.front().x, path.front().y);
    trailEffect->setVisible(true);
    // The end step carries this number, so trailDone() can tell whether it belongs to the current
    // run.
    const int run = ++runNumber;
    tweenActor->clearActions();
    tweenActor->setPosition(0, 0);
    tweenActor->addAction(Actions::sequence(Actions::moveTo(0, 0),
                                            Actions::moveTo(static_cast<float>(PATH_POINTS - 1), 0, duration,
                                                            gdx::Interpolation::pow2),
                                            Actions::run([this, run] { trailDone(run); })));
    doingTrailEffect = true;
}

void TrailSFX::trailDone(int run) {
    // A trail taken again after an early release must not be ended by its earlier run's step.
    if (run != runNumber || !doingTrailEffect) return;
    doingTrailEffect = false;
    // release() calls reset() itself, so the trail ends up parked either way.
    if (pool)
        pool->release(this);
    else
        reset();
}

void TrailSFX::update(float) {
    if (!doingTrailEffect || path.empty()) return;
    const float last = static_cast<float>(path.size() - 1);
    // The whole part picks the point and the rest blends towards the next: x = 4.25 is a quarter
    // of the way from path[4] to path[5]. On the last point j stays at i, which keeps the index
    // inside the path.
    const float f = std::clamp(tweenActor->getX(), 0.0f, last);
    const int i = static_cast<int>(f);
    const int j = std::min(i + 1, static_cast<int>(path.size()) - 1);
    const float t = f - static_cast<float>(i);
    const Vector3& a = path[static_cast<std::size_t>(i)];
    const Vector3& b = path[static_cast<std::size_t>(j)];
    trailEffect->setPosition(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

void TrailSFX::reset() {
    // Makes an end step of the stopped run out of date.
    ++runNumber;
    tweenActor->clearActions();
    auto& effect = *trailEffect->getParticleEffect();
    effect.setDuration(0);
    doingTrailEffect = false;
    if (auto* emitter = effect.firstEmitter()) {
        emitter->reset();
        // While attached, particles move with their emitter, so none is left on the board when the
        // effect is parked. Detached again below, they stay behind as a tail in the next flight.
        emitter->setAttached(true);
    }
    effect.start();
    trailEffect->setPosition(PARKED, PARKED);
    if (auto* emitter = effect.firstEmitter()) emitter->setAttached(false);
    effect.start();
}

void TrailSFX::colorize(const gdx::Color& colour) { trailEffect->colorize(colour); }

void TrailSFX::dispose() { trailEffect->dispose(); }

float TrailSFX::getX() const { return trailEffect->getX(); }
float TrailSFX::getY() const { return trailEffect->getY(); }

}  // namespace glimmerfolds::boards::views
