/*
 * Plays one cut-scene line by line and then hands control to the next scene. init collects the
 * widgets, finds the lines by scene name and shows the first; after that a background click,
 * accepted once clickAllowed is set, runs gotoNextScene, which shows another line or finishes.
 * currentDialogIndex ties these together: it is the index of the line to show next, not of the one
 * on screen. Finishing takes the power award route or the plain one, and both record the position
 * for an active user and save before leaving.
 */
#include "glimmerfolds/scenes/story/SceneCidi.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/board/SceneAwardPower.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "glimmerfolds/scenes/story/Cinematics.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace glimmerfolds::scenes::story {

using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using tarvox::external::TypewriterLabel;

namespace {
constexpr const char* TAG = "SceneCidi";
constexpr float TEXT_WIDTH = 1100, TEXT_Y = 147;
constexpr float NAME_WIDTH = 1000, NAME_Y = 157;

class Clicks : public gdx::ClickListener {
public:
    explicit Clicks(std::function<void()> onClick) : onClick(std::move(onClick)) {}
    void clicked(gdx::InputEvent&, float, float) override { onClick(); }

private:
    std::function<void()> onClick;
};
}  // namespace

SceneCidi::SceneCidi(const std::string& name, tarvox::app::QEVApplicationListener& app) : SceneCidi(name, app, name) {}

SceneCidi::SceneCidi(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder)
    : SceneSuper(name, app, folder) {
    // The listener is made once here and registered again by each init. It calls the virtual
    // gotoNextScene, so a subclass's own ending runs on the click.
    imgBgListener = std::make_shared<Clicks>([this] {
        if (clickAllowed) gotoNextScene();
    });
}

SceneCidi::~SceneCidi() = default;

void SceneCidi::setSceneName(const std::string& name) {
    nextScene = name;
    gdx::Log::info(TAG, "Cidi before:" + name);
}

bool SceneCidi::alreadyShown(const User& user, const std::string& alias) {
    const int position = DialogueTable::indexOf(alias);
    // Positions compare as progress: with lastCidiShown 19 (SceneCidi4c), SceneCidi3a at 12 counts
    // as seen and SceneCidi4d at 20 does not. The lower bound matters because an unknown name
    // gives -1, which a stored value of -1 or more would otherwise pass as seen.
    return position >= 0 && user.getLastCidiShown() >= position;
}

void SceneCidi::init() {
    // Stays false on the early returns below, so gotoNextScene ignores clicks on a scene that was
    // not fully set up.
    ready = false;
    if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->stopAll();
    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->play(MUSIC);

    extra::SceneContent content(*this);
    auto imgBg = content.require<QEVImage>("imgBg");
    auto borderBot = content.require<QEVImage>("borderBot");
    auto borderTop = content.require<QEVImage>("borderTop");
    lblMessage = content.require<QEVLabel>("lblMessage");
    if (content.leaveIfIncomplete()) return;
    User* user = extra::SceneContent::activeUserOrLeave(*this);
    if (!user) return;
    playerName = user->getName();

    hideAll();
    imgBg->setVisible(true);
    borderBot->setVisible(true);
    borderTop->setVisible(true);

    gdx::Group* root = getDefaultRoot();
    if (lblMessage->getStyle().font) lblMessage->getStyle().font->setMarkupEnabled(true);
    lblMessage->setText(extra::MessageBase::get(Cinematics::PROMPT_TEXT_ID));
    lblMessage->setColor(gdx::Color::SALMON);

    lblText = content.optional<TypewriterLabel>("lblMessageTypewritter");
    // A new label is added to the root under this name, so a second init can find it again instead
    // of stacking another one on top.
    if (!lblText) {
        lblText = std::make_shared<TypewriterLabel>(lblMessage->getStyle().font);
        lblText->setName("lblMessageTypewritter");
        lblText->setWidth(TEXT_WIDTH);
        lblText->setY(TEXT_Y);
        root->addActor(lblText);
    }
    lblCharacterName = content.optional<QEVLabel>("lblCharacterName");
    if (!lblCharacterName) {
        lblCharacterName = std::dynamic_pointer_cast<QEVLabel>(lblMessage->cloneWidget(*root));
        lblCharacterName->setStyle(lblMessage->getStyle());
        lblCharacterName->setName("lblCharacterName");
        lblCharacterName->setWidth(NAME_WIDTH);
        lblCharacterName->setColor(gdx::Color::YELLOW);
        lblCharacterName->setY(NAME_Y);
    }
    lblText->setVisible(false);
    lblCharacterName->setVisible(false);
    lblMessage->setY(Cinematics::PROMPT_Y);

    // A click anywhere on the screen reaches the background and nothing else.
    for (const auto& child : root->getChildren()) child->setTouchable(gdx::Touchable::disabled);
    imgBg->setTouchable(gdx::Touchable::enabled);
    // init runs again on reset; without clearing, listeners from earlier runs could pile up and
    // one click could advance several lines.
    imgBg->clearListeners();
    registerListener(*imgBg, imgBgListener);

    // An unknown name gives nullptr. The scene still runs: gotoNextDialog then shows just the
    // prompt, and the click after it ends the cut-scene, so the player is not stuck.
    currentDialog = DialogueTable::linesOf(sceneName);
    if (!currentDialog) gdx::Log::error(TAG, "No dialogue lines for " + sceneName);
    currentDialogIndex = 0;
    currentDialogChar.reset();
    ready = true;
    gotoNextDialog();
}

