/*
 * Offers the three game modes as cards and marks this scene as the place where the active profile
 * resumes. The constructor creates the listeners, and init() finds the actors, lays them out and
 * attaches those listeners. Hovering a card plays a sound and fills the shared description label,
 * and leaving it empties the label again; a click goes through a goto method to open(). The
 * adventure route also hands the profile's board to the router before the switch. reset() stores
 * the resume place and starts the music again without rebuilding the layout.
 */
#include "glimmerfolds/scenes/menus/SceneModeSelect.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/InputEvent.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes::menus {

namespace {

// Wraps a function without parameters as a click listener, dropping the event and the coordinates
// that the handlers here do not need.
std::shared_ptr<gdx::EventListener> onClick(std::function<void()> what) {
    return gdx::ClickListener::onClicked([what = std::move(what)](gdx::InputEvent&, float, float) { what(); });
}

// A card's pointer listener: entering runs `entered`, leaving for an actor outside the card runs
// `left`. Moving onto the card's caption (not touchable) or its own parts is no leaving.
class CardHover : public gdx::InputListener {
public:
    CardHover(std::function<void()> entered, std::function<void()> left)
        : entered(std::move(entered)), left(std::move(left)) {}
    void enter(gdx::InputEvent& event, float, float, int pointer, gdx::Actor* fromActor) override {
        // scene2d reports a hovering mouse as pointer -1 and touches or pressed buttons as 0 and
        // up. Skipping the latter keeps a press on the card from counting as a second entry.
        if (pointer != -1) return;
        // scene2d counts an actor as its own descendant, so coming from the card itself is skipped
        // as well. A null fromActor means the pointer came from no actor, and that is an entry.
        if (fromActor != nullptr && fromActor->isDescendantOf(event.getListenerActor())) return;
        entered();
    }
    void exit(gdx::InputEvent& event, float, float, int pointer, gdx::Actor* toActor) override {
        if (pointer != -1) return;
        // Mirrors the test in enter(): a move to a part of the card keeps the description, while a
        // null toActor counts as leaving.
        if (toActor != nullptr && toActor->isDescendantOf(event.getListenerActor())) return;
        left();
    }

private:
    std::function<void()> entered, left;
};

}  // namespace

using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVImageButton;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using KORVEL2::actors::widgets::QEVTextButton;

