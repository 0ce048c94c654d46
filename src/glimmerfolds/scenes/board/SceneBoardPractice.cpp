/*
 * Plays generated boards one after another, each made from the active profile's practice count.
 * Opening the scene and asking for another board both end in buildGenerated, which makes a
 * configuration, keeps it and builds the board from it. Moving between sessions changes and saves
 * the count first, so the next board uses the new number. A restart reuses the kept configuration
 * instead of the generator.
 */
#include "glimmerfolds/scenes/board/SceneBoardPractice.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/Keys.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsPractice.hpp"
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/CompletionRewards.hpp"
#include "glimmerfolds/scenes/board/BoardDeveloperKeys.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes::board {

using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;

namespace {

// The practice board's developer keys (attached in developer builds only, in place of the board
// scene's), with the board scene's modifiers; never marks a key handled.
class PracticeDeveloperKeys final : public gdx::InputListener {
public:
    explicit PracticeDeveloperKeys(SceneBoardPractice& scene) : scene(scene), boardKeys(scene) {}
    bool keyDown(gdx::InputEvent&, int keycode) override {
        if (!boardKeys.modifiersHeld()) return false;
        using gdx::Keys;
        switch (keycode) {
            case Keys::LEFT: scene.gotoPreviousBoard(); break;
            case Keys::RIGHT: scene.gotoNextBoard(); break;
            case Keys::R: scene.gotoNewBoard(); break;
            case Keys::END: scene.forceVictory(); break;
            default: break;
        }
        return false;
    }

private:
    SceneBoardPractice& scene;
    BoardDeveloperKeys boardKeys;
};

}  // namespace

SceneBoardPractice::SceneBoardPractice(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneBoardPractice(name, app, name) {}

SceneBoardPractice::SceneBoardPractice(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                       const std::string& folder)
    : SceneBoard(name, app, folder) {
    // Assigned after the base constructor has run, so this listener replaces one the base may have
    // stored.
    controlListener = std::make_shared<PracticeDeveloperKeys>(*this);
}

std::string SceneBoardPractice::sessionText(int count) {
    return gdx::format("%s %d", extra::MessageBase::get(TEXT_SESSION), count);
}

int SceneBoardPractice::practiceCount() const {
    const User* user = activeUser();
    // With no active profile the count falls back to 1, so a board can still be generated and a
    // session number shown.
    return user ? user->getPracticeCount() : 1;
}

void SceneBoardPractice::readBoard() { buildGenerated(); }

void SceneBoardPractice::buildGenerated() {
    // The configuration is stored because resetBoard builds from it later; rows and cols come from
    // the same shape, so they match the board on show.
    activeConfiguration = generator.createDefaultConfiguration(practiceCount());
    buildBoard(*activeConfiguration);
    rows = activeConfiguration->shape->rows;
    cols = activeConfiguration->shape->cols;
}

void SceneBoardPractice::countSession(int step) {
    User* user = activeUser();
    if (!user) {
        leave("no profile is active to count its practice sessions");
        return;
    }
    // From 12, a step of +1 passes 13 to the profile and -1 passes 11. The save comes second so
    // that it writes the new number.
    user->setPracticeCount(user->getPracticeCount() + step);
    gameHub->users->saveAll();
}

void SceneBoardPractice::gotoNextBoard() {
    countSession(+1);
    // countSession calls leave when there is no profile; this check then keeps a new board from
    // being built in a scene that is closing.
    if (isLeaving()) return;
    buildGenerated();
}

void SceneBoardPractice::gotoPreviousBoard() {
    countSession(-1);
    if (isLeaving()) return;
    buildGenerated();
}

// The count is untouched, but the stored configuration is replaced, so a later restart repeats
// this newer board.
void SceneBoardPractice::gotoNewBoard() { buildGenerated(); }

void SceneBoardPractice::resetBoard() {
    if (!activeConfiguration) {
        buildGenerated();
        return;
    }
    buildBoard(*activeConfiguration);
}

void SceneBoardPractice::setSavedWhere() {
    if (User* user = activeUser()) user->setSavedWhere("SceneBoardPractice");
}

void SceneBoardPractice::setupBoardDynamics() {
    setBoardDynamics(std::make_shared<boards::dynamics::BoardDynamicsPractice>(board, boardView, vm));
}

void SceneBoardPractice::saveCompletionRewards(boards::views::CompletionRewards& result) { result.savePractice(); }

void SceneBoardPractice::setLevelIDText(int, int) {
    if (lblLevelID) lblLevelID->setText(sessionText(practiceCount()));
}

void SceneBoardPractice::updateLevelID() {
    if (lblLevelIDTopBar) lblLevelIDTopBar->setText(sessionText(practiceCount()));
}

// Nothing happens without the completion window, and a label it lacks is skipped.
void SceneBoardPractice::adjustTimeLabels(std::int64_t) {
    // No best times in practice.
    for (const char* name : {"lblBestTime", "lblWinCompletionBestTime"})
        if (auto* label = winCompletion ? winCompletion->findActor<gdx::Label>(name) : nullptr)
            label->setText(extra::MessageBase::get(TEXT_NO_TIME));
}

void SceneBoardPractice::setupDecorations() {
    for (const char* name : {"particles_bg_sakura1", "particles_bg_sakura2", "particles_bg_sakura3"})
        if (auto petals = getActor<QEVParticles>(name)) {
            petals->setActive(true);
            petals->setVisible(true);
        }
    // The zoom particles and the background must have been looked up before this runs. Sending the
    // background back last leaves it behind the particles.
    particlesBoardZoom->setActive(false);
    particlesBoardZoom->setLoop(false);
    particlesBoardZoom->toBack();
    imgBackground->toBack();
    imgBackground->setTouchable(gdx::Touchable::disabled);
    imgBackground->setVisible(true);
}

void SceneBoardPractice::forceVictory() {
    if (!completionRewards) return;
    // The rewards are computed and saving is switched off before the callback receives the object,
    // so a forced win arrives with both already settled.
    completionRewards->computePractice();
    completionRewards->setAllowSaving(false);
    completionCallback->run(std::shared_ptr<boards::services::ICompletionRewards>(completionRewards));
}

}  // namespace glimmerfolds::scenes::board
