/*
 * Holds a battle back behind an explanation: gotoStep1 closes a touch gate and gives the message
 * box a callback, which opens the gate, returns the buttons and starts the battle.
 */
#include "glimmerfolds/scenes/board/SceneBoardBattleTutorial.hpp"

#include "glimmerfolds/boards/views/MessageBox.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"

namespace glimmerfolds::scenes::board {

SceneBoardBattleTutorial::SceneBoardBattleTutorial(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                                   const std::string& folder, int text)
    : SceneBoardBattle(name, app, folder), explanationText(text) {
    callbackAfterMessage = tarvox::extra::SimpleCallback::of([this] {
        // Opened first, so an enableBoardTouch call made during startBattle gets through.
        canEnableBoardTouch = true;
        enableUIButtons();
        startBattle();
    });
}

void SceneBoardBattleTutorial::enableBoardTouch() {
    // A call made while the gate is closed is dropped, not remembered.
    if (canEnableBoardTouch) SceneBoardBattle::enableBoardTouch();
}

void SceneBoardBattleTutorial::gotoStep1() {
    canEnableBoardTouch = false;
    disableUIButtons();
    if (messageBox) messageBox->show(EXPLANATION_DELAY, extra::MessageBase::get(explanationText), callbackAfterMessage);
}

}  // namespace glimmerfolds::scenes::board
