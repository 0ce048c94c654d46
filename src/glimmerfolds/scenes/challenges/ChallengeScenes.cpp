/*
 * Adds the jackpot, memory and coins challenge scenes to the scene registry under the caller's
 * package; each call pairs a scene type with a name string, so the two must be changed together.
 */
#include "glimmerfolds/scenes/SceneClasses.hpp"
#include "glimmerfolds/scenes/challenges/SceneCoinsChallenge.hpp"
#include "glimmerfolds/scenes/challenges/SceneJackpotChallenge.hpp"
#include "glimmerfolds/scenes/challenges/SceneMemoryChallenge.hpp"

#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace glimmerfolds::scenes {

void registerChallengeScenes(std::string_view package) {
    using tarvox::app::scenes::SceneRegistry;
    SceneRegistry::add<SceneJackpotChallenge>(package, "SceneJackpotChallenge");
    SceneRegistry::add<SceneMemoryChallenge>(package, "SceneMemoryChallenge");
    SceneRegistry::add<SceneCoinsChallenge>(package, "SceneCoinsChallenge");
}

}  // namespace glimmerfolds::scenes
