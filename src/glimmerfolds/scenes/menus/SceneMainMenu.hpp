#pragma once

#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"

namespace gdx {
class EventListener;
}
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVImageButton;
class QEVLabel;
class QEVParticles;
class QEVTextButton;
}  // namespace KORVEL2::actors::widgets
namespace glimmerfolds {
class User;
}

namespace glimmerfolds::scenes::menus {

// The title menu: the logo zooms in with a flash, a shooting star crosses the sky, waterfalls and
// clouds drift, and a dragon roars now and then. It greets the active player; Start Journey opens
// where that player left off, Options the options, and the welcome labels the players scene. Two
// small buttons open the game's web pages in the browser. It is the scene manager's unloader:
// reaching it drops the other loaded scenes.
class SceneMainMenu : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* MUSIC = "MainMenu";
    static constexpr const char* MODE_SELECT = "SceneModeSelect";
    static constexpr const char* PLAYERS = "ScenePlayers";
    static constexpr const char* OPTIONS = "SceneOptions";
    static constexpr const char* ROAR_1 = "dragonRoarBg1";
    static constexpr const char* ROAR_2 = "dragonRoarBg2";

    // The two web pages of the small buttons (settings of the program; the launcher sets them).
    static void setWebAddresses(std::string first, std::string second);
    static const std::string& getFirstWebAddress();
    static const std::string& getSecondWebAddress();

    // Where Start Journey leads the profile: its resume scene without leading and trailing blanks
    // and control characters; "SceneModeSelect" when nothing is left or the name is no scene the
    // game can open (then stored as the profile's resume scene, in memory, and the unknown name
    // logged). nullptr profile: "ScenePlayers".
    static std::string startJourneyScene(User* user);

    SceneMainMenu(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneMainMenu(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    // buildUI(), then the music.
    void init() override;
    // The base's reset, the welcome texts of the active profile, the music; no intro again.
    void reset() override;

    void playGame();
    void optionsGame();
    void quitGame();
    void selectPlayer();
    // "Welcome", or "Welcome, " and the active profile's name.
    std::string getWelcomeMessage();
    void updateWelcomeMessage();

    // The drawn interval between two roars (after the 4 s wait), 8 to 15 s.
    float getRoarInterval() const { return roarInterval; }

private:
    void buildUI();
    void playRoar();
    void open(const std::string& scene);
    void openWebPage(const std::string& address);

    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblWelcome;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblChangePlayer;
    std::shared_ptr<gdx::EventListener> playersListener, firstPageListener, secondPageListener;
    std::shared_ptr<gdx::EventListener> startListener, optionsListener, quitListener;
    float roarInterval = 0;
    bool built = false;
};

}  // namespace glimmerfolds::scenes::menus
