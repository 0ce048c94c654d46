/*
 * Adds the ending scene to the scene registry under the caller's package, with "SceneEnding" as
 * its name.
 */
#include "glimmerfolds/scenes/SceneClasses.hpp"
#include "glimmerfolds/scenes/ending/SceneEnding.hpp"

#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace glimmerfolds::scenes {

void registerEndingScenes(std::string_view package) {
    using tarvox::app::scenes::SceneRegistry;
    SceneRegistry::add<ending::SceneEnding>(package, "SceneEnding");
}

}  // namespace glimmerfolds::scenes
