/*
 * Runs the main menu: it wires the buttons to scene changes and web pages and plays the intro
 * animations. The constructor makes the click listeners, init builds the page and starts the
 * music, and reset refreshes the greeting and the music without building again. The flag built,
 * set near the end of buildUI, keeps reset from touching a page whose first build left early.
 * Clicks that lead to a named scene go through open, while quitting has its own call on the scene
 * manager.
 */
#include "glimmerfolds/scenes/menus/SceneMainMenu.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "gdx/Application.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/core/JavaText.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/extra/LiteralText.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "glimmerfolds/scenes/menus/ButtonShake.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"

namespace glimmerfolds::scenes::menus {

namespace {
constexpr const char* TAG = "SceneMainMenu";

struct WebAddresses {
    std::string first = "https://glimmerfolds.example.org/community";
    std::string second = "https://glimmerfolds.example.org/news";
};

// Created on first use and shared by all menu instances, so setWebAddresses may be called before
// any menu exists.
WebAddresses& webAddresses() {
    static WebAddresses addresses;
    return addresses;
}

std::shared_ptr<gdx::EventListener> onClick(std::function<void()> what) {
    return gdx::ClickListener::onClicked([what = std::move(what)](gdx::InputEvent&, float, float) { what(); });
}
}  // namespace

using gdx::Actions;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVImageButton;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using KORVEL2::actors::widgets::QEVTextButton;

void SceneMainMenu::setWebAddresses(std::string first, std::string second) {
    webAddresses().first = std::move(first);
    webAddresses().second = std::move(second);
}

const std::string& SceneMainMenu::getFirstWebAddress() { return webAddresses().first; }
const std::string& SceneMainMenu::getSecondWebAddress() { return webAddresses().second; }

// Chooses where the start button leads: to PLAYERS without a profile, to the saved scene if its
// trimmed name is accepted, else to MODE_SELECT. In the last case the profile's saved place is
// overwritten too. A saved place of only blanks falls back without an error line; a name that is
// not accepted is logged first.
std::string SceneMainMenu::startJourneyScene(User* user) {
    if (user == nullptr) return PLAYERS;
    const std::string saved = user->getSavedWhere();
    const std::string scene(gdx::javaTrim(saved));
    if (!scene.empty() && tarvox::app::users::BaseUser::isAcceptedSceneName(scene)) return scene;
    if (!scene.empty())
        gdx::Log::error(TAG, "Profile " + user->getName() + " names no scene to resume in (" + scene + "); opening " +
                                 MODE_SELECT);
    user->setSavedWhere(MODE_SELECT);
    return MODE_SELECT;
}

SceneMainMenu::SceneMainMenu(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneMainMenu(name, app, name) {}

SceneMainMenu::SceneMainMenu(const std::string& name, tarvox::app::QEVApplicationListener& app,
                             const std::string& folder)
    : SceneSuper(name, app, folder) {
    // The click listeners are made once per scene and reused by each build, unlike the hover
    // shakes, which buildUI makes anew.
    playersListener = onClick([this] { selectPlayer(); });
    // The address is read at the click, not now, so a later setWebAddresses still takes effect.
    firstPageListener = onClick([this] { openWebPage(getFirstWebAddress()); });
    secondPageListener = onClick([this] { openWebPage(getSecondWebAddress()); });
    startListener = onClick([this] { playGame(); });
    optionsListener = onClick([this] { optionsGame(); });
    quitListener = onClick([this] { quitGame(); });
}

void SceneMainMenu::init() {
    buildUI();
    if (built && gameHub && gameHub->musicPlayer) gameHub->musicPlayer->play(MUSIC);
}

void SceneMainMenu::reset() {
    SceneSuper::reset();
    if (!built) return;
    // The active profile may have changed while another scene was open.
    updateWelcomeMessage();
    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->play(MUSIC);
}

void SceneMainMenu::buildUI() {
    extra::SceneContent content(*this);
    auto background = content.require<QEVImage>("QEVImage1");
    auto logo = content.require<QEVImage>("QEVImage2");
    auto corner = content.require<QEVImage>("QEVImage3");
    auto btnStartJourney = content.require<QEVTextButton>("btnStartJourney");
    auto btnOptions = content.require<QEVTextButton>("btnOptions");
    auto btnQuit = content.require<QEVTextButton>("btnQuit");
    auto firstPage = content.require<QEVImageButton>("ibtnFacebook");
    auto secondPage = content.require<QEVImageButton>("ibtnTwitter");
    auto star = content.require<QEVParticles>("particles_star");
    auto logoSplash = content.require<QEVParticles>("particles_logo_splash");
    auto buttonParticles = content.require<QEVParticles>("particles_button");
    std::shared_ptr<QEVParticles> ambient[] = {
        content.require<QEVParticles>("bgParticles"), content.require<QEVParticles>("particles_main_waterfall"),
        content.require<QEVParticles>("particles_water_down_1"), content.require<QEVParticles>("particles_water_down_2"),
        content.require<QEVParticles>("particles_main_clouds")};
    lblWelcome = content.require<QEVLabel>("lblWelcome");
    lblChangePlayer = content.require<QEVLabel>("lblChangePlayer");
    if (content.leaveIfIncomplete()) {
        // The labels are dropped so that code that tests them, such as updateWelcomeMessage, does
        // nothing after an incomplete build.
        lblWelcome.reset();
        lblChangePlayer.reset();
        return;
    }

    corner->setVisible(false);
    for (const auto& label : {lblWelcome, lblChangePlayer}) {
        label->setTouchable(gdx::Touchable::enabled);
        label->toFront();
        registerListener(*label, playersListener);
    }
    registerListener(*firstPage, firstPageListener);
    registerListener(*secondPage, secondPageListener);

    btnStartJourney->setY(450);
    registerListener(*btnStartJourney, startListener);
    registerListener(*btnStartJourney, ButtonShake::onHover(*btnStartJourney));
    btnOptions->setY(120);
    registerListener(*btnOptions, optionsListener);
    registerListener(*btnOptions, ButtonShake::onHover(*btnOptions));
    registerListener(*btnQuit, quitListener);
    registerListener(*btnQuit, ButtonShake::onHover(*btnQuit));

    updateWelcomeMessage();
    buttonParticles->setVisible(true);
    for (const auto& particles : ambient) particles->setVisible(true);

    // The shooting star crosses the sky once per build, behind everything but the background.
    star->toBack();
    star->setActive(false);
    star->setVisible(false);
    // Sent back after the star, the background ends up lowest; the other order would put the star
    // behind it.
    background->toBack();
    star->clearActions();
    // A raw pointer is enough, as the action belongs to the star itself; a shared pointer held in
    // it would make the star keep itself alive.
    QEVParticles* starActor = star.get();
    // The star jumps to the start of its path before it is shown, so the jump is not seen. It
    // flies for 3.7 s and is hidden at 2 + 3.7 + 15 = 20.7 s.
    star->addAction(Actions::sequence(Actions::delay(2.0f), Actions::moveTo(40, 990),
                                      Actions::run([starActor] {
                                          starActor->setActive(true);
                                          starActor->setVisible(true);
                                      }),
                                      Actions::moveTo(1600, 1350, 3.7f), Actions::delay(15.0f), Actions::hide()));

    // updateWelcomeMessage above may have shown the change-player label; both labels are hidden
    // here until the logo has landed.
    lblWelcome->setVisible(false);
    lblChangePlayer->setVisible(false);

    // The logo zooms in from five times its size; the welcome appears when it has landed.
    logo->clearActions();
    // Scaling works around the origin, so without this the logo would not shrink towards its
    // centre.
    logo->setOrigin(gdx::Align::center);
    logo->addAction(Actions::sequence(Actions::scaleTo(5, 5), Actions::scaleTo(1, 1, 0.5f), Actions::run([this] {
                                          if (!lblWelcome || !lblChangePlayer) return;
                                          lblWelcome->setVisible(true);
                                          lblChangePlayer->setVisible(extra::SceneContent::activeUser(*this) != nullptr);
                                      })));

    logoSplash->setLoop(false);
    logoSplash->setActive(false);
    QEVParticles* splashActor = logoSplash.get();
    logoSplash->clearActions();
    // The splash starts at 0.38 s, just before the logo lands at 0.5 s: with even scaling the logo
    // is then at 5 - 4 * 0.76 = 1.96 times its size. The splash is hidden 7 s later.
    logoSplash->addAction(Actions::sequence(Actions::delay(0.38f), Actions::run([splashActor] {
                                                splashActor->setActive(true);
                                                splashActor->setVisible(true);
                                            }),
                                            Actions::delay(7.0f), Actions::hide()));

    // A dragon roars 4 s after the build and then every 4 + r seconds, r drawn once.
    roarInterval = 8 + 7 * gdx::MathUtils::random();
    // Without this a second build would add a second endless roar loop to the label.
    lblWelcome->clearActions();
    // roarInterval lies between 8 and 15, and each round adds the 4 s wait: a draw of 0.5 gives
    // 11.5, hence roars at about 4, 19.5 and 35 s. The loop hangs on the label but keeps running
    // while the label is hidden.
    lblWelcome->addAction(Actions::forever(
        Actions::sequence(Actions::delay(4.0f), Actions::run([this] { playRoar(); }), Actions::delay(roarInterval))));

    buttonParticles->setY(315);
    btnQuit->setVisible(false);
    lblWelcome->setY(650);
    lblChangePlayer->setY(620);
    built = true;
    checkIfInEditionMode();
}

void SceneMainMenu::playRoar() {
    if (!gameHub || !gameHub->soundPlayer) return;
    // Drawn afresh for each roar, with even odds for the two sounds.
    gameHub->soundPlayer->play(gdx::MathUtils::random() < 0.5f ? ROAR_1 : ROAR_2);
}

std::string SceneMainMenu::getWelcomeMessage() {
    const User* user = extra::SceneContent::activeUser(*this);
    return user ? "Welcome, " + user->getName() : "Welcome";
}

void SceneMainMenu::updateWelcomeMessage() {
    // The label is null before the first build and after an incomplete one.
    if (!lblWelcome) return;
    User* user = extra::SceneContent::activeUser(*this);
    if (user) {
        // The name is passed apart from the fixed prefix, while the greeting without a name goes
        // through plain setText.
        extra::LiteralText::setLabel(*lblWelcome, "Welcome, ", user->getName());
    } else {
        lblWelcome->setText("Welcome");
    }
    if (lblChangePlayer) lblChangePlayer->setVisible(user != nullptr);
}

void SceneMainMenu::playGame() {
    User* user = extra::SceneContent::activeUser(*this);
    open(startJourneyScene(user));
}

void SceneMainMenu::optionsGame() { open(OPTIONS); }

void SceneMainMenu::quitGame() {
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->callQuitScene();
}

void SceneMainMenu::selectPlayer() { open(PLAYERS); }

// The common way to a named scene; without a scene manager the click does nothing.
void SceneMainMenu::open(const std::string& scene) {
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(scene);
}

// Hands the address to the platform's application object and makes no scene change, so the menu
// stays the current scene.
void SceneMainMenu::openWebPage(const std::string& address) {
    gdx::Log::info(TAG, "Opening the web page " + address);
    gdx::Gdx::app().openURI(address);
}

}  // namespace glimmerfolds::scenes::menus
