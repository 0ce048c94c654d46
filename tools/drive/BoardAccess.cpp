#include "BoardAccess.hpp"

#include "GameDriver.hpp"

namespace drive {

// The board scene is not in the game yet; until it lands no screen is a board scene, and `cell`
// and `play` report that. Its implementation goes here: a cast of the current screen to the board
// scene, its model, its "takes presses" state and its cell views.
std::unique_ptr<BoardAccess> BoardAccess::of(GameDriver& /*driver*/) { return nullptr; }

}  // namespace drive
