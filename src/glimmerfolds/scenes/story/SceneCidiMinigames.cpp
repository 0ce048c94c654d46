/*
 * Marks the explanation as seen in the active profile, saves, and opens the nextScene it was
 * given, which it leaves unchanged; openNextScene still falls back to the main menu when that is
 * empty.
 */
#include "glimmerfolds/scenes/story/SceneCidiMinigames.hpp"

#include "gdx/core/Log.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes::story {

void SceneCidiMinigames::gotoNextScene() {
    clearLine();
    gdx::Log::info("SceneCidiMinigames", "Cidi minigames finished. Now go to: " + nextScene);
    if (User* user = extra::SceneContent::activeUser(*this)) user->setCidiMinigamesSeen();
    if (gameHub && gameHub->users) gameHub->users->saveAll();
    openNextScene();
}

}  // namespace glimmerfolds::scenes::story
