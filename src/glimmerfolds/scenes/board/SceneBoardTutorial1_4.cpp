/*
 * Stages the reset button's lesson as timed actions on three actors: the button, its caption and
 * the blinking arrow. startLevel works out where button and caption rest, then gotoStep1 queues
 * the rise and shows the message, and messageClosed brings both back to those places and opens the
 * board.
 */
#include "glimmerfolds/scenes/board/SceneBoardTutorial1_4.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/MessageBox.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"

namespace glimmerfolds::scenes::board {

using A = gdx::Actions;

namespace {
constexpr float RISE = 400;           // how far the button rises
constexpr float ARROW_BELOW = 290;    // the arrow's foot above the button's rest place
}  // namespace

void SceneBoardTutorial1_4::startLevel() {
    lblBtnResetCaption = getActor<KORVEL2::actors::widgets::QEVLabel>("lblBtnResetCaption");
    if (!btnResetLevel || !lblBtnResetCaption || !flechaTut) return;
    // Read once only: a later start may find the button still raised, and its place then would be
    // taken for the rest place.
    if (!restPlaceKnown) {
        // The bottom row of the actor list, as the board's buttons were laid out.
        resetX = btnResetLevel->getX();
        resetY = btnResetLevel->getY();
        restPlaceKnown = true;
    }
    // Centres the caption on the button: with a button 200 wide and a caption of 120, it starts 40
    // to the right of resetX.
    labelResetX = resetX + (btnResetLevel->getWidth() - lblBtnResetCaption->getPrefWidth()) * 0.5f;
    labelResetY = resetY + 6;
    gotoStep1();
}

void SceneBoardTutorial1_4::gotoStep1() {
    if (!scripted() || !btnResetLevel || !lblBtnResetCaption || !flechaTut) return;
    flechaTut->clearActions();
    // The arrow waits 4.5 s, which is the button's delay of 3.5 s plus its rise of 1 s, so it
    // appears once the button has arrived. Its foot is then 110 below the raised button (400 -
    // 290).
    flechaTut->addAction(A::sequence(
        A::delay(4.5f), A::alpha(1),
        A::moveTo(resetX + (btnResetLevel->getWidth() - flechaTut->getWidth()) * 0.5f, resetY + ARROW_BELOW), A::show(),
        A::forever(A::sequence(A::alpha(0, 0.3f), A::alpha(1, 0.3f)))));
    flechaTut->setScale(1);
    flechaTut->toFront();
    btnResetLevel->setPosition(resetX, resetY);
    btnResetLevel->setTouchable(gdx::Touchable::disabled);
    btnResetLevel->clearActions();
    btnResetLevel->toFront();
    btnResetLevel->addAction(A::sequence(A::delay(3.5f), A::moveBy(0, RISE, 1.0f)));
    lblBtnResetCaption->setPosition(labelResetX, labelResetY);
    lblBtnResetCaption->clearActions();
    // Brought to the front after the button, or the button would cover it.
    lblBtnResetCaption->toFront();
    lblBtnResetCaption->addAction(A::sequence(A::delay(3.5f), A::moveBy(0, RISE, 1.0f)));
    disableUIButtons();
    if (messageBox) messageBox->show(script->messageDelay, extra::MessageBase::get(script->textId), callbackAfterMessage);
}

void SceneBoardTutorial1_4::messageClosed() {
    if (!scripted()) return;
    if (btnResetLevel) {
        // Drops a rise still waiting or running: with OK pressed after 2 s, the button would
        // otherwise go up later, with nothing to bring it back.
        btnResetLevel->clearActions();
        btnResetLevel->addAction(
            A::sequence(A::moveTo(resetX, resetY, 0.3f), A::touchable(gdx::Touchable::enabled)));
    }
    if (lblBtnResetCaption) {
        lblBtnResetCaption->clearActions();
        lblBtnResetCaption->addAction(A::moveTo(labelResetX, labelResetY, 0.3f));
    }
    hideArrowTutorial();
    // Asks the view directly, as the scene's own enableBoardTouch doesn't open the board for a
    // script.
    if (boardView) boardView->enableTouch();
    enableUIButtons();
}

}  // namespace glimmerfolds::scenes::board
