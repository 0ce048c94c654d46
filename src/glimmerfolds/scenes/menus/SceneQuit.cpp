/*
 * Asks for confirmation before the program ends, with one listener for each answer. The listeners
 * are made in the constructor and attached to the buttons in init(). show() and hide() switch the
 * game hub's quit trapping, so its state follows whether this scene is shown.
 */
#include "glimmerfolds/scenes/menus/SceneQuit.hpp"

#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"

namespace glimmerfolds::scenes::menus {

using KORVEL2::actors::widgets::QEVImageButton;

SceneQuit::SceneQuit(const std::string& name, tarvox::app::QEVApplicationListener& app) : SceneQuit(name, app, name) {}

SceneQuit::SceneQuit(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder)
    : SceneSuper(name, app, folder) {
    // The hub is tested at the click, not when the listener is made.
    yesListener = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) {
        if (gameHub) gameHub->terminate();
    });
    noListener = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { gotoPreviousScene(); });
}

void SceneQuit::init() {
    // Without its buttons the question cannot be answered here, but a second close request still
    // ends the program: the scene stays usable and the content error is logged.
    extra::SceneContent content(*this);
    std::shared_ptr<QEVImageButton> yes = content.require<QEVImageButton>("ibtnYes");
    std::shared_ptr<QEVImageButton> no = content.require<QEVImageButton>("ibtnNo");
    // The window and the label are not used further; requiring them makes their absence count in
    // getMissing().
    content.require<KORVEL2::actors::widgets::QEVWindow>("QEVWindow1");
    content.require<KORVEL2::actors::widgets::QEVLabel>("lblQuitText");
    if (!content.getMissing().empty())
        gdx::Log::error(extra::SceneContent::CONTENT_ERROR_TAG, "Scene " + sceneName + " misses actors");
    // Each button is wired by itself, so one missing button leaves the other working.
    if (yes) registerListener(*yes, yesListener);
    if (no) registerListener(*no, noListener);
}

void SceneQuit::show() {
    SceneSuper::show();
    if (gameHub) gameHub->trappingQuit = false;
}

// Trapping is set to true outright, not restored to the value it had before show().
void SceneQuit::hide() {
    SceneSuper::hide();
    if (gameHub) gameHub->trappingQuit = true;
}

// endScene() takes this scene off the manager instead of opening another by name.
void SceneQuit::gotoPreviousScene() {
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->endScene();
}

}  // namespace glimmerfolds::scenes::menus
