#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "gdx/ApplicationListener.hpp"
#include "gdx/core/Log.hpp"

namespace tarvox::app::scenes {
class QEVScreen;
}

namespace tarvox::app {

class BuildConfig;
class GameHub;

// The framework's application object: it owns the current screen and the service hub, forwards
// the life cycle to the current screen and turns quit requests into the quit scene.
class QEVApplicationListener : public gdx::ApplicationListener {
public:
    QEVApplicationListener();
    ~QEVApplicationListener() override;
    QEVApplicationListener(const QEVApplicationListener&) = delete;
    QEVApplicationListener& operator=(const QEVApplicationListener&) = delete;

    // Hides the current screen.
    void dispose() override;
    virtual std::shared_ptr<scenes::QEVScreen> getScreen() const { return screen; }
    void pause() override;
    // Asks the scene manager for the quit scene.
    virtual void quit();
    // Renders the current screen with the frame's delta time.
    void render() override;
    void resize(int width, int height) override;
    void resume() override;
    // The new screen is resized to the window and shown before the old one is hidden; then it is
    // current. nullptr hides the current screen and leaves none.
    virtual void setScreen(std::shared_ptr<scenes::QEVScreen> newScreen);
    // The hub's quit-trapping flag.
    virtual bool trappingQuitMessage() const;
    void create() override = 0;

    // Set by the GameHub constructor; the hub lives until the application object is destroyed.
    GameHub* gameHub = nullptr;

    // Takes ownership of the hub created during start-up.
    void adoptHub(std::unique_ptr<GameHub> hub);

    // Runs the task on the render thread at the start of the next frame, before the current
    // screen renders (tasks posted by a task run a frame later). Render thread only.
    void postRunnable(std::function<void()> task);
    // Runs the tasks posted before this call; renderScreen() does it at the start of each frame.
    void runPostedRunnables();

protected:
    // The start-up every game runs from create(), in this order: log level (startUpLogLevel), resources root
    // (also the root of the internal files), the service hub, the widget kinds (through the given
    // function), the loader, quit and unloader scenes, the aliases, beforeStartScene(), then the
    // start scene.
    void startUp(BuildConfig& config, const std::string& startAtScene,
                 const std::function<void()>& registerWidgetKinds);
    // Runs once every service is ready and just before the start scene is requested (a driver
    // sets up profiles here). Does nothing by default.
    virtual void beforeStartScene() {}
    // The log level start-up sets: off, so a normal run prints nothing (a driver keeps its own).
    virtual gdx::LogLevel startUpLogLevel() const { return gdx::LogLevel::None; }
    // The current screen's render, after which the screens that left the scene stack during the
    // frame are released.
    void renderScreen(float delta);

    std::shared_ptr<scenes::QEVScreen> screen;

private:
    std::unique_ptr<GameHub> ownedHub;
    std::vector<std::function<void()>> posted;
};

}  // namespace tarvox::app
