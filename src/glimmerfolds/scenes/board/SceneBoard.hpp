#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/core/Vector2.hpp"
#include "glimmerfolds/boards/services/ICompletionRewards.hpp"
#include "glimmerfolds/boards/triggers/TriggerSceneHooks.hpp"
#include "glimmerfolds/boards/views/ICompletionScene.hpp"
#include "glimmerfolds/scenes/board/DecorativeZoom.hpp"
#include "glimmerfolds/scenes/board/HeroPower.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "tarvox/extra/SimpleCallback.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace gdx {
class Actor;
class EventListener;
class Group;
class Label;
}  // namespace gdx
namespace KORVEL2::actors::widgets {
class QEVAnimation;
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
namespace glimmerfolds::boards {
class Board;
class Hexagon;
}  // namespace glimmerfolds::boards
namespace glimmerfolds::boards::builder {
class BoardConfiguration;
}
namespace glimmerfolds::boards::dynamics {
class BoardDynamics;
}
namespace glimmerfolds::boards::services {
class IChainRewards;
class IHexagonView;
}
namespace glimmerfolds::boards::triggers {
class TriggerVM;
}
namespace glimmerfolds::boards::views {
class BoardFlyView;
class BoardView;
class CompletionRewards;
class MessageBox;
class MessageBoxSmall;
class PlayChainView;
class TimeTracker;
}  // namespace glimmerfolds::boards::views
namespace glimmerfolds::boards::views::sfx {
class SFXManager;
class SparkleLights;
}  // namespace glimmerfolds::boards::views::sfx
namespace glimmerfolds::scenes::extra {
class OverlayActor;
}

namespace glimmerfolds::scenes::board {

// The scene in which one board of the campaign is played, and the base of every board scene
// (tutorial, practice, battle and colosseum boards override its hooks).
//
// Each time it comes on top (and on every reset) it reads the level file of the router's
// position and builds the whole board afresh: model, trigger machine, controller, views,
// effects, windows and overlay. The level introduction plays (the dragon breathes the level's
// number in), the board zooms in, and play runs through the controller until the board is won
// (celebration, summary window, progress saved, next board) or stalls (the stalled window).
//
// Content problems (a required actor missing from the folder, no active profile, a position
// outside the campaign) are logged and the scene leaves for the main menu on its first frame
// outside a scene change.
//
// For drivers and tests (the drive tool's "play" command uses these):
//   isAcceptingPresses()   the board takes a press now: play has begun (introduction and zoom
//                          over), the board view is touchable, nothing is flying, no window is up,
//                          and the play chain has a scale to place
//   cellStageCentre(r, c)  where to press the cell (row, column), in stage units
//   cellActor(r, c)        the cell's actor;  isWon(), isStalled()  how the board ended
class SceneBoard : public KORVEL2::scenes::SceneSuper, public boards::views::ICompletionScene {
public:
    static constexpr const char* TAG = "SceneBoard";
    static constexpr const char* ROUTER = "SceneBoardReset";
    static constexpr const char* MUSIC = "BoardBg";
    static constexpr int CHEST_COINS = 80;
    static constexpr int BEST_COMPLETION_COINS = 90;
    static constexpr int MIN_COMPLETION_COINS = 10;
    static constexpr float SUMMARY_DELAY = 0.5f;
    static constexpr float STALLED_WINDOW_DELAY = 3.0f;
    static constexpr float SHAKE_SECONDS = 0.5f;

