/*
 * Lends out trails and reuses them once they have ended. Each trail stays in trailInstances, and
 * moves between runningTrails while it flies and poolSFX while it is idle. A trail calls release()
 * on its own at the end of its run, which happens only if its actions are being advanced.
 */
#include "glimmerfolds/boards/views/TrailSFXPool.hpp"

#include <algorithm>

#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/scenes/scene2d/Group.hpp"

namespace glimmerfolds::boards::views {

TrailSFXPool::TrailSFXPool(gdx::Group& p, std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> proto)
    : parent(p),
      prototype(proto ? std::move(proto) : std::make_shared<KORVEL2::actors::widgets::QEVParticles>()) {}

std::shared_ptr<TrailSFX> TrailSFXPool::startTrailEffect(float x0, float y0, float x1, float y1,
                                                         const gdx::Color& colour, float duration) {
    std::shared_ptr<TrailSFX> trail;
    if (poolSFX.empty()) {
        trail = std::make_shared<TrailSFX>(this, parent, *prototype);
        trailInstances.push_back(trail);
    } else {
        trail = std::move(poolSFX.back());
        poolSFX.pop_back();
    }
    trail->startTrailEffect(x0, y0, x1, y1, duration);
    trail->colorize(colour);
    runningTrails.push_back(trail);
    return trail;
}

// A trail that is not running is ignored, so a second release cannot put it into poolSFX twice.
void TrailSFXPool::release(TrailSFX* trail) {
    auto it = std::find_if(runningTrails.begin(), runningTrails.end(),
                           [trail](const std::shared_ptr<TrailSFX>& t) { return t.get() == trail; });
    if (it == runningTrails.end()) return;
    // Taken out before the erase, which makes the iterator invalid.
    std::shared_ptr<TrailSFX> held = *it;
    runningTrails.erase(it);
    held->reset();
    poolSFX.push_back(std::move(held));
}

void TrailSFXPool::update(float delta) {
    // A snapshot: a trail may end while the others are advanced.
    const std::vector<std::shared_ptr<TrailSFX>> running = runningTrails;
    for (const auto& trail : running) trail->update(delta);
}

void TrailSFXPool::dispose() {
    // trailInstances covers the idle trails as well as the running ones.
    for (const auto& trail : trailInstances) trail->dispose();
}

}  // namespace glimmerfolds::boards::views
