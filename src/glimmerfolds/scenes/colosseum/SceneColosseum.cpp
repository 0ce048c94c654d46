/*
 * Builds the ladder screen, lets the player choose a rival and drives the chain of battles that
 * follows. init finds the actors and creates the sorted characters; show then resets the choice
 * and refreshes each tile from the profile. A click leads through selectCharacter and fight to
 * gotoSceneBattleColosseum, which hands the rival over and changes scene. The choice in
 * lastSelectedCharacter outlives that change, because afterVictory, called back by the battle,
 * works out the next step from it.
 */
#include "glimmerfolds/scenes/colosseum/SceneColosseum.hpp"

#include <algorithm>
#include <any>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/utils/Align.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/battles/BattleColosseum.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumBattleHandOver.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumButtonDescription.hpp"
#include "glimmerfolds/scenes/colosseum/ColosseumCharacter.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"

namespace glimmerfolds::scenes::colosseum {

using boards::battles::BattleColosseum;
using extra::MessageBase;
using extra::SceneContent;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVTextButton;

SceneColosseum::SceneColosseum(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneColosseum(name, app, name) {}

SceneColosseum::SceneColosseum(const std::string& name, tarvox::app::QEVApplicationListener& app,
                               const std::string& folder)
    : SceneSuper(name, app, folder) {
    characters.reserve(ColosseumButtonDescription::SIZE);
    selectCharacterListener = gdx::ClickListener::onClicked([this](gdx::InputEvent& event, float, float) {
        gdx::Actor* button = event.getListenerActor();
        // The cast yields null unless the user object holds exactly a ColosseumCharacter*, the
        // type its constructor stores, so a button with no such object is ignored.
        auto* character = button ? std::any_cast<ColosseumCharacter*>(&button->getUserObject()) : nullptr;
        if (character && *character) selectCharacter(*character);
    });
    fightListener = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { fight(); });
    mainMenuListener = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { gotoMainMenu(); });
    quitGameListener = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { gotoQuitScene(); });
    nextColosseumBattle = tarvox::extra::SimpleCallback::of([this] { afterVictory(); });
}

SceneColosseum::~SceneColosseum() = default;

void SceneColosseum::init() {
    // Cleared first, so that any early return below leaves the scene marked as not built: show
    // then stops after the base's steps, and afterVictory does not touch the characters.
    built = false;
    characters.clear();
    lastSelectedCharacter = nullptr;

    SceneContent content(*this);
    btnMainMenu = content.require<QEVTextButton>("btnMainMenu");
    btnQuitGame = content.require<QEVTextButton>("btnQuitGame");
    imgSelUnknown = content.require<QEVImage>("selUnknown");
    imgVS = content.require<QEVImage>("vs");
    imgSelClaudine = content.require<QEVImage>("selClaudine");
    lblRivalDescription = content.require<QEVLabel>("lblRivalDescription");
    btnFight = content.require<gdx::Button>("btnFight");
    lblTopBarText = content.require<QEVLabel>("lblTopBarText");
    if (content.leaveIfIncomplete()) return;
    // Creating the characters looks up four more widgets for each rival in the same content, hence
    // the second check for missing ones.
    if (!createCharacter(content) || content.leaveIfIncomplete()) return;
    const User* user = SceneContent::activeUserOrLeave(*this);
    if (!user) return;

    registerListener(*btnMainMenu, mainMenuListener);
    registerListener(*btnQuitGame, quitGameListener);
    for (const auto& character : characters) character->update(*user);

    lblRivalDescription->setWidth(DESCRIPTION_WIDTH);
    lblRivalDescription->setAlignment(gdx::Align::topLeft, gdx::Align::left);
    lblRivalDescription->setWrap(true);
    if (lblRivalDescription->getStyle().font) lblRivalDescription->getStyle().font->setMarkupEnabled(true);
    lblRivalDescription->setFontColor(gdx::Color::WHITE);
    lblRivalDescription->setText(MessageBase::get(CHOOSE_TEXT));

    btnFight->setVisible(false);
    registerListener(*btnFight, fightListener);

    lblTopBarText->autosize();
    // Centres the text on x = 960: a preferred width of 400 puts its left edge at 760.
    lblTopBarText->setPosition(960 - lblTopBarText->getPrefWidth() / 2, TOP_BAR_Y);
    built = true;
}

