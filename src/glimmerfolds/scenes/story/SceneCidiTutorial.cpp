/*
 * Ends the cut-scene on one click, replacing a handed-over nextScene with the mode selection
 * before opening it.
 */
#include "glimmerfolds/scenes/story/SceneCidiTutorial.hpp"

#include "gdx/core/Log.hpp"

namespace glimmerfolds::scenes::story {

void SceneCidiTutorial::gotoNextScene() {
    clearLine();
    nextScene = "SceneModeSelect";
    gdx::Log::info("SceneCidiTutorial", "Cidi tutorial finished. Now go to: " + nextScene);
    openNextScene();
}

}  // namespace glimmerfolds::scenes::story