void SceneCidi::reset() {
    SceneSuper::reset();
    init();
}

void SceneCidi::gotoNextDialog() {
    const MultiCharacterDialog* line = currentDialog && currentDialogIndex < static_cast<int>(currentDialog->size())
                                           ? &(*currentDialog)[static_cast<std::size_t>(currentDialogIndex)]
                                           : nullptr;
    lblMessage->setX(Cinematics::SCREEN_CENTRE_X - lblMessage->getPrefWidth() / 2);
    if (line) {
        Cinematics::showTypewriterText(*lblText, Cinematics::playerText(line->message, playerName),
                                       {.y = std::nullopt, .clearActions = true});
        lblCharacterName->setText(extra::MessageBase::get(line->charName));
        lblCharacterName->setX(lblText->getX());
        Cinematics::showAfterTextDelay(*lblCharacterName, true);
    }
    // The old portrait is hidden before the new one is shown because consecutive lines may use the
    // same actor; the other way round, the new speaker would vanish.
    if (currentDialogChar) currentDialogChar->setVisible(false);
    gdx::Group* root = getDefaultRoot();
    if (auto* cidiParticles = dynamic_cast<QEVParticles*>(root->findActor(DialogueTable::PARTICLES))) {
        cidiParticles->setActive(false);
        cidiParticles->setVisible(false);
    }
    if (line) {
        QEVParticles* particles = line->particlesActorName.empty()
                                      ? nullptr
                                      : dynamic_cast<QEVParticles*>(root->findActor(line->particlesActorName));
        gdx::Actor* portrait = root->findActor(line->showChar);
        currentDialogChar = portrait ? portrait->sharedHandle() : nullptr;
        Cinematics::showCharacter(portrait, particles);
    } else {
        currentDialogChar.reset();
    }
    Cinematics::PromptOptions prompt;
    prompt.delay = line ? line->clickDelay : clickToContinueDelay;
    Cinematics::showClickToContinue(*lblMessage, clickAllowed, prompt);
    ++currentDialogIndex;
}

void SceneCidi::clearLine() {
    if (lblText) {
        lblText->setVisible(false);
        lblText->setText("");
    }
    if (lblCharacterName) lblCharacterName->setVisible(false);
    if (lblMessage) lblMessage->setVisible(false);
}

void SceneCidi::openNextScene() {
    tarvox::app::scenes::ISceneManager* scenes = getScenes();
    if (!scenes) return;
    if (nextScene.empty()) {
        gdx::Log::error(TAG, sceneName + " was given no scene to open after it; going to " + MAIN_MENU);
        scenes->gotoScene(MAIN_MENU);
        return;
    }
    scenes->gotoScene(nextScene);
}

void SceneCidi::gotoNextScene() {
    if (!ready) return;
    // SceneCidi1a has five lines: init shows index 0 and leaves the index at 1, four clicks show
    // indices 1 to 4, and the fifth click finds 5 equal to the size and goes on to the ending.
    if (currentDialog && currentDialogIndex < static_cast<int>(currentDialog->size())) {
        gotoNextDialog();
        return;
    }
    gdx::Log::info(TAG, "Cidi finished. Now go to: " + nextScene);
    clearLine();
    if (requiresPowerAwarding()) {
        gotoPowerAwarding();
        return;
    }
    if (User* user = extra::SceneContent::activeUser(*this)) user->setLastCidiShown(DialogueTable::indexOf(sceneName));
    if (gameHub && gameHub->users) gameHub->users->saveAll();
    openNextScene();
}

bool SceneCidi::requiresPowerAwarding() {
    const int* power = DialogueTable::powerAwardScenes().get(sceneName);
    if (!power) return false;
    User* user = extra::SceneContent::activeUser(*this);
    // Once the profile owns the power, a replay takes the plain ending, so the award is not
    // repeated. Without an active user there is nobody to award and the answer is also false.
    return user && !user->hasHeroPower(*power);
}

void SceneCidi::gotoPowerAwarding() {
    const int* power = DialogueTable::powerAwardScenes().get(sceneName);
    if (!power) return;
    // The award scene receives its input through these static fields, so they are filled before
    // gotoScene.
    board::SceneAwardPower::powerToRelease = *power;
    board::SceneAwardPower::nextScene = nextScene;
    if (User* user = extra::SceneContent::activeUser(*this)) {
        user->setLastCidiShown(DialogueTable::indexOf(sceneName));
        user->assignHeroPower(*power);
    }
    // Position and power are both set before this one save, so the stored profile holds them
    // together.
    if (gameHub && gameHub->users) gameHub->users->saveAll();
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(board::SceneAwardPower::NAME);
}

}  // namespace glimmerfolds::scenes::story
