/*
 * Plays the scene as three action sequences that start together in init(), one each on the logo,
 * the background and the label. The label's sequence is also the clock: its last step calls
 * gotoMainMenu(), so no update method is needed. All three actors come from the scene's content,
 * and a missing one ends init() before any sequence is built.
 */
#include "glimmerfolds/scenes/menus/ScenePresentation.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "glimmerfolds/scenes/extra/SceneScaling.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"

namespace glimmerfolds::scenes::menus {

using gdx::Actions;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;

ScenePresentation::ScenePresentation(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : ScenePresentation(name, app, name) {}

ScenePresentation::ScenePresentation(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                     const std::string& folder)
    : SceneSuper(name, app, folder) {}

void ScenePresentation::init() {
    extra::SceneContent content(*this);
    std::shared_ptr<QEVImage> logo = content.require<QEVImage>("imgLogomossgate");
    std::shared_ptr<QEVImage> background = content.require<QEVImage>("imgBg");
    presents = content.require<QEVLabel>("lblPresents");
    if (content.leaveIfIncomplete()) return;

    presents->setX(extra::SceneScaling::CENTER_X - presents->getWidth() / 2);
    presents->setFontScale(1.3f);
    presents->setAlignment(gdx::Align::center, gdx::Align::center);

    // Alpha goes to 0 while the logo is hidden, so show() cannot flash it at full strength. It
    // fades in from 0.3 to 0.8 s, holds until 2.7 s and is gone at 3.1 s.
    logo->clearActions();
    logo->setVisible(false);
    logo->getColor().a = 0;
    logo->addAction(Actions::sequence(Actions::delay(0.3f), Actions::show(), Actions::alpha(1, 0.5f),
                                      Actions::delay(1.9f), Actions::alpha(0, 0.4f)));

    background->clearActions();
    background->addAction(Actions::sequence(Actions::delay(3.0f), Actions::alpha(0, 0.5f)));

    presents->clearActions();
    presents->setVisible(false);
    presents->getColor().a = 0;
    // The steps add up to 1.5 + 0.3 + 1.0 + 0.5 = 3.3 s, the value of LENGTH; change both
    // together.
    presents->addAction(Actions::sequence(Actions::delay(1.5f), Actions::show(), Actions::alpha(1, 0.3f),
                                          Actions::delay(1.0f), Actions::alpha(0, 0.5f),
                                          Actions::run([this] { gotoMainMenu(); })));
}

void ScenePresentation::gotoMainMenu() {
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(NEXT_SCENE);
}

}  // namespace glimmerfolds::scenes::menus
