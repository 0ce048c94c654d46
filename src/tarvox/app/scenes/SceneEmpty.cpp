/*
 * Draws a black frame and hands out a callback for the after-loading step of a scene that has
 * nothing to build.
 */
#include "tarvox/app/scenes/SceneEmpty.hpp"

#include "gdx/core/Log.hpp"
#include "gdx/graphics/ScreenUtils.hpp"

namespace tarvox::app::scenes {

SceneEmpty::SceneEmpty(std::string name, QEVApplicationListener& app) : QEVScreen(app), sceneName(std::move(name)) {
    gdx::Log::info("SceneEmpty", "Created empty placeholder for scene: " + sceneName);
}

void SceneEmpty::render(float /*delta*/) { gdx::ScreenUtils::clear(0, 0, 0, 1); }

// There is nothing to set up after loading, so the shared NONE callback is enough.
tarvox::extra::SimpleCallbackPtr SceneEmpty::getAfterLoadingCallback() { return tarvox::extra::SimpleCallback::NONE(); }

}  // namespace tarvox::app::scenes
