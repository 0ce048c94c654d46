#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "glimmerfolds/boards/battles/Attack.hpp"
#include "glimmerfolds/boards/battles/AttackInfo.hpp"
#include "glimmerfolds/boards/services/ScaleFlight.hpp"
#include "glimmerfolds/scenes/board/SceneBoard.hpp"

namespace tarvox::actors {
class ImagePartial;
}
namespace glimmerfolds::boards::battles {
class IBattle;
class RivalSimple;
}  // namespace glimmerfolds::boards::battles
namespace glimmerfolds::boards::dynamics {
class BoardDynamicsBattle;
}
namespace glimmerfolds::boards::views {
class BoardFlyViewRival;
}

namespace glimmerfolds::scenes::board {

// The board of a fight against a rival: the story's mini-boss and boss battles, the base of the
// battle tutorials, the final battle and the colosseum's battles.
//
// The board is an empty grid of the battle's size. A "VS" introduction brings both portraits in,
// then the battle starts: the player's captured scales fly into the rival and hit it, captured
// potions heal it, and after each play the rival takes its turn (the stage dims, its message
// shows, its attacks land on the board one by one). The rival's defeat is the board's victory;
// a story battle that beats a rival still locked in the colosseum announces it after the summary.
//
// The rules (damage, attack choice, potions, skipped turns) are the battle controller's and the
// rival's; this scene shows what they decide and tells them through the lock table when a hit
// display has ended. A stalled battle board shows the rival's taunt and plays "boardLocked",
// without the board scene's stalled window: the window would return on every turn while the
// board stays stalled, and the powers that can free the board would sit under it.
class SceneBoardBattle : public SceneBoard {
public:
    static constexpr const char* TAG = "SceneBoardBattle";
    static constexpr const char* MUSIC = "BoardBgBattle";
    static constexpr int BEST_COMPLETION_COINS = 200;
    static constexpr int MIN_COMPLETION_COINS = 100;
    static constexpr float ENEMY_BASE_X = 60;
    static constexpr float ENEMY_BASE_Y = 560;
    static constexpr float AVATAR_X = 1500;
    static constexpr float AVATAR_Y = 330;
    static constexpr float PORTRAIT_SCALE = 0.5f;
    // The introduction's length: the battle starts then.
    static constexpr float INTRO_SECONDS = 2.7f;
    // What the rival's turn waits for when the play that ends hit it (the hit is shown first).
    static constexpr float AFTER_HIT_DELAY = 2.3f;
    static constexpr float DEFAULT_RIVAL_ATTACK_MESSAGE_DELAY = 1.7f;
    static constexpr float ATTACK_DISPLAY_EXTRA = 0.7f;
    static constexpr int POTION_ENERGY = 60;
    static constexpr int FURY_STORM_HIT = 20;
    // The turns a silenced rival skips (beyond what remains of its countdown).
    static constexpr int SILENCE_TURNS = 3;
    static constexpr float POWER_ASSIGNMENT_DELAY = 6.0f;
    static constexpr int PLAYER_NAME_TEXT = 135;

