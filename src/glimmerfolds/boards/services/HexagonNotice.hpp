#pragma once

#include "glimmerfolds/boards/services/ProgramResumption.hpp"

namespace glimmerfolds::boards {
class Hexagon;
}

namespace glimmerfolds::boards::services {

// The payload of a cell's notifications (Hexagon::Operation); each operation fills its field:
//   ROTATED         rotationTarget: the cell whose place the rotated cell is about to take
//   RESUME_PROGRAM  resumption: the paused program to resume when the column move has ended
// MOVED, VISIBILITY_SET and BLOCK_BROKEN carry nothing.
struct HexagonNotice {
    Hexagon* rotationTarget = nullptr;
    ProgramResumption resumption;
};

}  // namespace glimmerfolds::boards::services
