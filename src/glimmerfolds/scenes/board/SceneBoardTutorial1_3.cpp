/*
 * Teaches taking a scale back by standing between the board view and the callback that normally
 * receives its cell presses. buildBoard resets the lesson and swaps the callbacks; from then on
 * intercept sees a press first and drops it, answers it with a hint or passes it on. Two fields
 * hold the stage: cancelHexagon, the cell of the first scale, and cancelMessageShown, set once the
 * lesson is over.
 */
#include "glimmerfolds/scenes/board/SceneBoardTutorial1_3.hpp"

#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/MessageBoxSmall.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes::board {

SceneBoardTutorial1_3::SceneBoardTutorial1_3(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneBoardTutorial1_3(name, app, name) {}

SceneBoardTutorial1_3::SceneBoardTutorial1_3(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                             const std::string& folder)
    : SceneBoardTutorialIndependent(name, app, folder),
      originalHexagonClickedCallback(tarvox::extra::TypedCallback<boards::Hexagon*>::NONE()),
      hexagonClickedCallback(tarvox::extra::TypedCallback<boards::Hexagon*>::of(
          [this](boards::Hexagon* const& cell) { intercept(cell); })) {}

void SceneBoardTutorial1_3::buildBoard(const boards::builder::BoardConfiguration& configuration) {
    SceneBoardTutorialIndependent::buildBoard(configuration);
    cancelMessageShown = false;
    cancelHexagon = nullptr;
    if (!built || !boardView) return;
    // Kept before it is replaced, since intercept runs it for the presses it lets through.
    originalHexagonClickedCallback = boardView->getHexagonClickedCallback();
    boardView->setHexagonClickedCallback(hexagonClickedCallback);
}

void SceneBoardTutorial1_3::intercept(boards::Hexagon* cell) {
    if (!cell || !board) return;
    if (!cancelMessageShown) {
        if (cancelHexagon && cell != cancelHexagon) {
            hint(TEXT_CANCEL_THE_SCALE, 1050, 190, 0);
            return;
        }
        // Before the first scale, a press on a cell that isn't free is dropped without a hint; let
        // through, it would become cancelHexagon below.
        if (!cancelHexagon && !board->isHexagonAvailable(cell)) return;
    }
    tarvox::extra::TypedCallback<boards::Hexagon*>::Ptr original = originalHexagonClickedCallback;
    original->run(cell);
    if (cancelMessageShown) return;
    // The stage moves on only after the original callback has run: pressing free cell A records A,
    // pressing B then only hints, and pressing A again ends the lesson.
    if (!cancelHexagon) {
        cancelHexagon = cell;
        hint(TEXT_CANCEL_THE_SCALE, 1050, 190, 0);
    } else if (cancelHexagon == cell) {
        // The player took that scale back: play is free from now on.
        cancelMessageShown = true;
        cancelHexagon = nullptr;
        // At the right edge, as the other hints (the window is 860 wide).
        if (messageBoxSmall) messageBoxSmall->showNonModal(extra::MessageBase::get(TEXT_WELL_DONE), 1050, 540, 9);
    }
}

void SceneBoardTutorial1_3::gotoNextBoard() {
    User* user = activeUser();
    if (!user) {
        leave("no profile is active to go on with");
        return;
    }
    if (user->isCidiTutorialSeen()) {
        getScenes()->gotoScene("SceneModeSelect");
        return;
    }
    // Recorded and saved before the cut-scene opens, so the next ending takes the branch above.
    user->setCidiTutorialSeen();
    gameHub->users->saveAll();
    getScenes()->gotoScene("SceneCidiTutorial");
}

}  // namespace glimmerfolds::scenes::board
