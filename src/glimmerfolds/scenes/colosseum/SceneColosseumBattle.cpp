/*
 * Fits the general battle scene to a rival handed over by the colosseum. The board's size comes
 * from that rival, and battle and rival must be set by setBattleRival before setupBoardDynamics
 * connects them to the board. Two numbers run side by side: battleIndex, counted from 1, serves
 * captions and the profile, while levelIndex completes the scene's name. After a victory,
 * saveLevelProgress has to count it before gotoNextBoard returns control to the ladder, which
 * chooses the next battle from that count.
 */
#include "glimmerfolds/scenes/colosseum/SceneColosseumBattle.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/Combination.hpp"
#include "glimmerfolds/boards/ScaleSet.hpp"
#include "glimmerfolds/boards/Shape.hpp"
#include "glimmerfolds/boards/Target.hpp"
#include "glimmerfolds/boards/battles/BattleColosseum.hpp"
#include "glimmerfolds/boards/battles/RivalSimple.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/builder/PlayChainConfiguration.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsBattleColosseum.hpp"
#include "glimmerfolds/boards/services/ICapturedChainHL.hpp"
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/CompletionRewards.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes::colosseum {

using boards::battles::BattleColosseum;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVImageButton;
using KORVEL2::actors::widgets::QEVLabel;

SceneColosseumBattle::SceneColosseumBattle(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneBoardBattle(name, app) {}

SceneColosseumBattle::SceneColosseumBattle(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                           const std::string& folder)
    : SceneBoardBattle(name, app, folder) {}

SceneColosseumBattle::~SceneColosseumBattle() = default;

std::string SceneColosseumBattle::caption(int battleNumber) {
    return gdx::format("%s %d", extra::MessageBase::get(BATTLE_TEXT), battleNumber);
}

// ---- the board ------------------------------------------------------------------------------

std::shared_ptr<boards::builder::BoardConfiguration> SceneColosseumBattle::createDefaultConfiguration() {
    // Only the shape depends on the rival; the other settings are the same for each colosseum
    // battle. NONE() stands in when no rival was handed over, so the size getters have an object
    // to work on.
    const BattleColosseum& rivalBattle = hasBattle() ? *battleColosseum : BattleColosseum::NONE();
    auto c = std::make_shared<boards::builder::BoardConfiguration>();
    c->shape = std::make_shared<boards::Shape>(rivalBattle.getRows(), rivalBattle.getCols());
    c->playChainConfiguration = &boards::builder::PlayChainConfiguration::PLAYCHAIN_3_FROM_4();
    c->target = std::make_shared<boards::Target>();
    c->combination = std::make_shared<boards::Combination>(boards::Combination::_3().length);
    c->restriction = std::make_shared<boards::ScaleSet>();
    c->initialScaleSet = std::make_shared<boards::ScaleSet>();
    return c;
}

void SceneColosseumBattle::readBoard() {
    // Only the colosseum hands a rival over: without one there is no battle to read.
    if (!hasBattle()) {
        leave("no colosseum rival was handed over (open it from the colosseum)");
        return;
    }
    // Stops before anything is built: a single zero or negative value among rows, columns and
    // energy is enough to leave, so a 7 x 0 board is refused as well.
    if (battleColosseum->getRows() <= 0 || battleColosseum->getCols() <= 0 || battleColosseum->getMaxRivalEnergy() <= 0) {
        leave("its rival " + battleColosseum->name() + " has no board or no energy");
        return;
    }
    std::shared_ptr<boards::builder::BoardConfiguration> configuration = createDefaultConfiguration();
    rows = configuration->shape->rows;
    cols = configuration->shape->cols;
    curLevel = levelIndex;
    curSubLevel = 1;
    gdx::Log::info(SceneBoardBattle::TAG, "readBoard/rows x cols:" + std::to_string(rows) + " x " + std::to_string(cols));
    buildBoard(*configuration);
}

// The number passed in is ignored, as the rival comes from the hand-over. battle is set in both
// branches and so never ends up null here; without a hand-over it points to NONE().
void SceneColosseumBattle::setBattleRival(int) {
    if (!hasBattle()) {
        gdx::Log::error(TAG, "setBattleRival: no colosseum rival was handed over");
        battle = &BattleColosseum::NONE();
    } else {
        battle = battleColosseum;
    }
    rival = getRival();
}

// Needs board, boardView, vm and rival in place, and rival is used without a null check. The rival
// gets its board before the dynamics are created from both. The dynamics object is then passed to
// the base and also kept under its battle type, through which the potion, hit and stall callbacks
// are attached.
void SceneColosseumBattle::setupBoardDynamics() {
    rival->setBoard(board);
    rival->callbackHitReceived = hitReceivedCallback;
    boardDynamicsBattle = std::make_shared<boards::dynamics::BoardDynamicsBattleColosseum>(board, boardView, vm, rival);
    setBoardDynamics(boardDynamicsBattle);
    boardDynamicsBattle->setRivalPotionUsedCallback(rivalPotionUsedCallback);
    boardDynamicsBattle->setRivalHitCallback(rivalHitCallback);
    // The captured-chain view is optional here: if it is null or does not implement the interface,
    // the cast gives null and the two fly callbacks are left out.
    if (auto* captured = dynamic_cast<boards::services::ICapturedChainHL*>(capturedChainHLView.get())) {
        captured->setFlyDoneCallback(flyDoneCallback);
        captured->setFlyAllDoneCallback(flyAllDoneCallback);
    }
    boardDynamicsBattle->setBoardStalledCallback(boardStalledCallback);
}

// ---- the frame ------------------------------------------------------------------------------

void SceneColosseumBattle::setupButtons() {
    // No level selection in the colosseum: the power information takes its place.
    btnExitLevel->setVisible(true);
    registerListener(*btnExitLevel, btnExitLevelListener);
    btnResetLevel->setVisible(true);
    registerListener(*btnResetLevel, btnResetLevelListener);
    btnGotoLevelSelection->setVisible(false);
    // Must happen before the captions are placed below, because each caption takes its x from its
    // button's current position.
    btnMagilog->setX(btnGotoLevelSelection->getX());
    btnMagilog->setVisible(true);
    registerListener(*btnMagilog, btnMagilogListener);
    const std::pair<const char*, std::shared_ptr<QEVImageButton>> captions[] = {
        {"lblBtnResetCaption", btnResetLevel},
        {"lblBtnMagilogCaption", btnMagilog},
    };
    for (const auto& [name, button] : captions) {
        auto label = getActor<QEVLabel>(name);
        if (!label) continue;
        label->setAlignment(gdx::Align::left, gdx::Align::left);
        label->setSize(label->getPrefWidth(), label->getPrefHeight());
        // Centres the caption on its button: at x = 100, with a button 80 wide and a caption 50
        // wide, it starts at 100 + (80 - 50) * 0.5 = 115. The label was just shrunk to its
        // preferred size, so centring the box centres the text. It lies on top of the button,
        // which is why its touch is disabled: clicks go through to the button.
        label->setPosition(button->getX() + (button->getWidth() - label->getPrefWidth()) * 0.5f, button->getY() + 6);
        label->setTouchable(gdx::Touchable::disabled);
        label->setVisible(true);
        label->toFront();
    }
    if (auto levels = getActor<QEVLabel>("lblBtnLevelsCaption")) levels->setVisible(false);
}

// Ignores the level and sublevel passed in and shows the ladder number instead, as updateLevelID
// does for the top bar.
void SceneColosseumBattle::setLevelIDText(int, int) {
    if (lblLevelID) lblLevelID->setText(caption(battleIndex));
}

void SceneColosseumBattle::updateLevelID() {
    if (lblLevelIDTopBar) lblLevelIDTopBar->setText(caption(battleIndex));
}

void SceneColosseumBattle::setSavedWhere() {
    if (User* user = activeUser())
        user->setSavedWhere(COLOSSEUM);
    else
        gdx::Log::error(TAG, "setSavedWhere: no profile is active");
}

// ---- the exits ------------------------------------------------------------------------------

void SceneColosseumBattle::exitBoard() { getScenes()->gotoScene(COLOSSEUM); }

// Restarts by opening the scene again by name, which takes levelIndex. Using battleIndex would be
// wrong, since a rival's scene number need not match its ladder number.
void SceneColosseumBattle::resetBoard() { getScenes()->gotoScene(SCENE_NAME + std::to_string(levelIndex)); }

// ---- the victory ----------------------------------------------------------------------------

void SceneColosseumBattle::saveCompletionRewards(boards::views::CompletionRewards& result) { result.saveColosseum(); }

void SceneColosseumBattle::saveLevelProgress() {
    User* user = activeUser();
    if (!user) {
        gdx::Log::error(TAG, "saveLevelProgress: no profile is active; the victory is not counted");
        return;
    }
    // Turns the ladder number into the profile's position, which starts at 0: battle 18 is counted
    // at place 17.
    const int place = battleIndex - 1;
    if (user->hasLockedBoss(place)) {
        // The colosseum only starts battles of unlocked rivals; a profile changed meanwhile keeps
        // the rival locked and the victory uncounted.
        gdx::Log::error(TAG, "saveLevelProgress: rival " + std::to_string(battleIndex) + " is locked in the profile");
    } else {
        // The step from 0 to 1 is the one that matters to the ladder: the rival turns from ready
        // to done and the one after it becomes playable. Later victories just raise the count.
        user->setBossDefeatCount(place, user->getBossDefeatCount(place) + 1);
    }
    if (gameHub && gameHub->users) gameHub->users->saveAll();
}

// The battle is recognised by address, so battle has to point at the shared BattleColosseum entry
// itself; a copy with equal values would not match.
void SceneColosseumBattle::verifyIfColosseumUnlock() {
    // Only Dërek's defeat unlocks anyone: the Dark Mentor, the last rival of the ladder.
    if (battle != &BattleColosseum::Elf()) return;
    User* user = activeUser();
    if (!user) {
        gdx::Log::error(TAG, "verifyIfColosseumUnlock: no profile is active");
        return;
    }
    // Makes the award a one-time event: the lock is cleared below, so winning this battle again
    // finds it open and adds nothing.
    if (!user->hasLockedBoss(DARK_MENTOR_PLACE)) return;
    user->setLockedBoss(DARK_MENTOR_PLACE, false);
    addAfterVictoryAward(colosseumUnlockCallback);
}

// Returns a copy made for the unlock window, leaving the folder's own image where it is. The
// result is null when the window or the image is missing, so the caller has to allow for that.
std::shared_ptr<gdx::Actor> SceneColosseumBattle::getColosseumUnlockImage() {
    if (!winColosseumUnlock) {
        gdx::Log::error(TAG, "getColosseumUnlockImage: no unlock window");
        return nullptr;
    }
    const std::string& avatar = BattleColosseum::DarkMentor().getBigAvatar();
    auto source = getActor<QEVImage>(avatar);
    if (!source) {
        gdx::Log::error(TAG, "getColosseumUnlockImage: the folder has no image " + avatar);
        return nullptr;
    }
    return source->cloneWidget(*winColosseumUnlock);
}

std::string SceneColosseumBattle::getColosseumUnlockName() const {
    return extra::MessageBase::get(BattleColosseum::DarkMentor().getNameIndex());
}

void SceneColosseumBattle::gotoNextBoard() {
    // When the callback has run, the ladder scene has already decided where to go, so this must
    // return at once; another gotoScene here would compete with that choice.
    if (runNextBattleCallback()) return;
    // The colosseum that chose this rival is gone (or never chose it): back to the ladder rather
    // than staying on the closed summary.
    gdx::Log::info(TAG, std::string("No colosseum to follow the victory: opening ") + COLOSSEUM);
    getScenes()->gotoScene(COLOSSEUM);
}

}  // namespace glimmerfolds::scenes::colosseum
