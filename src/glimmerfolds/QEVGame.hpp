#pragma once

#include <string>

#include "tarvox/app/QEVApplicationListener.hpp"

namespace tarvox::app {
class BuildConfig;
}

namespace glimmerfolds {

// The game's application object: its create() performs the whole start-up.
class QEVGame : public tarvox::app::QEVApplicationListener {
public:
    // The namespace under which the game's scene classes are registered.
    static constexpr const char* SCENE_PACKAGE = "com.mossgate.glimmerfolds.scenes";

    // Keeps the settings and reads the start scene at once. The settings must outlive the game.
    explicit QEVGame(tarvox::app::BuildConfig& config);

    void create() override;
    // The scene create() opens first: the launch settings' start scene unless set here before
    // create() (the drive tool opens any scene first this way).
    void setStartScene(std::string scene) { startAtScene = std::move(scene); }
    const std::string& getStartScene() const { return startAtScene; }
    // Hides the current screen, then releases the hub's services. The profiles are not saved.
    void dispose() override;
    void pause() override;
    void resume() override;

protected:
    // Registers the scene classes the scene manager creates by name.
    virtual void registerScenes();
    // Registers every widget kind's construction signature before the first actor list is read.
    virtual void registerWidgetKinds();

    tarvox::app::BuildConfig& config;
    std::string startAtScene;
};

}  // namespace glimmerfolds
