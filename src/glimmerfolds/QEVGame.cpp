#include "glimmerfolds/QEVGame.hpp"

#include "KORVEL2/types/WidgetType.hpp"
#include "gdx/core/Log.hpp"
#include "glimmerfolds/scenes/SceneClasses.hpp"
#include "tarvox/app/BuildConfig.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/QEVScreen.hpp"

namespace glimmerfolds {

QEVGame::QEVGame(tarvox::app::BuildConfig& settings) : config(settings), startAtScene(settings.getStartScene()) {}

void QEVGame::registerScenes() { scenes::registerAllScenes(config.getScenePackage()); }

void QEVGame::registerWidgetKinds() {
    // A kind that cannot record its signature is reported there; start-up goes on.
    KORVEL2::types::WidgetType::init();
}

void QEVGame::create() {
    registerScenes();
    startUp(config, startAtScene, [this] { registerWidgetKinds(); });
}

void QEVGame::dispose() {
    // The current screen may still hand the batch back its shader: hide it while the batch lives.
    if (screen) screen->hide();
    if (gameHub != nullptr) gameHub->dispose();
    gdx::Log::info("QEVGAME", "Dispose() done. Application should be terminated.");
}

void QEVGame::pause() {
    gdx::Log::info("QEVGAME", "PAUSE()");
    if (screen) screen->pause();
    if (gameHub != nullptr) gameHub->pauseAudio();
    // No memory manager to ask for a collection here.
}

void QEVGame::resume() {
    gdx::Log::info("QEVGAME", "RESUME()");
    if (screen) screen->resume();
    if (gameHub != nullptr) gameHub->resumeAudio();
}

}  // namespace glimmerfolds
