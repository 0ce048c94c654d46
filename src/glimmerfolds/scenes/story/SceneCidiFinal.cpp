/*
 * Replaces nextScene with the battle and opens it without stepping through lines, so just the
 * first table line shows.
 */
#include "glimmerfolds/scenes/story/SceneCidiFinal.hpp"

#include "gdx/core/Log.hpp"

namespace glimmerfolds::scenes::story {

void SceneCidiFinal::gotoNextScene() {
    clearLine();
    nextScene = "SceneBoardBattleFinal";
    gdx::Log::info("SceneCidiFinal", "Cidi final finished. Now go to: " + nextScene);
    openNextScene();
}

}  // namespace glimmerfolds::scenes::story
