/*
 * Registers the colosseum's ladder, battle and ending scenes under the caller's package, each
 * class under its own name as text; the ladder later opens battles by that battle name followed by
 * a scene number.
 */
#include "glimmerfolds/scenes/SceneClasses.hpp"
#include "glimmerfolds/scenes/colosseum/SceneColosseum.hpp"
#include "glimmerfolds/scenes/colosseum/SceneColosseumBattle.hpp"
#include "glimmerfolds/scenes/colosseum/SceneColosseumEnding.hpp"

#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace glimmerfolds::scenes {

void registerColosseumScenes(std::string_view package) {
    using tarvox::app::scenes::SceneRegistry;
    SceneRegistry::add<colosseum::SceneColosseum>(package, "SceneColosseum");
    SceneRegistry::add<colosseum::SceneColosseumBattle>(package, "SceneColosseumBattle");
    SceneRegistry::add<colosseum::SceneColosseumEnding>(package, "SceneColosseumEnding");
}

}  // namespace glimmerfolds::scenes
