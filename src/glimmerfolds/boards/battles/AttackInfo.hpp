#pragma once

#include <memory>
#include <optional>

#include "glimmerfolds/boards/ScaleKind.hpp"

namespace glimmerfolds::boards {
class Board;
class Hexagon;
}  // namespace glimmerfolds::boards

namespace glimmerfolds::boards::triggers {
class Trigger;
}

namespace glimmerfolds::boards::battles {

class Attack;

// One cell an attack picked, handed to the battle scene's animation and back to
// Attack::afterViewAction. It keeps the board alive while the animation runs.
struct AttackInfo {
    Attack* attack = nullptr;
    Hexagon* hexagon = nullptr;
    // The colour a PLACE_SCALE attack puts on the cell.
    std::optional<ScaleKind> colour;
    // The potion a POTION attack puts on the cell.
    std::shared_ptr<triggers::Trigger> potion;
    std::shared_ptr<Board> board;
};

}  // namespace glimmerfolds::boards::battles
