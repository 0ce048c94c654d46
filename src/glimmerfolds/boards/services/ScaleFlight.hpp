#pragma once

#include "glimmerfolds/boards/ScaleKind.hpp"

namespace glimmerfolds::boards {
class Hexagon;
}

namespace glimmerfolds::boards::services {

// One scale flying to a board cell. A rival's flight is asked for with the kind it places and
// its target, and its landing reports the same values; the landing of the player's flight
// reports an empty one (kind NONE, no target): the controller asks the fly view for the target,
// which a cancelled flight no longer has.
struct ScaleFlight {
    ScaleKind kind = ScaleKind::NONE;
    Hexagon* target = nullptr;
};

}  // namespace glimmerfolds::boards::services
