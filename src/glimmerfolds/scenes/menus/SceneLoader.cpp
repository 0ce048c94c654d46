/*
 * Steps the asset loading from the render loop and mirrors its progress in a bar. load builds the
 * scene at once, init fetches the asset facade and the widgets, and render advances the loading
 * until update reports completion, whereupon onLoadingComplete ends the scene. The bar, the label
 * and the scene manager may each be missing, so they are tested before use.
 */
#include "glimmerfolds/scenes/menus/SceneLoader.hpp"

#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVProgressBar.hpp"
#include "gdx/core/Log.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "glimmerfolds/scenes/extra/SceneScaling.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/assets/IAssets.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"

namespace glimmerfolds::scenes::menus {

using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVProgressBar;

SceneLoader::SceneLoader(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneLoader(name, app, name) {}

SceneLoader::SceneLoader(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder)
    : SceneSuper(name, app, folder) {}

bool SceneLoader::load() {
    finishConstruction();
    return true;
}

void SceneLoader::init() {
    // Without a hub this is null, and render then draws the scene but neither steps the loading
    // nor ends it.
    assets = gameHub ? gameHub->assets.get() : nullptr;
    // The loader is what every other scene needs to be reached: without its bar or label it still
    // loads, it only shows less.
    extra::SceneContent content(*this);
    progressBar = content.require<QEVProgressBar>("QEVProgressBar1");
    lblLoading = content.require<QEVLabel>("lblLoading");
    if (!content.getMissing().empty())
        gdx::Log::error(extra::SceneContent::CONTENT_ERROR_TAG, "Scene " + sceneName + " misses actors; it loads without them");
    if (progressBar) progressBar->setHorizontalFillFactor(0);
    if (lblLoading) {
        lblLoading->setText(extra::MessageBase::get(LOADING_TEXT));
        // Has to come before the centring, which needs the width of the new text.
        lblLoading->autosize();
        lblLoading->setX((extra::SceneScaling::MAX_WIDTH - lblLoading->getWidth()) * 0.5f);
    }
}

void SceneLoader::render(float delta) {
    if (progressBar && assets) progressBar->setHorizontalFillFactor(assets->getProgress());
    SceneSuper::render(delta);
    tarvox::app::scenes::ISceneManager* scenes = getScenes();
    // During a fade the step is held back, so completion cannot end the scene in the middle of a
    // transition.
    if (!assets || !scenes || scenes->inTransition()) return;
    const bool done = assets->update();
    // Set again after the step so that getFill gives the new progress at once; it is drawn on the
    // next frame.
    if (progressBar) progressBar->setHorizontalFillFactor(assets->getProgress());
    if (done) onLoadingComplete();
}

void SceneLoader::onLoadingComplete() {
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->endScene();
}

float SceneLoader::getFill() const { return progressBar ? progressBar->getHorizontalFillFactor() : 0.0f; }

}  // namespace glimmerfolds::scenes::menus
