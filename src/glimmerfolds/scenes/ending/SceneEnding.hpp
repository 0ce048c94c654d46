#pragma once

#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/core/Color.hpp"

namespace gdx {
class Actor;
class Button;
class EventListener;
}  // namespace gdx
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVLabel;
class QEVParticles;
}  // namespace KORVEL2::actors::widgets
namespace tarvox::external {
class TypewriterLabel;
}

namespace glimmerfolds::scenes::ending {

// The closing cinematic of the story, after the final battle. On entry the active profile goes
// back to the first board of the campaign with "SceneModeSelect" as its resume scene, and the
// profiles are saved (so leaving early loses nothing). Then twelve steps, each advanced by a click
// once its prompt shows: the Dark Mentor's last words and his disappearance, the freed elf and the
// princess talking, the kingdom at peace, the celebration, and the final screen with "The End",
// thanks, the logo and the button back to the main menu.
class SceneEnding : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* TAG = "SceneEnding";
    static constexpr const char* MUSIC = "Ending";
    static constexpr const char* NEXT_SCENE = "SceneMainMenu";
    static constexpr const char* RESUME_SCENE = "SceneModeSelect";
    static constexpr int STEPS = 12;

    SceneEnding(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneEnding(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~SceneEnding() override;

    void init() override;
    // The base's steps, then init(): the profile is written and saved again, and the steps restart.
    void reset() override;

    int getCurrentStep() const { return curScene; }
    bool isClickAllowed() const { return clickAllowed; }

private:
    void gotoNextScene();
    void gotoMainMenu();
    void showMessage1();
    void showMessage2();
    void showMessage3();
    void showMessage4();
    void showMessage5();
    void showMessage6();
    void showMessage7();
    void showMessage8();
    void showMessage9();
    void showMessage10();
    void showMessage11();
    void showMessage12();

    void showTypewritterText(tarvox::external::TypewriterLabel& label, int id, float y = 160);
    void showClickToContinue(float delay, const gdx::Color& color);
    // The speaker leaving is hidden at once; the one entering slides in.
    void swapCharacter(gdx::Actor& leaving, gdx::Actor& entering);

    std::shared_ptr<tarvox::external::TypewriterLabel> lblText, lblTextBig;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblMessage, lblMessageBig, lblThanks, lblCopyright, lblEnd;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> imgLogo, imgBg1, imgBg2, imgBg3, imgBarBot, imgBarTop;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> imgDarkMentor, imgElf, imgClaudine;
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> particlesMentor, particlesConfetti1, particlesConfetti2,
        particlesConfetti3;
    std::shared_ptr<gdx::Actor> overlay;
    std::shared_ptr<gdx::Button> btnMenu;
    int curScene = 0;
    bool clickAllowed = false;
    std::shared_ptr<gdx::EventListener> imgBgListener, btnMenuListener;
    std::string playerName;
};

}  // namespace glimmerfolds::scenes::ending
