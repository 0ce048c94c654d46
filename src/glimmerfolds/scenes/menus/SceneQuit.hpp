#pragma once

#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"

namespace gdx {
class EventListener;
}

namespace glimmerfolds::scenes::menus {

// "Are you sure you want to quit?", put on top of the current scene by the scene manager when the
// window is asked to close while quit trapping is on (and by the map's quit button). Yes ends the
// program (the profiles are not saved on this road); No uncovers the scene below unchanged. While
// it is shown quitting is not trapped, so a second close request ends the program at once.
class SceneQuit : public KORVEL2::scenes::SceneSuper {
public:
    SceneQuit(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneQuit(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    void init() override;
    // The base's show, then quit trapping off.
    void show() override;
    // Quit trapping on again.
    void hide() override;
    void gotoPreviousScene();

private:
    std::shared_ptr<gdx::EventListener> yesListener;
    std::shared_ptr<gdx::EventListener> noListener;
};

}  // namespace glimmerfolds::scenes::menus
