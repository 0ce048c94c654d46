#include "glimmerfolds/scenes/SceneClasses.hpp"

#include "glimmerfolds/scenes/menus/SceneLevelPresentation.hpp"
#include "glimmerfolds/scenes/menus/SceneMap.hpp"
#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace glimmerfolds::scenes {

void registerMenuScenes(std::string_view package) {
    using tarvox::app::scenes::SceneRegistry;
    SceneRegistry::add<menus::SceneMap>(package, "SceneMap");
    SceneRegistry::add<menus::SceneLevelPresentation>(package, "SceneLevelPresentation");
}

}  // namespace glimmerfolds::scenes