bool SceneColosseum::createCharacter(SceneContent& content) {
    gdx::Group* root = getDefaultRoot();
    if (!root) return false;
    imgSelUnknown->setVisible(false);
    for (const ColosseumButtonDescription* row : ColosseumButtonDescription::values()) {
        const std::string silhouette = "incognito_" + row->name();
        std::shared_ptr<QEVImage> incognito = content.optional<QEVImage>(silhouette);
        if (!incognito) {
            // A rival without a silhouette of its own shows the unknown one.
            incognito = std::dynamic_pointer_cast<QEVImage>(imgSelUnknown->cloneWidget(*root));
            if (incognito) incognito->setName(silhouette);
        }
        characters.push_back(
            std::make_unique<ColosseumCharacter>(incognito, *row, *this, content, selectCharacterListener));
    }
    // The rows come in declaration order, while the grid and gotoNextBattle need ladder order.
    // Sorting moves the owning pointers and not the characters, so the addresses stored in the
    // buttons stay valid.
    std::sort(characters.begin(), characters.end(),
              [](const auto& a, const auto& b) { return a->compareTo(*b) < 0; });

    // The ninth tile lands on 285 + 8 * 150 = 1485, which is not beyond GRID_X_MAX and stays in
    // the row. The next x, 1635, is, so the tenth tile starts again at 285 with y lowered from 350
    // to 200.
    float x = GRID_X, y = GRID_Y;
    for (const auto& character : characters) {
        character->setPosition(x, y);
        x += GRID_STEP;
        if (x > GRID_X_MAX) {
            x = GRID_X;
            y -= GRID_STEP;
        }
    }
    // Guarantees that a character's place in the vector equals its ladder index, which
    // gotoNextBattle relies on. Both a gap and a duplicate fail: indices 0, 1, 3 and 0, 1, 1 are
    // each refused at i = 2.
    for (int i = 0; i < static_cast<int>(characters.size()); ++i) {
        if (characters[i]->index != i) {
            gdx::Log::error(TAG, "The ladder has no rival at position " + std::to_string(i));
            return false;
        }
    }
    return true;
}

void SceneColosseum::show() {
    SceneSuper::show();
    if (!built) return;
    unselectCharacter();
    updateCharacters();
    if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->stopAll();
    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->play(MUSIC);
}

void SceneColosseum::updateCharacters() {
    const User* user = SceneContent::activeUserOrLeave(*this);
    if (!user) return;
    for (const auto& character : characters) character->update(*user);
}

void SceneColosseum::unselectCharacter() {
    if (lastSelectedCharacter) lastSelectedCharacter->selected->setVisible(false);
    lastSelectedCharacter = nullptr;
    if (lblRivalDescription) lblRivalDescription->setText(MessageBase::get(CHOOSE_TEXT));
    if (btnFight) btnFight->setVisible(false);
}

void SceneColosseum::selectCharacter(ColosseumCharacter* character) {
    // Drops the earlier choice first, so that its portrait does not stay visible under the new
    // one.
    unselectCharacter();
    if (!character) return;
    lastSelectedCharacter = character;
    // createCharacter put the portrait on the rival's grid tile with the other widgets, so it has
    // to be moved here: 200 to the right of the VS image and level with imgSelClaudine.
    character->selected->setPosition(imgVS->getX() + 200, imgSelClaudine->getY());
    character->selected->setVisible(true);
    lblRivalDescription->setText(MessageBase::get(character->messageIndex));
    btnFight->setVisible(true);
}