    SceneBoardBattle(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneBoardBattle(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~SceneBoardBattle() override;

    std::string toString() const override { return "SceneBoardBattle[" + sceneName + "]"; }

    // ---- board scene hooks ----------------------------------------------------------------------
    void init() override;
    // The board scene's frame, with the trigger machine stepped twice.
    void render(float delta) override;
    void readBoard() override;
    std::shared_ptr<boards::Board> createBoard(const boards::builder::BoardConfiguration& configuration) override;
    void buildBoard(const boards::builder::BoardConfiguration& configuration) override;
    void setupBoardDynamics() override;
    void startLevel() override {}
    void setupLevelID(int, int) override {}
    std::string getMusicToPlay() const override { return MUSIC; }
    int getBestCompletionCoins() const override { return BEST_COMPLETION_COINS; }
    int getMinCompletionCoins() const override { return MIN_COMPLETION_COINS; }
    // Refused until the battle has started (the zoom ends before the introduction does).
    void enableBoardTouch() override;
    // Every power works against a rival.
    bool levelAcceptsPower(const HeroPower&) const override { return true; }
    // Also while the captured scales fly to the rival and while its potions wait to be drunk.
    bool temporarilyForbidden(const HeroPower& power) const override;
    // Ray and Berserk free a stalled board: the rival's taunt goes.
    void useHeroPowerRay() override;
    void useHeroPowerBerserk() override;
    void useHeroPowerFuryStorm() override;
    // The storm over the board, then its hit on the rival.
    void useItemScaleStorm() override;
    // The rival skips its next turns, chained in its medallion until they are over.
    void useItemSilence() override;

    // ---- the battle -----------------------------------------------------------------------------
    virtual void activateBattleAvatar();
    virtual void activateBattleRival();
    // The empty grid of the current board's battle.
    virtual std::shared_ptr<boards::builder::BoardConfiguration> createDefaultConfiguration();
    // The story battle at that 1-based position (Battle::NONE outside the table).
    virtual const boards::battles::IBattle& getBattle(int index);
    virtual std::string getColosseumUnlockName() const;
    // A copy of the unlock picture, a child of the unlock window.
    virtual std::shared_ptr<gdx::Actor> getColosseumUnlockImage();
    virtual std::shared_ptr<boards::battles::RivalSimple> getRival();
    virtual bool isWaitingForPotionConsumption() const { return waitingForPotionConsumption; }
    virtual std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> obtainParticlesPotionActivated();
    // One captured scale reached the rival.
    virtual void rivalHit(gdx::Actor* source);
    virtual void rivalPotionUsed();
    virtual void setBattleRival(int index);
    virtual void setRivalHitAmount(int amount);
    virtual bool shouldWeShowRivalMessage() const { return true; }
    virtual void showActivatedPotions();
    virtual void showRivalHitAmount();
    virtual void showRivalMessage(const std::string& text);
    virtual void showRivalMessage(const std::string& text, float seconds);
    virtual void startBattle();
    virtual void startRivalAttack();
    virtual void verifyIfColosseumUnlock();

    // ---- for drivers and tests ------------------------------------------------------------------
    const boards::battles::IBattle& getCurrentBattle() const { return *battle; }
    const std::shared_ptr<boards::battles::RivalSimple>& getCurrentRival() const { return rival; }
    const std::shared_ptr<boards::dynamics::BoardDynamicsBattle>& getBoardDynamicsBattle() const {
        return boardDynamicsBattle;
    }
    bool isRivalAlreadyDefeated() const { return rivalAlreadyDefeated; }
    bool isInHitSequence() const { return inHitSequence; }
    bool isRivalAttackStarted() const { return rivalAttackStarted; }
    float getRivalAttackMessageDelay() const { return rivalAttackMessageDelay; }
    // The attack display callback every attack runs, the captured display's arrival callbacks and
    // the unlock award (the model and the views run them; tests too).
    const boards::battles::Attack::CallbackPtr& getAttackViewCallback() const { return attackViewPlaceScaleCallback; }
    const tarvox::extra::VoidCallbackPtr& getFlyAllDoneCallback() const { return flyAllDoneCallback; }
    const tarvox::extra::VoidCallbackPtr& getRivalHitCallback() const { return rivalHitCallback; }
    const tarvox::extra::VoidCallbackPtr& getColosseumUnlockCallback() const { return colosseumUnlockCallback; }
    const std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVParticles>>& getActivatedPotions() const {
        return activatedPotions;
    }

protected:
    bool lookUpActors() override;
    // The portrait of the current rival (the actor the battle's big avatar names).
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> getBattleBossImage();
    void cancelRivalMessage();
    void defeatExplode();
    void moveActivatedPotions();
    void setupWinColosseumUnlock();
    void updateRivalEnergy();
    // The rival's centre at its corner, in stage units.
    gdx::Vector2 rivalCentre() const;
    gdx::Vector2 centreOf(const gdx::Actor& portrait) const;
    void playIntroduction();
    void showNamePlate(const std::string& label, const std::string& plate, const std::string& text);
    void attackDisplay(const boards::battles::AttackInfo& info);
    void enemyAfterFly(const boards::battles::AttackInfo& info);
    void battleStalled();
    void colosseumUnlockShown();
    // Ray and Berserk: the controller's pending steps dropped, the item, the power's sound; the
    // taunt of a stalled board goes.
    void useBreakingPower(int index, const std::function<void()>& item);
    void furyStormHit();
    void silenceEnded();
    void releaseModelHooks();
    // The board is stalled now (no play possible).
    bool boardIsStalled() const;

    const boards::battles::IBattle* battle;
    std::shared_ptr<boards::battles::RivalSimple> rival;
    float enemyBaseX = ENEMY_BASE_X;
    float enemyBaseY = ENEMY_BASE_Y;
    std::shared_ptr<boards::views::BoardFlyViewRival> enemyFlyView;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> rivalEnergyLabel;
    std::shared_ptr<tarvox::actors::ImagePartial> rivalImagePartial;
    std::vector<std::shared_ptr<gdx::Actor>> toDispose;
    std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVParticles>> potionActivatedSFXPool;
    std::vector<std::shared_ptr<gdx::Actor>> disposableActors;
    std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVParticles>> activatedPotions;
    float defaultRivalAttackMessageDelay = DEFAULT_RIVAL_ATTACK_MESSAGE_DELAY;
    float rivalAttackMessageDelay = DEFAULT_RIVAL_ATTACK_MESSAGE_DELAY;
    float potionActivatedParticlesDelay = 1;
    float attackMessageDelay = 3, defeatedMessageDelay = 8, hitMessageDelay = 3, welcomeMessageDelay = 5,
          energyUpMessageDelay = 5;
    bool rivalAttackStarted = false;
    bool rivalJustHit = false;
    bool rivalAlreadyDefeated = false;
    bool waitingForPotionConsumption = false;
    bool inHitSequence = false;
    std::shared_ptr<boards::dynamics::BoardDynamicsBattle> boardDynamicsBattle;
    // The rival's scales in flight to the board, in the order they were sent.
    std::deque<boards::battles::AttackInfo> pendingFlights;

    // Widgets
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> battleAvatar, battleBoss, defeatEmptyCircle,
        imgRivalMessageCloud, imgColosseumUnlock, letterV, letterS;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblRivalMessage, lblWinColosseumDescription;
    WindowPtr winColosseumUnlock;
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> basePotionActivatedParticles, basePotionParticles,
        defeatExplosionParticles, defeatShatterParticles, defeatExplosionSmokeParticles, particlesAvatarBg,
        particlesBattleVSExplosion, particlesVSCollisionLeft, particlesVSCollisionRight, particlesHeroSetLeft,
        particlesHeroSetRight;
    std::shared_ptr<extra::OverlayActor> winColosseumUnlockBackground;

    // Callbacks (made once)
    tarvox::extra::VoidCallbackPtr rivalStartAttackCallback, rivalTurnRecoveredCallback, colosseumUnlockCallback, rivalHitCallback,
        rivalPotionUsedCallback, flyAllDoneCallback;
    boards::battles::Attack::CallbackPtr attackViewPlaceScaleCallback;
    tarvox::extra::TypedCallback<int>::Ptr hitReceivedCallback;
    std::shared_ptr<tarvox::extra::TypedCallback<boards::services::ScaleFlight>> enemyAfterFlyCallback;
    std::shared_ptr<tarvox::extra::TypedCallback<boards::services::IHexagonView*>> flyDoneCallback;
    std::shared_ptr<gdx::EventListener> btnOKWinColosseumListener;
};

}  // namespace glimmerfolds::scenes::board
