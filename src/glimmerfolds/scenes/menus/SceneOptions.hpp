#pragma once

#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"

namespace gdx {
class EventListener;
}
namespace KORVEL2::actors::widgets {
class QEVWindow;
}

namespace glimmerfolds::scenes::menus {

// The options: music and sound volume sliders (0 to 100), a test sound and the credits window.
// Volume changes take effect at once through the hub; leaving with Back writes them to the
// profiles file. The window and full-screen boxes stay hidden: the game always runs in a window.
class SceneOptions : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* PREVIOUS_SCENE = "SceneMainMenu";

    SceneOptions(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneOptions(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    void init() override;
    // Saves the profiles (the volumes of the active one) and goes to the main menu.
    void gotoPreviousScene();
    void showWindowCredits();
    void hideWindowCredits();

    float getMaxMusicVolume() const { return maxMusicVolume; }
    float getMaxSoundVolume() const { return maxSoundVolume; }

private:
    float maxMusicVolume = 100;
    float maxSoundVolume = 100;
    std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> winCredits;
    std::shared_ptr<gdx::EventListener> btnWinCreditsCloseListener;
    std::shared_ptr<gdx::EventListener> backListener, testListener, creditsListener;
    std::shared_ptr<gdx::EventListener> musicListener, soundListener;
    std::shared_ptr<gdx::Actor> overlay;
};

}  // namespace glimmerfolds::scenes::menus
