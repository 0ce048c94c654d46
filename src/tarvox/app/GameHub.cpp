/*
 * Builds the program's shared services and passes calls between them. Volume changes go to a
 * player first and then into the active profile, while windowed mode is recorded in the profile
 * before the display changes. Switching profile runs through the profile store and ends in a scene
 * change. The services depend on each other, so the constructor's order matters, and many methods
 * dereference the players without a check. Pausing and resuming audio share one flag and two
 * remembered volumes.
 */
#include "tarvox/app/GameHub.hpp"

#include <cassert>
#include <stdexcept>

#include "gdx/Gdx.hpp"
#include "gdx/core/JavaText.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "tarvox/app/BuildConfig.hpp"
#include "tarvox/app/QEVApplicationListener.hpp"
#include "tarvox/app/assets/Assets.hpp"
#include "tarvox/app/audio/MusicPlayer.hpp"
#include "tarvox/app/audio/SoundPlayer.hpp"
#include "tarvox/app/scenes/SceneManagerTransitions.hpp"
#include "tarvox/app/scenes/SceneTransitionIn.hpp"
#include "tarvox/app/scenes/SceneTransitionOut.hpp"
#include "tarvox/app/users/UserManager.hpp"

namespace tarvox::app {

bool GameHub::debug = false;
int GameHub::supportedResolutionWidth = 1920;
int GameHub::supportedResolutionHeight = 1200;

std::string GameHub::getPathDataPrefix() {
#if defined(_WIN32)
    return ".";
#elif defined(__APPLE__) || defined(__linux__)
    return "";
#else
    return ".";
#endif
}

// Expects the configuration's resources to be located already, which startUp() does before it
// creates the hub.
GameHub::GameHub(QEVApplicationListener& application, BuildConfig& config) : app(application) {
    currentMusicVolume = 1.0f;
    currentSoundVolume = 1.0f;
    // From here on code that holds the listener can reach the hub, although its service pointers
    // are still empty until the set() calls below fill them.
    app.gameHub = this;
    resources = config.getResources();
    gdx::Log::info("GameHub", "Working path: " + resources.path());
    // Prefix and name are joined without a separator: a configuration named "demo" gives ".demo"
    // on Windows and "demo" on Linux.
    PATH_DATA = getPathDataPrefix() + config.getName();
    APPVERSION = "10";
    FILENAME_USER = config.getName() + ".qev";
    trappingQuit = config.trapQuit();

    batch = std::make_unique<gdx::SpriteBatch>();
    batch->enableBlending();
    // Ordinary transparency: a source pixel with alpha 0.25 contributes a quarter of its colour
    // and leaves three quarters of what was drawn before.
    batch->setBlendFunction(gdx::Batch::GL_SRC_ALPHA_, gdx::Batch::GL_ONE_MINUS_SRC_ALPHA_);
    gdx::ScreenUtils::setClearColor(0, 0, 0, 1);

    set(std::make_unique<assets::Assets>());
    set(std::make_unique<scenes::SceneManagerTransitions>(app, resources.child("scenes"), config.getScenePackage()),
        config);
    set(std::make_unique<audio::SoundPlayer>());
    set(std::make_unique<audio::MusicPlayer>(config.getMusicForNewPlayer()));
    set(std::make_unique<users::UserManager>(*this, config.getUserClass()));
}

// Members are destroyed in reverse order of declaration, which alone would remove the players and
// the profile store before the scenes, hence the explicit reset.
GameHub::~GameHub() {
    // Screens go first: they may still reach the hub while they are destroyed.
    scenes.reset();
    // The hub pointer stays valid while the scenes go, and is cleared only if it still names this
    // hub, so a newer hub's registration survives.
    if (app.gameHub == this) app.gameHub = nullptr;
}

// Releases what the services hold but keeps the service objects themselves; these are freed with
// the hub. The flag turns a second call into a no-op.
void GameHub::dispose() {
    if (disposed) return;
    disposed = true;
    if (batch) batch->dispose();
    scenes::SceneTransitionIn::releaseShader();
    scenes::SceneTransitionOut::releaseShader();
    if (assets) assets->dispose();
    if (users) users->dispose();
}

// In builds without assertions a null service is ignored and the former one stays, here and in the
// other overloads.
void GameHub::set(std::unique_ptr<assets::IAssets> service) {
    assert(service && "a service is required");
    if (service) assets = std::move(service);
}

// Replacing a player destroys the former one, so a reference obtained earlier through
// getMusicPlayer() must not be kept across this call.
void GameHub::set(std::unique_ptr<audio::IMusicPlayer> service) {
    assert(service && "a service is required");
    if (service) musicPlayer = std::move(service);
}

void GameHub::set(std::unique_ptr<audio::ISoundPlayer> service) {
    assert(service && "a service is required");
    if (service) soundPlayer = std::move(service);
}

// Takes the configuration too, because a new manager has to be told the first scene that
// playAsUser() falls back on.
void GameHub::set(std::unique_ptr<scenes::ISceneManager> service, const BuildConfig& config) {
    assert(service && "a service is required");
    if (!service) return;
    scenes = std::move(service);
    scenes->setFirstSceneForNewPlayer(config.getFirstSceneForNewPlayer());
}

// Must come after both players are set: the store works through this hub as its host, and the
// host's player getters dereference those pointers. Profiles are read before the active one is
// looked up, and options are applied last so that they also cover a freshly created DEBUG profile.
void GameHub::set(std::unique_ptr<users::IUserManager> service) {
    assert(service && "a service is required");
    if (!service) return;
    users = std::move(service);
    users->readAll();
    if (debug && !users->getActiveUser()) {
        users->createPlayer("DEBUG");
        users->setActiveUser("DEBUG");
    }
    users->applyActiveUserOptions();
}

void GameHub::enterWindowedMode() {
    if (users) {
        if (auto user = users->getActiveUser()) {
            gdx::Log::info("GAMEHUB", "Storing windowed choice for current user");
            user->setFullscreen(false);
            users->saveAll();
        }
    }
    gdx::Graphics& graphics = gdx::Gdx::graphics();
    // A window that is already windowed is left alone, so it isn't forced back to the supported
    // size.
    if (graphics.isFullscreen()) graphics.setWindowedMode(supportedResolutionWidth, supportedResolutionHeight);
}

void GameHub::enterFullscreenMode() { enterWindowedMode(); }

bool GameHub::isWindowedMode() { return !gdx::Gdx::graphics().isFullscreen(); }

std::string GameHub::getMusicForNewPlayer() const { return musicPlayer->getMusicForNewPlayer(); }

// With an active profile this reports the stored choice even during pauseAudio(), when the
// player's own volume is 0.
float GameHub::getMusicVolume() const {
    if (users)
        if (auto user = users->getActiveUser()) return user->getMusicVolume();
    return musicPlayer->getVolume();
}

float GameHub::getSoundVolume() const {
    if (users)
        if (auto user = users->getActiveUser()) return user->getSoundVolume();
    return soundPlayer->getVolume();
}

// The player is asked first because it checks the range. A volume of 1.5 makes it throw, and the
// early return keeps the profile's former value, say 0.8.
void GameHub::setMusicVolume(float volume) {
    try {
        musicPlayer->setVolume(volume);
    } catch (const std::invalid_argument& e) {
        gdx::Log::error("GameHub", e.what());
        return;
    }
    if (users)
        if (auto user = users->getActiveUser()) user->setMusicVolume(volume);
}

void GameHub::setSoundVolume(float volume) {
    try {
        soundPlayer->setVolume(volume);
    } catch (const std::invalid_argument& e) {
        gdx::Log::error("GameHub", e.what());
        return;
    }
    if (users)
        if (auto user = users->getActiveUser()) user->setSoundVolume(volume);
}

void GameHub::soundTest() { soundPlayer->soundTest(); }

// Volumes are read before they are zeroed. The guard protects them: with sound at 0.7, a second
// run would remember 0 and resumeAudio() would restore silence.
void GameHub::pauseAudio() {
    if (pausedAudio) return;
    currentSoundVolume = soundPlayer->getVolume();
    soundPlayer->setVolume(0);
    soundPlayer->pauseAll();
    currentMusicVolume = musicPlayer->getVolume();
    musicPlayer->setVolume(0);
    pausedAudio = true;
}

// Without a preceding pause the remembered volumes may still be the initial 1.0, so the guard
// keeps them from overriding the current ones.
void GameHub::resumeAudio() {
    if (!pausedAudio) return;
    soundPlayer->resumeAll();
    soundPlayer->setVolume(currentSoundVolume);
    musicPlayer->setVolume(currentMusicVolume);
    pausedAudio = false;
}

void GameHub::playAsUser(const std::string& name) {
    gdx::Log::info("GAMEHUB", "We are going to play as user " + name);
    users->setActiveUser(name);
    auto user = users->getActiveUser();
    if (!user) return;
    // With the flag cleared, a later resumeAudio() returns at once and doesn't put back volumes
    // remembered before the switch.
    pausedAudio = false;
    scenes->gotoScene(users::UserManager::resumeScene(*user, scenes->getFirstSceneForNewPlayer()));
}

std::string GameHub::getUserDataDirectory() { return users::UserManager::userDataDirectory(PATH_DATA); }

void GameHub::logTermination() const {
    gdx::Log::info("GAMEHUB", std::string("Request to GameHub to definitively close the game. TrappingQuit: ") +
                                  (trappingQuit ? "true" : "false"));
}

void GameHub::terminate() {
    logTermination();
    gdx::Gdx::app().exit();
}

void GameHub::terminateNow() {
    // Cleared before exit() because trappingQuitMessage() reads this flag; the log line then
    // reports false as well.
    trappingQuit = false;
    logTermination();
    gdx::Gdx::app().exit();
}

}  // namespace tarvox::app
