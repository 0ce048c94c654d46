#pragma once

#include <memory>

namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVParticles;
}  // namespace KORVEL2::actors::widgets

namespace glimmerfolds::boards::views {

// The prototypes of the captured-chain display, all from the board scene's actor list.
struct CapturedChainHLViewConfiguration {
    // The light of the goal sparkles: "imgSparkLight".
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> baseSparkle;
    // The trail of a captured scale: "particles_hexTrail" (its first emitter takes the colour).
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> baseParticlesTrail;
    // Shown at a captured cell with a cover goal: "particles_symbol" (effect "goal_symbol").
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> baseParticlesSymbol;
    // The cover symbol rising from such a cell: "goalcover".
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> baseImageSymbol;
    // Shown at a captured cell with a capture goal, in the scale's colour: "particles_cross"
    // (effect "goal_cross").
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> baseParticlesCross;
};

}  // namespace glimmerfolds::boards::views
