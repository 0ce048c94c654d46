#pragma once

// TrailSFX: one particle trail that travels from a start to an end point along a randomly curved
// spline, over a duration with an ease in and out. Trails come from a TrailSFXPool, which gives
// them back (parked far off the stage) when they end.

#include <memory>
#include <vector>

#include "gdx/core/Color.hpp"
#include "gdx/core/Vector3.hpp"
#include "glimmerfolds/scenes/extra/CatmullRomSpline.hpp"

namespace gdx {
class Actor;
class Group;
}  // namespace gdx
namespace KORVEL2::actors::widgets {
class QEVParticles;
}

namespace glimmerfolds::boards::views {

class TrailSFXPool;

class TrailSFX {
public:
    static constexpr int CONTROL_POINTS = 6;
    static constexpr int PATH_POINTS = 19;
    static constexpr int POINTS_PER_SEGMENT = 5;
    static constexpr float PARKED = -10000.0f;
    static constexpr int EFFECT_DURATION_MS = 9900;

    // A copy of `prototype` in `parent` (hidden at (0, 0)) and an invisible actor in `parent`
    // whose x carries the trail's progress.
    TrailSFX(TrailSFXPool* pool, gdx::Group& parent, KORVEL2::actors::widgets::QEVParticles& prototype);
    ~TrailSFX();
    TrailSFX(const TrailSFX&) = delete;
    TrailSFX& operator=(const TrailSFX&) = delete;

    // Runs from (x0, y0) to (x1, y1) over `duration` seconds on a freshly bent curve.
    void startTrailEffect(float x0, float y0, float x1, float y1, float duration);
    void colorize(const gdx::Color& colour);
    // Places the effect where the progress says (while the trail runs).
    void update(float delta);
    // Stopped, emptied and parked at (-10000, -10000): a finished trail vanishes at once.
    void reset();
    void dispose();

    float getX() const;
    float getY() const;
    bool isRunning() const { return doingTrailEffect; }
    const std::vector<gdx::Vector3>& getPath() const { return path; }
    const std::shared_ptr<KORVEL2::actors::widgets::QEVParticles>& getTrailEffect() const { return trailEffect; }
    const std::shared_ptr<gdx::Actor>& getTweenActor() const { return tweenActor; }

private:
    void trailDone(int run);

    TrailSFXPool* pool;
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> trailEffect;
    std::shared_ptr<gdx::Actor> tweenActor;
    scenes::extra::CatmullRomSpline spline;
    std::vector<gdx::Vector3> path;
    bool doingTrailEffect = false;
    int runNumber = 0;
};

}  // namespace glimmerfolds::boards::views
