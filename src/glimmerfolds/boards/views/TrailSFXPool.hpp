#pragma once

// TrailSFXPool: the particle trails of one display, reused: a trail asked for when none is free
// is made on the spot (no upper bound); a finished trail goes back at once.
//
// What its owner supplies: the parent group the trails draw in and the prototype particle widget
// (the board scene's trail actor); it calls update(delta) once per frame.

#include <memory>
#include <vector>

#include "gdx/core/Color.hpp"
#include "glimmerfolds/boards/views/TrailSFX.hpp"

namespace glimmerfolds::boards::views {

class TrailSFXPool {
public:
    TrailSFXPool(gdx::Group& parent, std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> prototype);
    TrailSFXPool(const TrailSFXPool&) = delete;
    TrailSFXPool& operator=(const TrailSFXPool&) = delete;

    std::shared_ptr<TrailSFX> startTrailEffect(float x0, float y0, float x1, float y1, const gdx::Color& colour,
                                               float duration);
    // Back to the pool (reset, parked) and out of the running set; a trail that is not running
    // is left alone.
    void release(TrailSFX* trail);
    bool showingSomething() const { return !runningTrails.empty(); }
    void update(float delta);
    // Disposes the particle widget of every trail ever made.
    void dispose();

    const std::vector<std::shared_ptr<TrailSFX>>& getRunningTrails() const { return runningTrails; }
    const std::vector<std::shared_ptr<TrailSFX>>& getTrailInstances() const { return trailInstances; }
    std::size_t getFree() const { return poolSFX.size(); }

private:
    gdx::Group& parent;
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> prototype;
    std::vector<std::shared_ptr<TrailSFX>> poolSFX;  // the free trails
    std::vector<std::shared_ptr<TrailSFX>> runningTrails;
    std::vector<std::shared_ptr<TrailSFX>> trailInstances;
};

}  // namespace glimmerfolds::boards::views
