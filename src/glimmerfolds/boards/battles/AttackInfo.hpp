#pragma once

#include <any>
#include <memory>

namespace glimmerfolds::boards {
class Board;
class Hexagon;
}  // namespace glimmerfolds::boards

namespace glimmerfolds::boards::battles {

class Attack;

// One cell an attack picked, handed to the battle scene's animation and back to
// Attack::afterViewAction. It keeps the board alive while the animation runs.
struct AttackInfo {
    Attack* attack = nullptr;
    Hexagon* hexagon = nullptr;
    // ScaleKind for PLACE_SCALE, std::shared_ptr<triggers::Trigger> for POTION, empty otherwise.
    std::any object;
    std::shared_ptr<Board> board;
};

}  // namespace glimmerfolds::boards::battles