    SceneBoard(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneBoard(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~SceneBoard() override;

    // ---- scene life cycle ---------------------------------------------------------------------
    void init() override;
    // show()'s steps, the window size and the texts, then init(): the board is built afresh.
    void reset() override;
    // Shake, zoom step, clear + act + draw, one step of the trigger machine.
    void render(float delta) override;
    void dispose() override;
    std::string toString() const override { return "SceneBoard[" + sceneName + "]"; }

    // ---- texts of the top bar and the level label (text store 30 "LEVEL", 31 "SCORE") -----
    static std::string coinsText(int coins);                // "x %d"
    static std::string scoreText(int score);                // "%s: %09d"
    static std::string levelIdText(int level, int sublevel);  // "%s %d-%d"
    // The pauses of the thunder on level 10: before the first clap, then between claps.
    static std::pair<float, float> thunderPauses(float r1, float r2) { return {7 + 3 * r1, 10 + 5 * r2}; }

    // ---- reading and building ---------------------------------------------------------------
    virtual void readBoard();
    // What a board scene plays when its level file is missing or cannot be read.
    static std::shared_ptr<boards::builder::BoardConfiguration> defaultConfiguration();
    // The level file of the archive at that path ("lv/1-8"); the default board (logged) when it
    // is missing. A file that cannot be read is logged, the scene leaves for the main menu, and
    // the answer is nullptr.
    std::shared_ptr<boards::builder::BoardConfiguration> readLevelFile(const std::string& path);
    virtual void buildBoard(const boards::builder::BoardConfiguration& configuration);
    virtual std::shared_ptr<boards::Board> createBoard(const boards::builder::BoardConfiguration& configuration);
    virtual void setupBoardDynamics();
    virtual void setBoardDynamics(std::shared_ptr<boards::dynamics::BoardDynamics> dynamics);
    virtual void startLevel() {}
    virtual void setupHexagonView();
    virtual void setupDecorations();
    virtual void setupLevelID(int level, int sublevel);
    virtual void setupItems();
    virtual void setupTopBar();
    virtual void setupButtons();
    virtual void setupWellDoneVictory();
    virtual void setupConfirmExitLevelWindow();
    virtual void setupWinAvatarTalk();
    // The goal panel, the chain highlights and the captured-chain display of this board.
    virtual std::shared_ptr<gdx::Actor> createTargetView();
    virtual std::shared_ptr<gdx::Actor> createChainHighlightView();
    virtual std::shared_ptr<gdx::Actor> createCapturedChainHL();

    // ---- services to the model, views and subclasses ------------------------------------------
    virtual std::string getMusicToPlay() const { return MUSIC; }
    virtual void playSound(const std::string& name);
    virtual void stopAllSounds();
    virtual void enableBoardTouch();
    virtual void disableBoardTouch();
    virtual void enableUIButtons();
    virtual void disableUIButtons();
    virtual void afterColumnMoved() {}
    virtual void showArrowUp(boards::Hexagon& hexagon);
    virtual void showArrowDown(boards::Hexagon& hexagon);
    int getBestCompletionCoins() const override { return BEST_COMPLETION_COINS; }
    int getMinCompletionCoins() const override { return MIN_COMPLETION_COINS; }
    virtual float getDelayForSummaryWindow() const { return SUMMARY_DELAY; }
    int getLevelCoins() const override { return curCoins; }
    int getLevelCoinsUsed() const override { return curCoinsUsed; }
    int getLevelScore() const override { return curScore; }
    virtual const std::shared_ptr<boards::views::BoardView>& getBoardView() const { return boardView; }
    virtual void updateCoins();
    virtual void updateScore();
    virtual void updatePlayerName();
    virtual void setLevelIDText(int level, int sublevel);
    virtual void updateLevelID();
    virtual void setSavedWhere();
    virtual void shakeScreen();
    virtual void shakeBoardCells();
    virtual void startDecorativeZoom();
    // Prints the names of the root's actors (a development aid).
    virtual void debugview();

    // ---- victory, windows, progress -----------------------------------------------------------
    virtual void saveCompletionRewards(boards::views::CompletionRewards& result);
    virtual void saveLevelProgress();
    virtual void showWellDoneVictory();
    virtual void showVictorySummaryWindow();
    virtual void adjustTimeLabels(std::int64_t /*bestTime*/) {}
    virtual void addAfterVictoryAward(tarvox::extra::VoidCallbackPtr award);
    virtual void processAfterVictoryAward();
    virtual void gotoNextBoard();
    virtual bool hasToPlayMinigame();
    virtual void gotoMinigame();
    virtual void gotoFinalBattle();
    virtual void gotoEnding();
    virtual void resetBoard();
    virtual void exitBoard();
    virtual void gotoLevelSelection();
    virtual void nextLevel();
    virtual void nextSubLevel();
    virtual void previousLevel();
    virtual void previousSubLevel();
    virtual void showWindow(const std::shared_ptr<KORVEL2::actors::widgets::QEVWindow>& window);
    virtual void showWindow(const std::shared_ptr<KORVEL2::actors::widgets::QEVWindow>& window, float delay);
    virtual void closeWindow(const std::shared_ptr<KORVEL2::actors::widgets::QEVWindow>& window);
    virtual void closeAllWindows();
    virtual void hideMessageBoxSmall();

    // ---- hero powers and items ----------------------------------------------------------------
    // The five power buttons of the bottom row, built on every board from the actor list; the
    // profile's powers show (owned ones active, a just awarded one flying in), the others inactive,
    // and none at all (nor the book of powers) for a profile that owns no power.
    virtual void buildHeroPowerButtons();
    virtual void allowClicksOnPowers(bool allow);
    virtual void enableAllHeroPowers(bool enable);
    virtual void disableAllHeroPowers() { enableAllHeroPowers(false); }
    // Remembers each power's active flag / gives each power its remembered flag back.
    virtual void getAllHeroPowersState();
    virtual void setAllHeroPowersState();
    virtual bool levelAcceptsHeroPowers() const { return true; }
    // Plain boards take Prescience, Ray and Berserk; Chains and Fury Storm need a rival.
    virtual bool levelAcceptsPower(const HeroPower& power) const;
    // The cost is covered by the profile's coins plus the coins of this board.
    virtual bool canUsePower(const HeroPower& power) const;
    // While the level introduction or the zoom runs, and while the power's button is inactive.
    virtual bool temporarilyForbidden(const HeroPower& power) const;
    // The powers' effects (a click pays first, through the power's callback).
    virtual void useHeroPowerPrescience();
    virtual void useHeroPowerRay();
    virtual void useHeroPowerSilence();
    virtual void useHeroPowerBerserk();
    virtual void useHeroPowerFuryStorm();
    // The items' effects: a ray on a random breakable cell, the berserk over the whole board, the
    // scale storm against the rival (nothing without one), the silence (battle boards).
    virtual void useItemRay();
    virtual void useItemBerserk();
    virtual void useItemScaleStorm();
    virtual void useItemSilence() {}
    virtual void breakShard();
    virtual void breakShard(boards::Hexagon& cell);
    virtual void breakShard(boards::Hexagon& cell, float delay);
    virtual void battleRay(boards::Hexagon& cell);
    virtual void revealPotion(boards::Hexagon& cell, float duration, float delay);
    virtual void showRivalAttack(boards::Hexagon& cell);
    virtual void showRivalAttackDestroySlayer(boards::Hexagon& cell);
    virtual void showRivalAttackInvisible(boards::Hexagon& cell);
    virtual void showAwardGold(boards::Hexagon& cell);
    // The victory sequence with the board's result computed but not saved (a development aid).
    virtual void forceVictory();

    // ---- for drivers and tests --------------------------------------------------------------
    bool isAcceptingPresses() const;
    // The power widget of that index (0 Prescience .. 4 Fury Storm), or null before a build.
    HeroPower* getHeroPower(int index) const;
    // The developer keys' listener (made with the scene; attached only in developer builds).
    const std::shared_ptr<gdx::EventListener>& getControlListener() const { return controlListener; }
    // Whether this build attaches the developer keys (the CMake option GLIMMER_DEVELOPER).
    static bool developerKeysAttached();
    // The board was won (its result is recorded) / the controller reported it stalled.
    bool isWon() const { return achievedCompletionRewards != nullptr; }
    bool isStalled() const { return stalledReported; }
    // The actor of the cell (row, column), or null.
    gdx::Actor* cellActor(int row, int col) const;
    std::optional<gdx::Vector2> cellStageCentre(int row, int col) const;
    bool isInDecorativeZoom() const { return zoom.isRunning(); }
    bool isZoomSetup() const { return zoomSetup; }
    const DecorativeZoom& getZoom() const { return zoom; }
    int getCurLevel() const { return curLevel; }
    int getCurSubLevel() const { return curSubLevel; }
    const std::shared_ptr<boards::Board>& getBoard() const { return board; }
    const std::shared_ptr<boards::dynamics::BoardDynamics>& getBoardDynamics() const { return boardDynamics; }
    const std::shared_ptr<boards::views::TimeTracker>& getTimeTracker() const { return timeTracker; }
    const std::shared_ptr<boards::views::CompletionRewards>& getAchievedCompletionRewards() const {
        return achievedCompletionRewards;
    }
    const std::vector<tarvox::extra::VoidCallbackPtr>& getAfterVictoryAwards() const { return afterVictoryAwards; }
    const std::shared_ptr<KORVEL2::actors::widgets::QEVWindow>& getLastClosingWindow() const {
        return lastClosingWindow;
    }
    boards::views::MessageBox* getMessageBox() const { return messageBox.get(); }
    boards::views::MessageBoxSmall* getMessageBoxSmall() const { return messageBoxSmall.get(); }
    // The callbacks the scene installs (the model runs them; tests too).
    const tarvox::extra::TypedCallback<std::shared_ptr<boards::services::ICompletionRewards>>::Ptr& getCompletionCallback() const { return completionCallback; }
    const tarvox::extra::VoidCallbackPtr& getBoardStalledCallback() const { return boardStalledCallback; }
    const tarvox::extra::TypedCallback<std::string>::Ptr& getSoundPlayCallback() const { return soundPlayCallback; }
    const tarvox::extra::TypedCallback<int>::Ptr& getScoreWonCallback() const { return scoreWonCallback; }
    const tarvox::extra::TypedCallback<boards::Hexagon*>::Ptr& getAwardGoldCallback() const { return awardGoldCallback; }
    // Whether the set-up failed (logged) and the scene is on its way to the main menu.
    bool isLeaving() const { return !leaveReason.empty(); }

protected:
    using Window = KORVEL2::actors::widgets::QEVWindow;
    using WindowPtr = std::shared_ptr<Window>;

    // The active profile, or null.
    User* activeUser() const;
    // Records why the scene cannot go on (logged once); render() leaves for the main menu.
    void leave(const std::string& reason);
    // Every actor this scene needs, looked up once per build; false (recorded) when one is
    // missing.
    virtual bool lookUpActors();
    template <class T>
    std::shared_ptr<T> require(const std::string& name) {
        return content->require<T>(name);
    }
    void setupCompletionRewards();
    void setupChainRewards();
    void setupCompletionWindow();
    void setupStalledWindow();
    void setupConfirmResetLevelWindow();
    void setupConfirmLevelSelectionWindow();
    void setupPowerInfoWindow();
    void setupYesNoWindow(const WindowPtr& window, const std::string& textLabel, int textId, const std::string& yes,
                          const std::string& no, const std::shared_ptr<gdx::EventListener>& yesListener,
                          const std::shared_ptr<gdx::EventListener>& noListener);
    void registerButton(const std::string& name, const std::shared_ptr<gdx::EventListener>& listener);
    void disposeViews();
    void setupWindowOverlay();
    void zoomStep(float delta);
    void applyCellWidth(float width);
    void startThunder();
    void floatLabel(KORVEL2::actors::widgets::QEVLabel& label, const std::string& text, float x, float y);
    friend class BoardDeveloperKeys;
    // Hero powers: what the profile and the level make of each button.
    void updateHeroPowerButtons();
    // Ray and Berserk with no cell they could destroy.
    bool powerWouldHaveNoEffect(const HeroPower& power) const;
    // A click on a power: the rules, then payment and the power's effect.
    void usePower(int index);
    // A power whose effect has ended goes back to what its ownership and the level give it.
    void restorePowerButton(int index);
    HeroPower* power(int index) const;
    int indexOfPower(const HeroPower& power) const;
    bool& currentActivePower(int index);
    void showMessagePowerUnavailable(const HeroPower& power);
    void showMessagePowerHasNoEffect(const HeroPower& power);
    void showPowerMessage(const std::string& text);
    // Items and cell effects.
    void useItemRay(boards::Hexagon& cell);
    void useItemBomb();
    void useItemBomb(boards::Hexagon& cell);
    void useItemBomb2();
    void useItemBomb2(boards::Hexagon& cell);
    void destroyHexagon(boards::Hexagon& cell) { breakShard(cell); }
    void blockBroken(boards::services::IHexagonView& view);
    boards::Hexagon* getRandomBreakableHexagon() const;
    bool atLeastOneBreakableHexagon() const;
    // Development aids (the developer keys).
    void forceStalled();
    void zoomIn();
    void zoomOut();
    void compileBackgrounds();
    void activateFirstBagOfCoins();
    void activateFirstBomb();
    void activateFirstColumnMoveDown();
    void activateFirstColumnMoveUp();
    void activateFirstTrigger(const std::string& program);
    void runCompletion(const std::shared_ptr<boards::services::ICompletionRewards>& rewards);
    void runStalled();
    void pressedCompletionOk();

    // Level
    int curLevel = 1;
    int curSubLevel = 1;
    int rows = 0;
    int cols = 0;
    std::string boardDir = "lv";

    // Model and machine
    std::shared_ptr<boards::Board> board;
    std::shared_ptr<boards::triggers::TriggerVM> vm;
    std::shared_ptr<boards::triggers::TriggerSceneHooks> triggerHooks;
    std::shared_ptr<boards::dynamics::BoardDynamics> boardDynamics;

    // Views
    std::shared_ptr<boards::views::BoardView> boardView;
    // The board the views above observe (they are detached from it before they go).
    std::shared_ptr<boards::Board> viewsBoard;
    std::shared_ptr<boards::views::PlayChainView> playChainView;
    std::shared_ptr<gdx::Actor> boardTargetView;
    std::shared_ptr<gdx::Actor> chainHighlightView;
    std::shared_ptr<boards::views::BoardFlyView> boardFlyView;
    std::shared_ptr<gdx::Actor> capturedChainHLView;
    std::shared_ptr<boards::views::sfx::SparkleLights> sparkleLightsForAwesome;
    std::shared_ptr<boards::views::CompletionRewards> completionRewards;
    std::shared_ptr<boards::services::IChainRewards> chainRewards;
    std::unique_ptr<boards::views::sfx::SFXManager> sfx;
    std::shared_ptr<gdx::Group> sfxGroup;
    std::shared_ptr<boards::views::TimeTracker> timeTracker;
    std::unique_ptr<boards::views::MessageBox> messageBox;
    std::unique_ptr<boards::views::MessageBoxSmall> messageBoxSmall;

    // Counters of this board
    int curCoins = 0;
    int curCoinsUsed = 0;
    int curScore = 0;

    // Actors looked up
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblCoinsTopBar, lblScoreTopBar, lblPlayerNameTopBar,
        lblLevelIDTopBar, lblLevelID, lblGotCoins, lblGotRivalHit, lblMessage, lblInternalGoalBarCaption,
        lblChainLength, helperLabel;
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> particles_message, particles_victory_window,
        particlesBoardZoom, hexPlaced;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> imgInternalGoalBar, playChainViewBaseBar, imgTopBar,
        imgBackground;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImageButton> btnExitLevel, btnResetLevel, btnGotoLevelSelection,
        btnMagilog;
    WindowPtr winCompletion, winStalled, winConfirmExitLevel, winConfirmResetLevel, winConfirmLevelSelection,
        winPowerInfo, lastClosingWindow;
    // Victory
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> wellDonePart1, wellDonePart2, imgRune, imgRuneCenter;
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> wellDoneToLeft, wellDoneToRight, fireworks1, fireworks2,
        fireworks3;
    // Level introduction
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> imgDragonHead1, imgDragonHead2;
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> particlesFlameChamber, particlesDragonFlameMouth;
    // Hero powers
    std::shared_ptr<gdx::Group> groupPowers;
    std::unique_ptr<HeroPower> powerPrescience, powerRay, powerSilence, powerBerserk, powerFuryStorm;
    bool currentActivePowerPrescience = false, currentActivePowerRay = false, currentActivePowerSilence = false,
         currentActivePowerBerserk = false, currentActivePowerFuryStorm = false;
    // Seconds after the build at which a just awarded power flies in (battle boards wait longer).
    float powerAssignmentDelay = 3.0f;
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> heroPowerPrescience, heroPowerSilence,
        heroPowerSilenceBreak;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> imgChainLeft, imgChainRight;

    // Overlay
    std::shared_ptr<extra::OverlayActor> windowBackgroundActor;
    std::shared_ptr<gdx::EventListener> windowBackgroundActorListener;

    // Awards
    std::vector<tarvox::extra::VoidCallbackPtr> afterVictoryAwards;
    std::shared_ptr<boards::views::CompletionRewards> achievedCompletionRewards;

    // Shake
    bool shake = false;
    float shakeDuration = 0;
    gdx::Vector2 cameraPositionBeforeShake;

    // Decorative zoom
    DecorativeZoom zoom;
    bool zoomSetup = false;

    // Callbacks (made once, reused across boards)
    tarvox::extra::TypedCallback<std::shared_ptr<boards::services::ICompletionRewards>>::Ptr completionCallback;
    tarvox::extra::VoidCallbackPtr boardStalledCallback;
    tarvox::extra::TypedCallback<std::string>::Ptr soundPlayCallback;
    tarvox::extra::TypedCallback<int>::Ptr scoreWonCallback;
    tarvox::extra::SimpleCallbackPtr afterResetCallback;
    tarvox::extra::TypedCallback<boards::Hexagon*>::Ptr awardGoldCallback;
    tarvox::extra::TypedCallback<boards::services::IHexagonView*>::Ptr blockBrokenCallback;
    tarvox::extra::TypedCallback<boards::Hexagon*>::Ptr hexagonDestroyedByItemCallback, itemUsedCallback;
    tarvox::extra::SimpleCallbackPtr powerNewChainCallback, powerRayCallback, powerSilenceCallback, powerBerserkCallback,
        powerDirectHitCallback;

    // Button listeners (made once)
    std::shared_ptr<gdx::EventListener> btnOKCompletionListener, btnOKStalledListener, btnCancelStalledListener,
        btnOKConfirmExitYesListener, btnOKConfirmExitNoListener, btnOKConfirmResetYesListener,
        btnOKConfirmResetNoListener, btnOKConfirmLevelSelectionYesListener, btnOKConfirmLevelSelectionNoListener,
        btnCloseWinPowerInfoListener, btnExitLevelListener, btnResetLevelListener, btnGotoLevelSelectionListener,
        btnMagilogListener;
    // The developer keys (BoardDeveloperKeys), attached to the stage only in developer builds.
    std::shared_ptr<gdx::EventListener> controlListener;

    std::unique_ptr<extra::SceneContent> content;
    std::string leaveReason;
    bool leftForMainMenu = false;
    bool built = false;
    bool stalledReported = false;
};

}  // namespace glimmerfolds::scenes::board
