/*
 * Keeps one stage per screen, drops its input focus when the screen is hidden or paused, and
 * adapts its viewport to the window.
 */
#include "tarvox/app/scenes/QEVStageScreen.hpp"

#include "gdx/Gdx.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/utils/viewport/FitViewport.hpp"

namespace tarvox::app::scenes {

QEVStageScreen::QEVStageScreen(QEVApplicationListener& app) : QEVScreen(app) {
    auto viewport = std::make_shared<gdx::FitViewport>(static_cast<float>(gdx::Gdx::graphics().getWidth()),
                                                       static_cast<float>(gdx::Gdx::graphics().getHeight()));
    stage = std::make_unique<gdx::Stage>(viewport, std::make_unique<gdx::SpriteBatch>());
}

QEVStageScreen::~QEVStageScreen() = default;

void QEVStageScreen::dispose() {
    if (stage) stage->dispose();
}

void QEVStageScreen::dropFocus() {
    stage->unfocusAll();
    // A made-up pointer move to the window's corner lets the stage notice that the pointer has
    // left the actor it was over.
    stage->mouseMoved(0, 0);
}

void QEVStageScreen::hide() { dropFocus(); }
void QEVStageScreen::pause() { dropFocus(); }

void QEVStageScreen::resize(int width, int height) { stage->getViewport().update(width, height, false); }

// The 1024 is fixed and does not follow the viewport: an actor 200 wide gets x = (1024 - 200) / 2
// = 412, and one wider than 1024 gets a negative x.
float QEVStageScreen::stageCenterX(const gdx::Actor& actor) const { return (1024 - actor.getWidth()) / 2; }
float QEVStageScreen::stageCenterY(const gdx::Actor& actor) const { return (768 - actor.getHeight()) / 2; }

}  // namespace tarvox::app::scenes
