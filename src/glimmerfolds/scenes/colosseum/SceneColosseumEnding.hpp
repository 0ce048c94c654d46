#pragma once

#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"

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

namespace glimmerfolds::scenes::colosseum {

// The congratulations after a colosseum victory over the last rival: ten steps on timers alone
// (eight praise messages, the player's lifetime statistics, and a closing screen with "The End",
// thanks, the logo and confetti). The only way out is the final button, shown 8 s into the closing
// screen, which opens the main menu. It writes nothing to the profile. Entering it again plays it
// all again.
class SceneColosseumEnding : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* TAG = "SceneColosseumEnding";
    static constexpr const char* MUSIC = "Ending";
    static constexpr const char* NEXT_SCENE = "SceneMainMenu";
    static constexpr const char* APPLAUSE = "endingApplause";
    static constexpr int STEPS = 10;

    SceneColosseumEnding(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneColosseumEnding(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~SceneColosseumEnding() override;

    void init() override;
    // The base's steps, then init(): the sequence starts again at step 1.
    void reset() override;

    int getCurrentStep() const { return curScene; }
    bool isClickAllowed() const { return clickAllowed; }

    // "%d hours, %d minutes and %d seconds" for a play time in seconds.
    static std::string playTimeText(std::int64_t totalSeconds);
    // The statistics text of the profile's score, coins, plays, chains and play time.
    static std::string statisticsText(int score, int totalCoins, int totalPlays, int totalChains,
                                      std::int64_t totalSeconds);

private:
    void gotoNextScene();
    void gotoMainMenu();
    void showSimpleMessage(int id, float wait = 5, float y = 620);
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
    // After `seconds` on the step timer ("imgBg1"), the next step.
    void nextAfter(float seconds);

    std::shared_ptr<tarvox::external::TypewriterLabel> lblText, lblTextBig;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblMessage, lblMessageBig, lblThanks, lblCopyright, lblEnd;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> imgLogo, imgBg1, imgBg2, imgBg3, imgBg4;
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> particlesConfetti1, particlesConfetti2, particlesConfetti3;
    std::shared_ptr<gdx::Actor> overlay;
    std::shared_ptr<gdx::Button> btnMenu;
    int curScene = 0;
    bool clickAllowed = false;
    std::shared_ptr<gdx::EventListener> imgBgListener, btnMenuListener;
    std::string playerName;
    int score = 0, totalCoins = 0, totalPlays = 0, totalChains = 0;
    std::int64_t totalTime = 0;
};

}  // namespace glimmerfolds::scenes::colosseum