SceneModeSelect::SceneModeSelect(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneModeSelect(name, app, name) {}

// The listeners capture this and read the members only when they run, so they can be created here
// although the label and particles are not looked up until init().
SceneModeSelect::SceneModeSelect(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                 const std::string& folder)
    : SceneSuper(name, app, folder) {
    btnAdventureClickListener = onClick([this] { gotoAdventureMode(); });
    btnPracticeClickListener = onClick([this] { gotoPracticeMode(); });
    btnBattleClickListener = onClick([this] { gotoBattleMode(); });
    btnAdventureListener = std::make_shared<CardHover>(
        [this] {
            hovered(Description::Adventure);
            // Empty until init() has found the actor, and again after an incomplete set-up.
            if (particlesCardSelect1) {
                particlesCardSelect1->setActive(true);
                particlesCardSelect1->setVisible(true);
            }
        },
        [this] { clearDescription(); });
    btnPracticeListener =
        std::make_shared<CardHover>([this] { hovered(Description::Practice); }, [this] { clearDescription(); });
    btnBattleListener =
        std::make_shared<CardHover>([this] { hovered(Description::Battle); }, [this] { clearDescription(); });
    mainMenuListener = onClick([this] { gotoMainMenu(); });
    tutorialsListener = onClick([this] { gotoTutorials(); });
}

// Looks up every actor first, then lays out, wires and shows them. The resume place is stored
// last, so a scene that could not be set up is never saved as the one to return to.
void SceneModeSelect::init() {
    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->play(MUSIC);

    extra::SceneContent content(*this);
    auto imgBackground = content.require<QEVImage>("imgBackground");
    auto imgWindow = content.require<QEVImage>("imgWindow");
    auto btnAdventure = content.require<QEVImageButton>("btnAdventure");
    auto btnPractice = content.require<QEVImageButton>("btnPractice");
    auto btnBattle = content.require<QEVImageButton>("btnBattle");
    auto lblAdventure = content.require<QEVLabel>("lblAdventure");
    auto lblPractice = content.require<QEVLabel>("lblPractice");
    auto lblBattle = content.require<QEVLabel>("lblBattle");
    // The result is not kept: the call only makes the label one of the actors the scene cannot do
    // without. The same goes for the quit button and the background particles below.
    content.require<QEVLabel>("lblTitle");
    lblDescription = content.require<QEVLabel>("lblModeDescription");
    auto btnMainMenu = content.require<QEVTextButton>("btnMainMenu");
    auto btnTutorials = content.require<QEVTextButton>("btnTutorials");
    content.require<QEVTextButton>("btnQuit");
    content.require<QEVParticles>("particlesBg");
    particlesCardSelect1 = content.require<QEVParticles>("particlesCardSelect1");
    particlesCardSelect2 = content.require<QEVParticles>("particlesCardSelect2");
    particlesCardSelect3 = content.require<QEVParticles>("particlesCardSelect3");
    if (content.leaveIfIncomplete()) {
        // The members are emptied together, so updateDescription(), clearDescription() and
        // hideCardParticles() find null and do nothing instead of working on a half-found scene.
        lblDescription.reset();
        particlesCardSelect1.reset();
        particlesCardSelect2.reset();
        particlesCardSelect3.reset();
        return;
    }

    // A sparkle over each card, centred on it and 10 units to the right.
    const std::pair<QEVParticles*, QEVImageButton*> sparkles[] = {
        {particlesCardSelect1.get(), btnAdventure.get()},
        {particlesCardSelect2.get(), btnPractice.get()},
        {particlesCardSelect3.get(), btnBattle.get()}};
    for (const auto& [particles, card] : sparkles) {
        particles->setTouchable(gdx::Touchable::disabled);
        // Without looping the effect plays through once per start rather than running on for as
        // long as it is visible.
        particles->setLoop(false);
        particles->setVisible(false);
        // A card at x 100 with width 300 gets its sparkle at 100 + 10 + 150 = 260; vertically it
        // sits at the exact middle.
        particles->setPosition(card->getX() + 10 + card->getWidth() / 2, card->getY() + card->getHeight() / 2);
    }

    // toFront() makes an actor the last drawn among its siblings, so the order of these two loops
    // matters: captions moved after the cards end up above them, and the other way round the cards
    // would cover their text.
    for (const auto& card : {btnAdventure, btnPractice, btnBattle}) card->toFront();
    for (const auto& caption : {lblAdventure, lblPractice, lblBattle}) caption->toFront();
    const std::pair<QEVImageButton*, std::pair<std::shared_ptr<gdx::EventListener>, std::shared_ptr<gdx::EventListener>>>
        cards[] = {{btnAdventure.get(), {btnAdventureClickListener, btnAdventureListener}},
                   {btnPractice.get(), {btnPracticeClickListener, btnPracticeListener}},
                   {btnBattle.get(), {btnBattleClickListener, btnBattleListener}}};
    // Each card gets two separate listeners, one for the click and one for hovering, and both stay
    // attached to it side by side.
    for (const auto& [card, listeners] : cards) {
        card->setVisible(true);
        registerListener(*card, listeners.first);
        registerListener(*card, listeners.second);
    }

    // The descriptions carry colour mark-up.
    if (const auto& font = lblDescription->getStyle().font) font->setMarkupEnabled(true);
    // Wrapping breaks lines at the label's width, so the width is fixed here and does not follow
    // the text.
    lblDescription->setWidth(DESCRIPTION_WIDTH);
    lblDescription->setWrap(true);
    // Starts the label empty and centred, the same state it returns to whenever the pointer leaves
    // a card.
    clearDescription();
    lblDescription->setVisible(true);

    btnMainMenu->setVisible(true);
    registerListener(*btnMainMenu, mainMenuListener);
    btnTutorials->setVisible(true);
    registerListener(*btnTutorials, tutorialsListener);
    // The quit button lies under Tutorials and does nothing.

    // Captions let the pointer through to their card.
    for (const auto& caption : {lblAdventure, lblPractice, lblBattle}) {
        caption->setTouchable(gdx::Touchable::disabled);
        caption->setVisible(true);
    }
    imgBackground->setVisible(true);
    imgWindow->setVisible(true);
    built = true;
    setSavedWhere();
    checkIfInEditionMode();
}

// Repeats the parts of init() that belong to a visit, the resume place and the music. Actors,
// positions and listeners stay as init() left them.
void SceneModeSelect::reset() {
    SceneSuper::reset();
    setSavedWhere();
    // A sparkle started by an earlier hover would otherwise still be visible.
    hideCardParticles();
    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->play(MUSIC);
}

// Can run after a failed set-up, when the pointers are empty, hence the check on each one.
void SceneModeSelect::hideCardParticles() {
    for (const auto& particles : {particlesCardSelect1, particlesCardSelect2, particlesCardSelect3})
        if (particles) particles->setVisible(false);
}

// Writes this scene's name into the active profile and saves at once. The main menu's Start
// Journey reads that name to decide where to lead the player.
void SceneModeSelect::setSavedWhere() {
    // The scene is only reached with a profile; without one there is nothing to store.
    User* user = extra::SceneContent::activeUser(*this);
    if (!user) {
        gdx::Log::error("SceneModeSelect", "No active profile to resume here");
        return;
    }
    user->setSavedWhere(SCENE_NAME);
    gameHub->users->saveAll();
}

// Shared by the three cards' hover listeners, so sound and text change together; the sound is
// optional and the text is updated even without a sound player.
void SceneModeSelect::hovered(Description description) {
    if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->play(HOVER_SOUND);
    updateDescription(description);
}

// Descriptions are wrapped text and therefore set flush left; clearDescription() goes back to
// centred. The text comes from the message table by the index that belongs to the mode.
void SceneModeSelect::updateDescription(Description description) {
    if (!lblDescription) return;
    lblDescription->setAlignment(gdx::Align::left, gdx::Align::left);
    lblDescription->setText(extra::MessageBase::get(messageIndex(description)));
}

// Runs when the pointer leaves a card, and once from init() to set the starting state.
void SceneModeSelect::clearDescription() {
    if (!lblDescription) return;
    lblDescription->setAlignment(gdx::Align::center, gdx::Align::center);
    lblDescription->setText("");
}

// Does nothing more when no profile is active, as the router could not be told a board.
void SceneModeSelect::gotoAdventureMode() {
    User* user = extra::SceneContent::activeUserOrLeave(*this);
    if (!user) return;
    // The profile counts from 0 and the router from 1: level 0 with sublevel 3 opens as level 1,
    // sublevel 4. Both static fields must be set before open() switches the scene.
    board::SceneBoardReset::level = user->getLevel() + 1;
    board::SceneBoardReset::sublevel = user->getSubLevel() + 1;
    open(ADVENTURE);
}

// Unlike the adventure, these routes hand over no board, so they need no profile here.
void SceneModeSelect::gotoPracticeMode() { open(PRACTICE); }
void SceneModeSelect::gotoBattleMode() { open(COLOSSEUM); }
void SceneModeSelect::gotoTutorials() { open(TUTORIALS); }
void SceneModeSelect::gotoMainMenu() { open(MAIN_MENU); }

// The single way out for all the goto methods; without a scene manager the request is dropped
// silently.
void SceneModeSelect::open(const std::string& scene) {
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(scene);
}

}  // namespace glimmerfolds::scenes::menus
