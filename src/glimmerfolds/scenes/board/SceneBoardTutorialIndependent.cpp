/*
 * Runs a tutorial board outside the campaign, using the tutorial's number where a campaign board
 * has its level and sublevel. The number comes from the scene's place in sceneNames, and the
 * titles and the moves to the next or previous tutorial are worked out from it. readBoard loads
 * the level file named by the script row and hands it to buildBoard, while setupBoardDynamics
 * gives the controller the callbacks that turn presses into hints. The hints share one small
 * message window, which is hidden again on a correct press and at victory.
 */
#include "glimmerfolds/scenes/board/SceneBoardTutorialIndependent.hpp"

#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/Log.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsTutorialIndependent.hpp"
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/CompletionRewards.hpp"
#include "glimmerfolds/boards/views/MessageBoxSmall.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"

namespace glimmerfolds::scenes::board {

SceneBoardTutorialIndependent::SceneBoardTutorialIndependent(const std::string& name,
                                                             tarvox::app::QEVApplicationListener& app)
    : SceneBoardTutorialIndependent(name, app, name) {}

// The number is taken from the scene's name, not from the folder, so a scene may read its files
// from another folder and keep its place in the order. Both callbacks are made once here and
// capture this; they take effect only when setupBoardDynamics hands them to a guided board's
// controller.
SceneBoardTutorialIndependent::SceneBoardTutorialIndependent(const std::string& name,
                                                             tarvox::app::QEVApplicationListener& app,
                                                             const std::string& folder)
    : SceneBoardTutorial(name, app, folder), number(tutorialNumber(name)) {
    incorrectHexagonClickedCallback = tarvox::extra::VoidCallback::of([this] {
        gdx::Log::info(TAG, "Incorrect hexagon clicked");
        hint(TEXT_CLICK_NUMBERED_CELLS, 1050, 190, 8);
    });
    correctHexagonClickedCallback = tarvox::extra::VoidCallback::of([this] {
        gdx::Log::info(TAG, "Correct hexagon clicked");
        hideMessageBoxSmall();
    });
    // No campaign level applies, so -1 stands there and the tutorial's number serves as the
    // sublevel that updateLevelID shows.
    curLevel = -1;
    curSubLevel = number;
}

const std::vector<std::string>& SceneBoardTutorialIndependent::sceneNames() {
    static const std::vector<std::string> names = {"SceneBoardTutorial1_1", "SceneBoardTutorial1_2",
                                                   "SceneBoardTutorial1_3"};
    return names;
}

int SceneBoardTutorialIndependent::tutorialNumber(const std::string& scene) {
    const auto& names = sceneNames();
    // The place in the list counted from 1: "SceneBoardTutorial1_2" is at index 1 and gives 2.
    // Adding a name to the list therefore also extends the range openTutorial accepts.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == scene) return static_cast<int>(i) + 1;
    return 0;
}

std::string SceneBoardTutorialIndependent::tutorialText(int n) {
    return gdx::format("%s %d", extra::MessageBase::get(TEXT_TUTORIAL), n);
}

void SceneBoardTutorialIndependent::readBoard() {
    gdx::Log::info(TAG_INDEPENDENT, "readBoard/rows:" + std::to_string(rows));
    gdx::Log::info(TAG_INDEPENDENT, "readBoard/boardDir:" + boardDir);
    gdx::Log::info(TAG_INDEPENDENT, "readBoard/boardDir.path:" + gdx::Files::internal(boardDir).path());
    curLevel = -1;
    curSubLevel = number;
    // Without a script row there is no level file to name, so the scene leaves before anything is
    // built.
    if (!script) {
        leave("it is no stand-alone tutorial");
        return;
    }
    const std::shared_ptr<boards::builder::BoardConfiguration> configuration =
        readLevelFile(boardDir + "/" + script->levelFile);
    // Nothing is built from a file that couldn't be read, and rows and cols keep their former
    // values.
    if (!configuration) return;
    buildBoard(*configuration);
    if (configuration->shape) {
        rows = configuration->shape->rows;
        cols = configuration->shape->cols;
    }
}

void SceneBoardTutorialIndependent::buildBoard(const boards::builder::BoardConfiguration& configuration) {
    SceneBoardTutorial::buildBoard(configuration);
    // The base may end without a built board; the actors are then left alone.
    if (!built) return;
    // No map and no powers outside the campaign.
    for (const char* name : {"btnLevelSelection", "btnMagilog", "lblBtnMagilogCaption", "lblBtnLevelsCaption"})
        if (auto actor = getActor(name)) actor->setVisible(false);
}

void SceneBoardTutorialIndependent::setupBoardDynamics() {
    // The controller gets this scene as a handle, through which it can ask for the special cells
    // and move the script on.
    auto dynamics =
        std::make_shared<boards::dynamics::BoardDynamicsTutorialIndependent>(board, boardView, vm, tutorialHandle());
    setBoardDynamics(dynamics);
    if (script && script->guided) {
        dynamics->setAllowPlayCancel(false);
        dynamics->setIncorrectHexagonClickedCallback(incorrectHexagonClickedCallback);
        dynamics->setCorrectHexagonClickedCallback(correctHexagonClickedCallback);
    }
}

// The level is ignored: only the sublevel, here the tutorial's number, goes into the title.
void SceneBoardTutorialIndependent::setLevelIDText(int, int sublevel) {
    if (lblLevelID) lblLevelID->setText(tutorialText(sublevel));
}

void SceneBoardTutorialIndependent::updateLevelID() {
    if (lblLevelIDTopBar) lblLevelIDTopBar->setText(tutorialText(curSubLevel));
}

void SceneBoardTutorialIndependent::setSavedWhere() {
    if (User* user = activeUser()) user->setSavedWhere("SceneModeSelect");
}

void SceneBoardTutorialIndependent::saveCompletionRewards(boards::views::CompletionRewards& result) {
    result.savePractice();
}

void SceneBoardTutorialIndependent::showWellDoneVictory() {
    // Hidden first, so a hint still open doesn't stay up during the victory.
    hideMessageBoxSmall();
    SceneBoardTutorial::showWellDoneVictory();
}

void SceneBoardTutorialIndependent::forceVictory() {
    hideMessageBoxSmall();
    showWellDoneVictory();
}

void SceneBoardTutorialIndependent::openTutorial(int n) {
    // A number outside the list does nothing, which also keeps the index n - 1 within bounds.
    if (n >= 1 && n <= static_cast<int>(sceneNames().size()))
        getScenes()->gotoScene(sceneNames()[static_cast<std::size_t>(n - 1)]);
}

void SceneBoardTutorialIndependent::gotoNextBoard() { nextSubLevel(); }

// Opens the scene again under its own name, so the tutorial starts over as a scene change, not as
// a rebuild in place.
void SceneBoardTutorialIndependent::resetBoard() { getScenes()->gotoScene(sceneName); }

void SceneBoardTutorialIndependent::nextSubLevel() {
    // The last tutorial has no successor here: with three names, number 3 does nothing and number
    // 2 opens the third.
    if (number < static_cast<int>(sceneNames().size())) openTutorial(number + 1);
}

void SceneBoardTutorialIndependent::previousSubLevel() {
    if (number > 1) openTutorial(number - 1);
}

void SceneBoardTutorialIndependent::stopAllSounds() {
    // The second and third start while the sounds of the one before still ring out.
    if (!script || !script->keepsSounds) SceneBoardTutorial::stopAllSounds();
}

void SceneBoardTutorialIndependent::playChainClickTried() {
    if (script && script->guided) hint(TEXT_CLICK_THE_BOARD, 1050, 800, 8);
}

void SceneBoardTutorialIndependent::hint(int textId, float x, float y, float autoCloseDelay) {
    if (!messageBoxSmall) return;
    const std::string text = extra::MessageBase::get(textId);
    // Repeated wrong presses leave an open window as it is. Only the text is compared, so the same
    // text asked for at another place doesn't move the window; a different text replaces the one
    // shown.
    if (messageBoxSmall->isVisible() && messageBoxSmall->showingText(text)) return;
    messageBoxSmall->showNonModal(text, x, y, autoCloseDelay);
}

}  // namespace glimmerfolds::scenes::board