void SceneColosseum::fight() {
    if (!lastSelectedCharacter) {
        gdx::Log::error(TAG, "Fight without a chosen rival: nothing to start");
        return;
    }
    gdx::Log::info(TAG, "Fight!");
    btnFight->setVisible(false);
    // Only the portrait is hidden; lastSelectedCharacter stays set, since the battle start below
    // and afterVictory both need it. Calling unselectCharacter here would lose the rival.
    lastSelectedCharacter->selected->setVisible(false);
    lblRivalDescription->setText("");
    gotoSceneBattleColosseum();
}

void SceneColosseum::gotoSceneBattleColosseum() {
    ColosseumCharacter* rival = lastSelectedCharacter;
    if (!rival) {
        gdx::Log::error(TAG, "No rival chosen: no battle to start");
        return;
    }
    // Battles are numbered from 1 and ladder positions from 0: position 4 is battle 5. The scene
    // number is a separate value from the row and may not be derived from n.
    const int n = rival->index + 1;
    if (n < 1 || n > ColosseumButtonDescription::SIZE) {
        gdx::Log::error(TAG, "Ladder number " + std::to_string(n) + " is outside 1.." +
                                 std::to_string(ColosseumButtonDescription::SIZE) + ": no battle to start");
        return;
    }
    User* user = SceneContent::activeUserOrLeave(*this);
    if (!user) return;
    user->setColosseumCount(n);
    gdx::Log::info(TAG, "Battle VS " + rival->row.selected);
    // The hand-over has to come before the scene change, as the battle scene refuses to build a
    // board without a rival. The profile is checked earlier still, so nothing is handed over when
    // none is active.
    ColosseumBattleHandOver::prepareBattle(BattleColosseum::get(n), n, rival->sceneIndex, nextColosseumBattle);
    gotoScene(BATTLE_SCENE + std::to_string(rival->sceneIndex));
}

bool SceneColosseum::canGoToNextBoard() const {
    const User* user = SceneContent::activeUser(const_cast<SceneColosseum&>(*this));
    return user && lastSelectedCharacter && ColosseumLadder::canGoToNext(*user, lastSelectedCharacter->index);
}

bool SceneColosseum::allBattlesComplete() const {
    const User* user = SceneContent::activeUser(const_cast<SceneColosseum&>(*this));
    return user && ColosseumLadder::allBattlesComplete(*user);
}

// Call it only after canGoToNextBoard() has returned true: that rules out a missing choice and an
// index past the last rival. The choice moves on with the battle, so a further victory continues
// from the new rival.
void SceneColosseum::gotoNextBattle() {
    lastSelectedCharacter = characters[lastSelectedCharacter->index + 1].get();
    gotoSceneBattleColosseum();
}

// Expects the victory to be counted in the profile already, because the next rival becomes
// playable through the defeat count of this one. After position 4 it tries position 5; after
// position 17 there is no position 18, so the last rival's count leads to the ending. If the next
// rival is locked in the profile, the ladder normally opens instead.
void SceneColosseum::afterVictory() {
    if (!built || !lastSelectedCharacter) {
        gdx::Log::error(TAG, "A battle was won but no rival was chosen here: back to the ladder");
        gotoScene(TAG);
        return;
    }
    if (canGoToNextBoard())
        gotoNextBattle();
    else if (allBattlesComplete())
        gotoColosseumEnding();
    else
        gotoScene(TAG);
}

void SceneColosseum::gotoColosseumEnding() { gotoScene(ENDING_SCENE); }

void SceneColosseum::gotoMainMenu() {
    unselectCharacter();
    gotoScene(BACK_SCENE);
}

void SceneColosseum::gotoQuitScene() {
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->callQuitScene();
}

void SceneColosseum::gotoScene(const std::string& name) {
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(name);
}

}  // namespace glimmerfolds::scenes::colosseum
