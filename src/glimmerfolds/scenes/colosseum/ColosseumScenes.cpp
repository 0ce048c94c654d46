#include "glimmerfolds/scenes/SceneClasses.hpp"

#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace glimmerfolds::scenes {

void registerColosseumScenes(std::string_view package) {
    using tarvox::app::scenes::SceneRegistry;
    (void)package;
}

}  // namespace glimmerfolds::scenes
