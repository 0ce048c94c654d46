/*
 * Enters the story scenes in the scene registry under the caller's package, each paired with the
 * string it is registered by. SceneRegistry::add is a template over the concrete scene type, so a
 * scene added here needs its full header included above as well.
 */
#include "glimmerfolds/scenes/SceneClasses.hpp"

#include "glimmerfolds/scenes/story/SceneCidi.hpp"
#include "glimmerfolds/scenes/story/SceneCidiFinal.hpp"
#include "glimmerfolds/scenes/story/SceneCidiMinigames.hpp"
#include "glimmerfolds/scenes/story/SceneCidiTutorial.hpp"
#include "glimmerfolds/scenes/story/SceneStory.hpp"
#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace glimmerfolds::scenes {

void registerStoryScenes(std::string_view package) {
    using tarvox::app::scenes::SceneRegistry;
    SceneRegistry::add<story::SceneStory>(package, "SceneStory");
    SceneRegistry::add<story::SceneCidi>(package, "SceneCidi");
    SceneRegistry::add<story::SceneCidiTutorial>(package, "SceneCidiTutorial");
    SceneRegistry::add<story::SceneCidiMinigames>(package, "SceneCidiMinigames");
    SceneRegistry::add<story::SceneCidiFinal>(package, "SceneCidiFinal");
}

}  // namespace glimmerfolds::scenes
