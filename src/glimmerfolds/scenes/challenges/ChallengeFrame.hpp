#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"

namespace gdx {
class EventListener;
}
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVImageButton;
class QEVLabel;
class QEVParticles;
class QEVTextButton;
class QEVWindow;
}  // namespace KORVEL2::actors::widgets
namespace glimmerfolds {
class User;
}
namespace tarvox::app {
class GameHub;
}
namespace glimmerfolds::scenes::extra {
class OverlayActor;
}

namespace glimmerfolds::scenes {

// What the three challenges have in common, built once and set up by each game with its own
// Style: the shared actors, the dim overlay, the opening (a blinking game description and the
// 3-2-1-go countdown), the win title (jackpot and memory), the coins window and the two ways out
// (OK saves the profiles and leaves, the close button leaves without saving). Every way out opens
// the game's next scene, held in the game's own static.
//
// Each scene calls, from its init(): begin() (checks the profile, looks the shared actors up),
// then the steps of its own order.
class ChallengeFrame {
public:
    using QEVImage = KORVEL2::actors::widgets::QEVImage;
    using QEVImageButton = KORVEL2::actors::widgets::QEVImageButton;
    using QEVLabel = KORVEL2::actors::widgets::QEVLabel;
    using QEVParticles = KORVEL2::actors::widgets::QEVParticles;
    using QEVTextButton = KORVEL2::actors::widgets::QEVTextButton;
    using QEVWindow = KORVEL2::actors::widgets::QEVWindow;

    static constexpr const char* MUSIC = "BonusBg";
    static constexpr const char* OVERLAY_NAME = "windowBackgroundActor";

    // Where the games differ in the frame.
    struct Style {
        // The overlay lies on the stage and takes every press while shown (jackpot, memory); else
        // the coins window draws it behind itself (coins).
        bool overlayOnStage = true;
        // The countdown images come to the front before they play.
        bool countdownToFront = true;
        // Whether the game shows the win title and its effects (looked up at begin()).
        bool winPresentation = true;
        // Seconds between the end of the game and the coins window.
        float coinsWindowDelay = 5;
        // The won coins go into the profile when the game ends (jackpot); else in the fill step.
        bool coinsAtEnd = false;
        // "BonusWin" plays in the fill step (coins).
        bool bonusWinInFill = false;
        // The close button stops taking presses when the game ends (jackpot, coins).
        bool closeOffAtEnd = true;
        // The overlay comes to the front when the window is prepared (memory), so it dims the win
        // title too.
        bool overlayToFrontAtEnd = false;
    };

    // hub: the scene's service hub; tag: the game's log tag; nextScene: the game's static, read at
    // the moment the player leaves.
    ChallengeFrame(KORVEL2::scenes::SceneSuper& scene, tarvox::app::GameHub* hub, std::string tag, Style style,
                   const std::string& nextScene);
    ~ChallengeFrame();
    ChallengeFrame(const ChallengeFrame&) = delete;
    ChallengeFrame& operator=(const ChallengeFrame&) = delete;

    // The start of every visit: without an active profile, or with an actor missing from the
    // actor list (the shared ones, and the game's own that ownLookUps asks for with require()),
    // logs, leaves for the main menu and answers false (the scene then builds nothing more).
    // Otherwise the shared actors are in the fields below.
    bool begin(const std::function<void()>& ownLookUps = {});
    // The actor of that name and kind into field; a missing one is noted for begin().
    template <class T>
    bool require(std::shared_ptr<T>& field, const std::string& name) {
        field = content ? content->template require<T>(name) : nullptr;
        return field != nullptr;
    }
    // The active profile (the game's profile record), or nullptr.
    User* activeUser() const;
    // Whether one of the exits has been taken this visit.
    bool isLeaving() const { return leaving; }

    // A uniform random order through the game's shared generator (seedable, so runs repeat).
    template <class T>
    static void shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[gdx::MathUtils::random(i)]);
    }
    // Stops every sound and starts the music "BonusBg".
    void startMusic();
    void stopMusic();
    void playSound(const std::string& name);

    // Shows "imgBg" and "btnNext" and puts the two exits on their buttons. beforeLeaving runs
    // first on either way out (the jackpot stops its reel sound there).
    void setUpExits(std::function<void()> beforeLeaving = {});
    // Builds the overlay anew: on the stage (one only, an older one is removed), in front and
    // taking every press; or, for the coins, as the window's background.
    void buildOverlay();
    void showOverlay(bool visible);

    // The opening: the description blinks and stays 6 s; the countdown 3, 2, 1, go ends after
    // 8.2 s with endOfOpening. With an on-stage overlay, the overlay comes to the front and shows
    // first.
    void showGameDesc();
    void showReadyGo(std::function<void()> endOfOpening);

    // The win title at (960 - width / 2, y) (centred vertically when y < 0), the result text
    // under it and the victory and confetti effects.
    void prepareWinEffects();
    void showWinPresentation(const std::string& resultText, float y);

    // The coins window of a finished game: it shows after the game's delay, scaling in. won gives
    // the game's coins at the moment they are counted: when the game ends or in the window's fill
    // step, as the game's Style says (coins caught until then count).
    void showCoinsWindow(std::function<int()> won);
    // Fills the window's three figures with the active profile's coins, the won coins and their
    // sum; the coins added to the profile as well when add is true.
    void fillCoins(int won, bool add);

    // The two exits. OK saves every profile first; both open the next scene (the main menu, logged,
    // when the game was opened without one).
    void gotoNextScene();
    void minigameFinished();

    // The shared actors (valid after begin() answered true).
    std::shared_ptr<QEVImage> imgBg;
    std::shared_ptr<QEVImageButton> btnNext;
    std::shared_ptr<QEVWindow> winYourCoins;
    std::shared_ptr<QEVTextButton> btnCloseYourCoins;
    std::shared_ptr<QEVLabel> lblOldCoins, lblWonCoins, lblNewCoins;
    std::shared_ptr<QEVLabel> lblGameDesc;
    // imgReady1 holds the digit 3 (shown first), imgReady3 the digit 1 (shown last).
    std::shared_ptr<QEVImage> imgReady1, imgReady2, imgReady3, imgReadyGo;
    std::shared_ptr<extra::OverlayActor> windowBackgroundActor;
    // Win presentation (jackpot and memory).
    std::shared_ptr<QEVImage> imgWinResult;
    std::shared_ptr<QEVLabel> lblGeneralResultSub;
    std::shared_ptr<QEVParticles> particlesVictory;
    std::shared_ptr<QEVParticles> particlesConfetti[3];

private:
    void leave(bool save);

    KORVEL2::scenes::SceneSuper& scene;
    tarvox::app::GameHub* hub;
    const std::string tag;
    const Style style;
    const std::string& nextScene;
    std::function<void()> beforeLeaving;
    std::shared_ptr<gdx::EventListener> btnNextListener, btnOKYourCoinsListener, windowBackgroundActorListener;
    std::unique_ptr<extra::SceneContent> content;
    bool leaving = false;
};

}  // namespace glimmerfolds::scenes
