/*
 * Drives the program from the framework's callbacks: start-up builds the hub and requests the
 * first scene, and from then on frames, resizes and pauses go to the current screen. A frame runs
 * posted tasks, then renders, then lets the scene manager release retired scenes. Screens can
 * replace themselves while one of their methods runs, so calls are made through a local shared
 * pointer that keeps the object alive.
 */
#include "tarvox/app/QEVApplicationListener.hpp"

#include "gdx/Gdx.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/JavaText.hpp"
#include "gdx/core/Log.hpp"
#include "tarvox/app/BuildConfig.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/scenes/QEVScreen.hpp"

namespace tarvox::app {

QEVApplicationListener::QEVApplicationListener() = default;

// Left to member order, the hub would be destroyed before the screen; the explicit resets let the
// screen go while the services still exist.
QEVApplicationListener::~QEVApplicationListener() {
    screen.reset();
    ownedHub.reset();
}

void QEVApplicationListener::adoptHub(std::unique_ptr<GameHub> hub) { ownedHub = std::move(hub); }

void QEVApplicationListener::setScreen(std::shared_ptr<scenes::QEVScreen> newScreen) {
    gdx::Log::info("QEVApplicationListener", "Calling setScreen() at QEVApplicationListener class [" +
                                                 (newScreen ? newScreen->toString() : std::string("null")) + "]");
    // The old screen stays alive until this call is over, even when it is the caller.
    const std::shared_ptr<scenes::QEVScreen> old = screen;
    if (newScreen) {
        // The size is passed on first, so show() already runs with the window's dimensions.
        newScreen->resize(gdx::Gdx::graphics().getWidth(), gdx::Gdx::graphics().getHeight());
        newScreen->show();
    }
    if (old) old->hide();
    // Assigned last: while show() and hide() run, getScreen() still returns the old screen.
    screen = std::move(newScreen);
}

void QEVApplicationListener::postRunnable(std::function<void()> task) {
    // An empty function is dropped here, since calling it later would throw.
    if (task) posted.push_back(std::move(task));
}

// Swapping the list out lets a task post another without disturbing the loop. If A and B are due
// and A posts C, then A and B run now and C waits in the emptied list.
void QEVApplicationListener::runPostedRunnables() {
    std::vector<std::function<void()>> due;
    due.swap(posted);
    for (std::function<void()>& task : due) task();
}

void QEVApplicationListener::renderScreen(float delta) {
    // Runs before the screen is picked, so a task that calls setScreen() decides what this very
    // frame renders.
    runPostedRunnables();
    // Kept here so that a screen that leaves the stack during its own render outlives the call.
    const std::shared_ptr<scenes::QEVScreen> current = screen;
    if (current) current->render(delta);
    if (gameHub != nullptr && gameHub->scenes) gameHub->scenes->releaseRetired();
}

void QEVApplicationListener::render() { renderScreen(gdx::Gdx::graphics().getDeltaTime()); }

void QEVApplicationListener::resize(int width, int height) {
    gdx::Log::info("QEVAPPLICATIONLISTENER", "RESIZE()");
    if (const auto current = screen) current->resize(width, height);
}

void QEVApplicationListener::pause() {
    if (const auto current = screen) current->pause();
}

void QEVApplicationListener::resume() {
    if (const auto current = screen) current->resume();
}

// The screen object and the hub stay alive until the destructor.
void QEVApplicationListener::dispose() {
    if (const auto current = screen) current->hide();
}

void QEVApplicationListener::quit() {
    gdx::Log::info("QEVApplicationListener", "quit()");
    if (gameHub != nullptr && gameHub->scenes) gameHub->scenes->callQuitScene();
}

bool QEVApplicationListener::trappingQuitMessage() const { return gameHub != nullptr && gameHub->trappingQuit; }

void QEVApplicationListener::startUp(BuildConfig& config, const std::string& startAtScene,
                                     const std::function<void()>& registerWidgetKinds) {
    // Set before anything else so that the messages of the whole start-up, the hub's constructor
    // included, obey it.
    gdx::Log::setLevel(startUpLogLevel());
    gdx::Log::info("QEVGame", "create()");
    const int w = GameHub::supportedResolutionWidth;
    const int h = GameHub::supportedResolutionHeight;
    // At the default 1920 by 1200 the ratio is 1.6; a height of 0 gives 0 instead of a division by
    // zero.
    gdx::Log::info("QEVGame", "Physical Resolution:" + std::to_string(w) + "x" + std::to_string(h) + " (" +
                                  gdx::javaFloatToString(h != 0 ? static_cast<float>(w) / static_cast<float>(h) : 0.0f) +
                                  ")");
    // Has to precede both the internal root and the hub, which read the located path.
    config.locateResources();
    gdx::Files::setInternalRoot(config.getResources().path());
    gdx::Log::info("QEVGame", "Constructor. Expecting resources at [" + config.getResources().path() + "]");

    // The hub's constructor fills in gameHub, which is why it can be dereferenced below.
    adoptHub(std::make_unique<GameHub>(*this, config));

    if (registerWidgetKinds) registerWidgetKinds();

    scenes::ISceneManager& sceneManager = *gameHub->scenes;
    sceneManager.setLoaderScene(config.getLoaderScene());
    sceneManager.setQuitScene(config.getQuitScene());
    for (const std::string& name : config.getUnloaderScenes()) sceneManager.setAsUnloader(name);
    for (const auto& [alias, definition] : config.getAlias())
        sceneManager.setAlias(alias, definition.getClassName(), definition.getSceneDefinitionFile());
    beforeStartScene();
    sceneManager.gotoScene(startAtScene);
}

}  // namespace tarvox::app
