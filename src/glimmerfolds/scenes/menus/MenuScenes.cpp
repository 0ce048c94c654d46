/*
 * Enters the menu scene classes in the scene registry under the package the caller passes, so that
 * a scene can be found by name instead of by type.
 */
#include "glimmerfolds/scenes/SceneClasses.hpp"

#include "glimmerfolds/scenes/menus/SceneLevelPresentation.hpp"
#include "glimmerfolds/scenes/menus/SceneLoader.hpp"
#include "glimmerfolds/scenes/menus/SceneMainMenu.hpp"
#include "glimmerfolds/scenes/menus/SceneMap.hpp"
#include "glimmerfolds/scenes/menus/SceneModeSelect.hpp"
#include "glimmerfolds/scenes/menus/SceneOptions.hpp"
#include "glimmerfolds/scenes/menus/ScenePlayers.hpp"
#include "glimmerfolds/scenes/menus/ScenePresentation.hpp"
#include "glimmerfolds/scenes/menus/SceneQuit.hpp"
#include "glimmerfolds/scenes/menus/SceneSplash.hpp"
#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace glimmerfolds::scenes {

void registerMenuScenes(std::string_view package) {
    using tarvox::app::scenes::SceneRegistry;
    // The type and the string are given separately and the compiler does not compare them: after a
    // class is renamed, the old string still compiles. Keep both in step when a menu scene is
    // added or renamed.
    SceneRegistry::add<menus::SceneMap>(package, "SceneMap");
    SceneRegistry::add<menus::SceneLevelPresentation>(package, "SceneLevelPresentation");
    SceneRegistry::add<menus::SceneSplash>(package, "SceneSplash");
    SceneRegistry::add<menus::ScenePresentation>(package, "ScenePresentation");
    SceneRegistry::add<menus::SceneLoader>(package, "SceneLoader");
    SceneRegistry::add<menus::SceneQuit>(package, "SceneQuit");
    SceneRegistry::add<menus::SceneMainMenu>(package, "SceneMainMenu");
    SceneRegistry::add<menus::ScenePlayers>(package, "ScenePlayers");
    SceneRegistry::add<menus::SceneModeSelect>(package, "SceneModeSelect");
    SceneRegistry::add<menus::SceneOptions>(package, "SceneOptions");
}

}  // namespace glimmerfolds::scenes
