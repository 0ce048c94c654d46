/*
 * Runs a board scene in which the player's captured chains hurt a rival that strikes back.
 * buildBoard creates the rival and installs the constructor's callbacks in the model, which then
 * drives the scene through them: hits, attacks, potions, a recovered turn and a stalled board. A
 * timed introduction keeps the board closed until startBattle opens it. Most delayed work hangs as
 * actions on the rival's portrait or the root group, while a few flags (rivalAttackStarted,
 * rivalJustHit, inHitSequence, waitingForPotionConsumption, rivalAlreadyDefeated) tell overlapping
 * sequences apart. Attack callbacks sit in objects shared between battles, so they are taken back
 * on destruction.
 */
#include "glimmerfolds/scenes/board/SceneBoardBattle.hpp"

#include <algorithm>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/LocatorGame.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/battles/Attack.hpp"
#include "glimmerfolds/boards/battles/Battle.hpp"
#include "glimmerfolds/boards/battles/BoardBattle.hpp"
#include "glimmerfolds/boards/battles/RivalSimple.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/builder/PlayChainConfiguration.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsBattle.hpp"
#include "glimmerfolds/boards/lock/LockTable.hpp"
#include "glimmerfolds/boards/services/IHexagonView.hpp"
#include "glimmerfolds/boards/services/ScaleFlight.hpp"
#include "glimmerfolds/boards/views/BoardFlyViewRival.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/CapturedChainHL.hpp"
#include "glimmerfolds/boards/views/HexagonView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"
#include "glimmerfolds/boards/views/sfx/SFXManager.hpp"
#include "glimmerfolds/scenes/board/ColosseumUnlock.hpp"
#include "glimmerfolds/scenes/board/HeroPower.hpp"
#include "glimmerfolds/scenes/board/HeroPowerTable.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/OverlayActor.hpp"
#include "tarvox/actors/ImagePartial.hpp"

namespace glimmerfolds::scenes::board {

using boards::battles::Attack;
using boards::battles::AttackInfo;
using boards::battles::Battle;
using boards::lock::LockTable;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using KORVEL2::actors::widgets::QEVWindow;
using extra::MessageBase;
using A = gdx::Actions;

namespace {

// Message indices for the text before and after the unlocked name; colosseumUnlockShown joins the
// three pieces into one line.
constexpr int TEXT_UNLOCK_BEFORE = 42;
constexpr int TEXT_UNLOCK_AFTER = 43;

const gdx::Color POTION_TINT(0.24f, 0.7f, 0.44f, 1.0f);
const gdx::Color HIT_RED(0.92f, 0.16f, 0.12f, 1.0f);

// Adapts a plain function to a click listener; the event and its coordinates are dropped, so the
// action has to capture whatever it needs.
class Click final : public gdx::ClickListener {
public:
    explicit Click(std::function<void()> action) : action(std::move(action)) {}
    void clicked(gdx::InputEvent&, float, float) override { action(); }

private:
    std::function<void()> action;
};

// fade-in, fade-out, fade-in, fade-out, fade-in: 0.07 s each.
std::shared_ptr<gdx::Action> flash() {
    return A::sequence(A::fadeIn(0.07f), A::fadeOut(0.07f), A::fadeIn(0.07f), A::fadeOut(0.07f), A::fadeIn(0.07f));
}

// Sets both flags because they serve different ends here: buildBoard switches effects off through
// the active flag, the timed sequences end them by hiding, and the potion pool reads the active
// flag to find a free effect.
void showParticles(const std::shared_ptr<QEVParticles>& p) {
    p->setVisible(true);
    p->setActive(true);
}

}  // namespace

SceneBoardBattle::SceneBoardBattle(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneBoardBattle(name, app, name) {}

// Builds the callbacks once; buildBoard and setupBoardDynamics hand the same objects to each new
// board's model. The battle starts as NONE rather than null, so code that dereferences it before a
// board is read still has a row to look at.
SceneBoardBattle::SceneBoardBattle(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                   const std::string& folder)
    : SceneBoard(name, app, folder), battle(&Battle::NONE()) {
    using tarvox::extra::VoidCallback;
    // Clearing the flag makes the next attackDisplay call open a new rival turn through
    // startRivalAttack.
    rivalStartAttackCallback = VoidCallback::of([this] { rivalAttackStarted = false; });
    attackViewPlaceScaleCallback = tarvox::extra::TypedCallback<AttackInfo>::of([this](const AttackInfo& info) { attackDisplay(info); });
    rivalTurnRecoveredCallback = VoidCallback::of([this] { silenceEnded(); });
    colosseumUnlockCallback = VoidCallback::of([this] { colosseumUnlockShown(); });
    boardStalledCallback = VoidCallback::of([this] { battleStalled(); });
    hitReceivedCallback = tarvox::extra::TypedCallback<int>::of([this](const int& amount) { setRivalHitAmount(amount); });
    // A beaten rival only says its last words. A surviving one sets rivalJustHit, which delays its
    // next attack by AFTER_HIT_DELAY, and inHitSequence, which forbids hero powers until
    // flyAllDoneCallback ends the hit.
    rivalHitCallback = VoidCallback::of([this] {
        if (!rival) return;
        if (rival->getEnergy() <= 0) {
            showRivalMessage(rival->getDefeatedMessage(), defeatedMessageDelay);
            return;
        }
        rivalJustHit = true;
        inHitSequence = true;
        showRivalMessage(rival->getHitMessage(), hitMessageDelay);
        // Potions caught up in a hit light up at once. Their flight to the rival starts later in
        // rivalPotionUsed, which sees that a hit took place and does not show them a second time.
        if (boardDynamicsBattle && !boardDynamicsBattle->hexagonsWithPotion.empty()) {
            waitingForPotionConsumption = true;
            allowClicksOnPowers(false);
            showActivatedPotions();
        }
    });
    rivalPotionUsedCallback = VoidCallback::of([this] { rivalPotionUsed(); });
    // Ends the hit sequence after the last captured scale has landed. The two locks are released
    // after the touch and the powers are restored, and inHitSequence falls last, so a power stays
    // forbidden while this callback is still at work.
    flyAllDoneCallback = VoidCallback::of([this] {
        playSound("boardRivalHit");
        showRivalHitAmount();
        // A beaten rival's board takes no more plays: the victory follows.
        if (!rivalAlreadyDefeated) enableBoardTouch();
        setAllHeroPowersState();
        LockTable::release(LockTable::Lock::RIVAL_HIT_VIEW_TERMINATED);
        LockTable::release(LockTable::Lock::RIVAL_POTION_VIEW_ALLOWED);
        inHitSequence = false;
    });
    // The view arrives as an interface, so it is cast across to an actor. A view that is not an
    // actor gives null, and rivalHit then places its explosion on the rival's centre.
    flyDoneCallback = tarvox::extra::TypedCallback<boards::services::IHexagonView*>::of(
        [this](boards::services::IHexagonView* const& view) {
            rivalHit(dynamic_cast<gdx::Actor*>(view));
        });
    // Finds which queued attack a landed scale belongs to by comparing target cells, since the
    // flight carries the target but not the whole AttackInfo.
    enemyAfterFlyCallback = tarvox::extra::TypedCallback<boards::services::ScaleFlight>::of(
        [this](const boards::services::ScaleFlight& landed) {
            auto it = std::find_if(pendingFlights.begin(), pendingFlights.end(),
                                   [&](const AttackInfo& info) { return info.hexagon == landed.target; });
            // A landing whose target matches no entry takes the oldest waiting attack, so that
            // attack still gets completed; with nothing waiting there is nothing to do.
            if (it == pendingFlights.end()) {
                if (pendingFlights.empty()) return;
                it = pendingFlights.begin();
            }
            // The entry is copied before erase, which invalidates the iterator, and is off the
            // list before enemyAfterFly runs and can set off further work.
            const AttackInfo info = *it;
            pendingFlights.erase(it);
            enemyAfterFly(info);
        });
    btnOKWinColosseumListener = std::make_shared<Click>([this] {
        // The unlock window goes, then the way on is the summary window's.
        if (winColosseumUnlock) winColosseumUnlock->setVisible(false);
        pressedCompletionOk();
    });
}

SceneBoardBattle::~SceneBoardBattle() { releaseModelHooks(); }

// Takes back a hook only where it is still this scene's own callback. A newer scene may already
// have installed its hook in the same shared Attack objects, and resetting that one would silence
// the newer battle.
void SceneBoardBattle::releaseModelHooks() {
    // The attacks and the locator are shared by every battle: they must not reach a scene that
    // is gone.
    for (Attack* attack : Attack::values())
        if (attack->callbackViewAction == attackViewPlaceScaleCallback)
            attack->callbackViewAction = tarvox::extra::TypedCallback<AttackInfo>::NONE();
    // The same test for the locator: a rival provided by another scene in the meantime stays in
    // place.
    if (rival && LocatorGame::getRival() == rival) LocatorGame::provide(nullptr);
}

// ---- life cycle -------------------------------------------------------------------------------

void SceneBoardBattle::init() {
    SceneBoard::init();
    if (!isLeaving()) playSound("boardBattleStart1");
}

// Advances the virtual machine one step per frame, after the base scene has drawn, and stops doing
// so once the scene is leaving.
void SceneBoardBattle::render(float delta) {
    SceneBoard::render(delta);
    if (!isLeaving() && vm) vm->run();
}

// Requests to open the board are ignored until the introduction sets zoomSetup, whichever path
// they come from, so no play can start under the flying portraits.
void SceneBoardBattle::enableBoardTouch() {
    if (!zoomSetup) return;
    SceneBoard::enableBoardTouch();
}

// ---- reading and building -------------------------------------------------------------------

const boards::battles::IBattle& SceneBoardBattle::getBattle(int index) {
    // Battle numbers start at 1 while the table starts at 0: index 1 reads VALUES()[0] and index
    // SIZE reads the last row. Zero, negative and too large numbers give NONE, which readBoard
    // then turns away by its empty size.
    if (index <= 0 || index > Battle::SIZE) return Battle::NONE();
    return Battle::VALUES()[static_cast<std::size_t>(index - 1)];
}

// Not a plain getter: each call goes through RivalSimple::create for the current battle. Code that
// wants the rival being fought reads the member instead.
std::shared_ptr<boards::battles::RivalSimple> SceneBoardBattle::getRival() {
    return boards::battles::RivalSimple::create(*battle);
}

// The battle must be set first, because getRival builds the rival from it.
void SceneBoardBattle::setBattleRival(int index) {
    battle = &getBattle(index);
    rival = getRival();
}

// Takes the board's size from the battle row instead of from the level. A position without a sub
// level falls back to index 0, hence to NONE. Target, restriction and initial scales are left as
// default-constructed objects, so nothing beyond the battle itself is asked of the player.
std::shared_ptr<boards::builder::BoardConfiguration> SceneBoardBattle::createDefaultConfiguration() {
    const SubLevel* board = Levels::getSubLevel(curLevel, curSubLevel);
    const boards::battles::IBattle& current = getBattle(board ? board->getIndex() : 0);
    auto c = std::make_shared<boards::builder::BoardConfiguration>();
    c->shape = std::make_shared<boards::Shape>(current.getRows(), current.getCols());
    c->playChainConfiguration = &boards::builder::PlayChainConfiguration::PLAYCHAIN_3_FROM_4();
    c->target = std::make_shared<boards::Target>();
    c->combination = std::make_shared<boards::Combination>(boards::Combination::_3().length);
    c->restriction = std::make_shared<boards::ScaleSet>();
    c->initialScaleSet = std::make_shared<boards::ScaleSet>();
    return c;
}

// Checks the position and then the battle before anything is built; each failure leaves the scene
// with a reason and returns, so buildBoard is reached only with a positive size and a rival that
// has energy.
void SceneBoardBattle::readBoard() {
    curLevel = SceneBoardReset::getLevel();
    curSubLevel = SceneBoardReset::getSubLevel();
    if (!Levels::inRange(curLevel, curSubLevel)) {
        leave("the position " + std::to_string(curLevel) + "-" + std::to_string(curSubLevel) +
              " is not a board of the campaign");
        return;
    }
    // A battle without a board or without a rival to beat cannot be played (nor its energy bar
    // drawn): the table's NONE row, or a position that names no battle.
    const boards::battles::IBattle& current = getBattle(Levels::getIndex(curLevel, curSubLevel));
    if (current.getRows() <= 0 || current.getCols() <= 0 || current.getMaxRivalEnergy() <= 0) {
        leave("its battle " + current.name() + " has a board of " + std::to_string(current.getRows()) + " x " +
              std::to_string(current.getCols()) + " and a rival of " + std::to_string(current.getMaxRivalEnergy()) +
              " energy");
        return;
    }
    std::shared_ptr<boards::builder::BoardConfiguration> configuration = createDefaultConfiguration();
    rows = configuration->shape->rows;
    cols = configuration->shape->cols;
    gdx::Log::info(TAG, "readBoard/rows x cols:" + std::to_string(rows) + " x " + std::to_string(cols));
    buildBoard(*configuration);
}

// Gives the builder the member rival, so setBattleRival has to run before this; buildBoard sees to
// that by choosing the rival ahead of the base class build.
std::shared_ptr<boards::Board> SceneBoardBattle::createBoard(const boards::builder::BoardConfiguration& configuration) {
    return boards::builder::BoardBuilder::build(configuration, rival);
}

// Collects the battle's actors after the base scene has found its own. The result is judged once
// at the end, so a folder that lacks several actors has them all looked up before the scene
// leaves.
bool SceneBoardBattle::lookUpActors() {
    if (!SceneBoard::lookUpActors()) return false;
    battleAvatar = require<QEVImage>("imgBattleAvatar");
    // A battle with no portrait name leaves the pointer null instead of requiring an actor with an
    // empty name.
    battleBoss = battle->getBigAvatar().empty() ? nullptr : require<QEVImage>(battle->getBigAvatar());
    defeatEmptyCircle = require<QEVImage>("imgBattleBossEmptyCircle");
    lblRivalMessage = require<QEVLabel>("lblRivalMessage");
    imgRivalMessageCloud = require<QEVImage>("imgRivalMessageCloud");
    winColosseumUnlock = require<QEVWindow>("winColosseumUnlock");
    lblWinColosseumDescription = require<QEVLabel>("lblWinColosseumDescription");
    letterV = require<QEVImage>("imgBattleBossLetterV");
    letterS = require<QEVImage>("imgBattleBossLetterS");
    basePotionActivatedParticles = require<QEVParticles>("particles_potion_activated");
    basePotionParticles = require<QEVParticles>("particles_battle_potion");
    defeatExplosionParticles = require<QEVParticles>("particles_battle_defeat");
    defeatShatterParticles = require<QEVParticles>("particles_battle_shatter");
    defeatExplosionSmokeParticles = require<QEVParticles>("particles_battle_defeat_smoke");
    particlesAvatarBg = require<QEVParticles>("particles_battle_avatar_bg");
    particlesBattleVSExplosion = require<QEVParticles>("particles_battleVSExplosion");
    particlesVSCollisionLeft = require<QEVParticles>("particles_battleVSCollisionLeft");
    particlesVSCollisionRight = require<QEVParticles>("particles_battleVSCollisionRight");
    particlesHeroSetLeft = require<QEVParticles>("particles_battleHeroSetLeft");
    particlesHeroSetRight = require<QEVParticles>("particles_battleHeroSetRight");
    // These are required here just to prove that they exist. startBattle and showNamePlate fetch
    // them again by name when they are needed.
    for (const char* name : {"lblBattleBossName", "lblBattleAvatarName", "lblBattleBossEnergy"}) require<QEVLabel>(name);
    for (const char* name : {"imgBattleBossName", "imgBattleAvatarName", "imgBattleEnergyBarBg",
                             "imgBattleEnergyBarHeart", "imgBattleEnergyBarFill"})
        require<QEVImage>(name);
    require<KORVEL2::actors::widgets::QEVTextButton>("btnOKWinColosseum");
    if (!content->getMissing().empty()) {
        leave("its folder misses the battle's actors");
        return false;
    }
    return true;
}

std::shared_ptr<QEVImage> SceneBoardBattle::getBattleBossImage() { return getActor<QEVImage>(battle->getBigAvatar()); }

// Prepares a fight in a fixed order: rival and hooks first, then the base build, which needs the
// rival, and last the views and the introduction, which need the finished board. The numbers in
// the comments below name these stages, not the order in which they run.
void SceneBoardBattle::buildBoard(const boards::builder::BoardConfiguration& configuration) {
    // 1-2: the rival and the hooks the model runs.
    powerAssignmentDelay = POWER_ASSIGNMENT_DELAY;
    // Chosen again for each build, so a rebuilt board faces a newly made rival. Delayed actions
    // compare their stored rival or board with the current one to notice this.
    setBattleRival(Levels::getIndex(curLevel, curSubLevel));
    LocatorGame::provide(rival);
    rival->callbackStartAttack = rivalStartAttackCallback;
    rival->setTurnRecoveredCallback(rivalTurnRecoveredCallback);
    // Attack objects are shared between battles, so the scene built last receives their calls.
    // NONE is skipped because it stands for no attack.
    for (Attack* attack : Attack::values())
        if (attack != &Attack::NONE()) attack->callbackViewAction = attackViewPlaceScaleCallback;
    // Nothing of an earlier board's fight carries over.
    rivalAttackStarted = false;
    rivalJustHit = false;
    waitingForPotionConsumption = false;
    inHitSequence = false;
    rivalAttackMessageDelay = defaultRivalAttackMessageDelay;
    pendingFlights.clear();
    activatedPotions.clear();

    // 4 (the look-ups of 3 come with the board scene's)
    SceneBoard::buildBoard(configuration);
    // The base build can fail or decide to leave; the members used from here on may not be set in
    // that case.
    if (!built || isLeaving()) return;
    gdx::Group& root = *getDefaultRoot();

    // 3
    for (const auto& p : {basePotionActivatedParticles, basePotionParticles, defeatExplosionParticles,
                          defeatShatterParticles, defeatExplosionSmokeParticles, particlesAvatarBg,
                          particlesBattleVSExplosion, particlesVSCollisionLeft, particlesVSCollisionRight,
                          particlesHeroSetLeft, particlesHeroSetRight}) {
        // Effects are parked inactive and cannot be touched, so that none of them takes a tap
        // meant for the board beneath.
        p->setActive(false);
        p->setTouchable(gdx::Touchable::disabled);
    }
    for (const auto& image : {battleAvatar, battleBoss, defeatEmptyCircle, imgRivalMessageCloud, letterV, letterS})
        image->setTouchable(gdx::Touchable::disabled);
    lblRivalMessage->setTouchable(gdx::Touchable::disabled);
    // With the origin in the lower left corner, scaling leaves that corner where setPosition put
    // it. centreOf, rivalCentre and the offsets from enemyBaseX and enemyBaseY rely on this.
    battleAvatar->setOrigin(0, 0);
    battleAvatar->setScale(PORTRAIT_SCALE);
    battleAvatar->setPosition(AVATAR_X, AVATAR_Y);
    battleAvatar->setVisible(false);
    battleBoss->setOrigin(0, 0);
    battleBoss->setScale(PORTRAIT_SCALE);
    battleBoss->setPosition(enemyBaseX, enemyBaseY);
    // Actions left on the portrait from an earlier fight, such as a delayed hide after a defeat or
    // a queued attack, would otherwise play on into this one.
    battleBoss->clearActions();
    battleBoss->setColor(gdx::Color::WHITE);
    battleBoss->setVisible(false);

    // 5: the rival's scales fly from its portrait.
    if (enemyFlyView) {
        enemyFlyView->dispose();
        enemyFlyView->remove();
    }
    // Worked out from the portrait's resting place, not its present one, because the introduction
    // is about to move it off the stage.
    const gdx::Vector2 centre = rivalCentre();
    enemyFlyView = std::make_shared<boards::views::BoardFlyViewRival>(board, boardView, centre.x, centre.y);
    enemyFlyView->setName("enemyFlyView");
    enemyFlyView->setAfterFlyCallback(enemyAfterFlyCallback);
    root.addActor(enemyFlyView);

    // 6-7
    zoomSetup = false;
    if (auto* captured = dynamic_cast<boards::views::CapturedChainHL*>(capturedChainHLView.get()))
        captured->setFlyToRival(true, centre.x, centre.y);

    // 8
    playIntroduction();

    // 9
    for (const auto& actor : toDispose) {
        if (auto* disposable = dynamic_cast<KORVEL2::actors::QEVDisposableActor*>(actor.get())) disposable->dispose();
        actor->remove();
    }
    toDispose.clear();
    potionActivatedSFXPool.clear();
    disposableActors.clear();
    imgInternalGoalBar->setVisible(false);
    lblInternalGoalBarCaption->setVisible(false);
    setupWinColosseumUnlock();
    // From here on hits count again; while the flag is set, rivalHit and the fury storm return
    // without doing anything.
    rivalAlreadyDefeated = false;
}

// Joins the new board, its rival and the scene. The rival needs the board before it can play, and
// the dynamics are registered with the base scene as well as kept under their own type, since
// battle code reads the potion list and the hit flag from it.
void SceneBoardBattle::setupBoardDynamics() {
    rival->setBoard(board);
    rival->callbackHitReceived = hitReceivedCallback;
    boardDynamicsBattle = std::make_shared<boards::dynamics::BoardDynamicsBattle>(board, boardView, vm, rival);
    setBoardDynamics(boardDynamicsBattle);
    boardDynamicsBattle->setRivalHitCallback(rivalHitCallback);
    boardDynamicsBattle->setRivalPotionUsedCallback(rivalPotionUsedCallback);
    // The chain view reports each landing and then the end of the flight; rivalHit and the hit
    // amount hang on these two calls.
    if (auto* captured = dynamic_cast<boards::services::ICapturedChainHL*>(capturedChainHLView.get())) {
        captured->setFlyDoneCallback(flyDoneCallback);
        captured->setFlyAllDoneCallback(flyAllDoneCallback);
    }
    boardDynamicsBattle->setBoardStalledCallback(boardStalledCallback);
}

// ---- the introduction -----------------------------------------------------------------------

gdx::Vector2 SceneBoardBattle::centreOf(const gdx::Actor& portrait) const {
    // Half the scaled size is added to the corner, which holds for an origin of 0, 0. A portrait
    // 400 wide at x 100 with scale 0.5 has its centre at 100 + 400 * 0.5 * 0.5 = 200.
    return {portrait.getX() + portrait.getWidth() * portrait.getScaleX() * 0.5f,
            portrait.getY() + portrait.getHeight() * portrait.getScaleY() * 0.5f};
}

// Gives the centre at the final corner and scale, even while the portrait is still flying in.
// Without a portrait the result is the corner itself.
gdx::Vector2 SceneBoardBattle::rivalCentre() const {
    const float w = battleBoss ? battleBoss->getWidth() : 0, h = battleBoss ? battleBoss->getHeight() : 0;
    return {enemyBaseX + w * PORTRAIT_SCALE * 0.5f, enemyBaseY + h * PORTRAIT_SCALE * 0.5f};
}

// Starts several independent timelines together; they stay in step only through their delays, so
// changing one duration means checking the others. Old actions and actor states are reset first
// because a rebuilt board plays the introduction again.
void SceneBoardBattle::playIntroduction() {
    gdx::Group& root = *getDefaultRoot();
    // startRivalAttack dims the root group and may have been cut off halfway, so both its timeline
    // and its alpha are reset.
    root.clearActions();
    root.setColor(gdx::Color(1, 1, 1, 1));
    root.addAction(A::sequence(A::delay(0.1f), A::run([this] { startDecorativeZoom(); }),
                               A::delay(INTRO_SECONDS - 0.1f), A::run([this] {
                                   // Must come before startBattle, whose first call,
                                   // enableBoardTouch, returns early while this is false.
                                   zoomSetup = true;
                                   startBattle();
                               })));

    // The two sparks that meet in the middle.
    auto collide = [](const std::shared_ptr<QEVParticles>& p, float x, float y) {
        // Both sparks aim for the same point and arrive after 0.9 s, just as the portraits start
        // to move; they linger 0.3 s and vanish at 1.2 s.
        p->clearActions();
        p->setPosition(x, y);
        showParticles(p);
        p->addAction(A::sequence(A::moveTo(870, 540, 0.9f), A::delay(0.3f), A::hide()));
    };
    collide(particlesVSCollisionLeft, 100, 800);
    collide(particlesVSCollisionRight, 1720, 400);

    // The portraits rush in at full size and settle in their corners.
    auto avatar = battleAvatar, boss = battleBoss;
    // The introduction undoes the resting scale and position set by buildBoard, then brings both
    // back at the end. Each portrait waits 0.9 s, flies 0.3 s, holds 1.2 s and settles 0.3 s, so
    // it shrinks into its corner between 2.4 s and 2.7 s.
    for (const auto& portrait : {avatar, boss}) {
        portrait->clearActions();
        portrait->setScale(1);
        portrait->setVisible(false);
    }
    avatar->setPosition(2520, -600);
    boss->setPosition(-600, 1800);
    // They come in front of the board, which the zoom is bringing in behind them.
    avatar->addAction(A::sequence(A::delay(0.9f), A::run([avatar] { avatar->toFront(); }), A::show(),
                                  A::moveTo(1820 - avatar->getWidth(), 50, 0.3f),
                                  A::delay(1.2f),
                                  A::parallel(A::scaleTo(PORTRAIT_SCALE, PORTRAIT_SCALE, 0.3f),
                                              A::moveTo(AVATAR_X, AVATAR_Y, 0.3f))));
    boss->addAction(A::sequence(A::delay(0.9f), A::run([boss] { boss->toFront(); }), A::show(),
                                A::moveTo(100, 400, 0.3f), A::delay(1.2f),
                                A::parallel(A::scaleTo(PORTRAIT_SCALE, PORTRAIT_SCALE, 0.3f),
                                            A::moveTo(enemyBaseX, enemyBaseY, 0.3f))));

    // The clash.
    auto explosion = particlesBattleVSExplosion;
    // Fires at 1.0 s, while the portraits are still rushing in, and hides at 3.5 s. The position
    // is set inside the delayed step together with toFront, so the effect lies above whatever has
    // been raised by then.
    explosion->clearActions();
    explosion->setVisible(false);
    explosion->addAction(A::sequence(A::delay(1.0f), A::run([this, explosion] {
                                         explosion->setPosition(960, 600);
                                         explosion->toFront();
                                         showParticles(explosion);
                                         shakeScreen();
                                     }),
                                     A::delay(2.5f), A::hide()));

    // V and S slam together, flash, hold and fly apart.
    auto letter = [this](const std::shared_ptr<QEVImage>& image, float x, float y, float dx, float dy, float away,
                         bool last) {
        // Each letter appears at an offset, slides back to its own place while flashing, holds for
        // a second and leaves along the same offset. The flag named last marks the letter that
        // carries the two sounds, so that each plays once.
        image->clearActions();
        image->setVisible(false);
        image->setPosition(x, y);
        auto arrive = A::run([this, image, x, y, dx, dy, last] {
            image->setPosition(x + dx, y + dy);
            gdx::Color c = image->getColor();
            // Starts invisible so that the first fade-in of flash has something to do; flash ends
            // on a fade-in, which leaves the letter opaque for the hold.
            c.a = 0;
            image->setColor(c);
            image->toFront();
            image->setVisible(true);
            if (last) playSound("boardBattleStart2");
        });
        auto leave = A::sequence(A::parallel(A::fadeOut(away), A::moveBy(dx, dy, away)), A::hide());
        if (last)
            image->addAction(A::sequence(A::delay(1.0f), arrive, A::parallel(A::moveBy(-dx, -dy, 0.2f), flash()),
                                         A::delay(1.0f), leave, A::run([this] { playSound("boardBattleStart3"); })));
        else
            image->addAction(A::sequence(A::delay(1.0f), arrive, A::parallel(A::moveBy(-dx, -dy, 0.2f), flash()),
                                         A::delay(1.0f), leave));
    };
    // V appears at 700, 600, slides to 800, 500 and departs towards 700, 600 again. It arrives at
    // 1.0 s, the flash ends at 1.35 s, the hold at 2.35 s, and it is gone near 2.44 s, when the
    // closing sound plays.
    letter(letterV, 800, 500, -100, 100, 0.09f, true);
    letter(letterS, 890, 340, 100, -100, 0.11f, false);

    // The glow of each side's corner as the portraits settle.
    auto settle = [](const std::shared_ptr<QEVParticles>& p, float x, float y) {
        // The delay of 2.52 s falls inside the portraits' settling from 2.4 s to 2.7 s, so the
        // glow comes up as they reach their corners.
        p->clearActions();
        p->setVisible(false);
        p->addAction(A::sequence(A::delay(2.52f), A::run([p, x, y] {
                                     p->setPosition(x, y);
                                     p->toFront();
                                     showParticles(p);
                                 }),
                                 A::delay(2.0f), A::hide()));
    };
    settle(particlesHeroSetLeft, enemyBaseX + 190, enemyBaseY + 180);
    settle(particlesHeroSetRight, AVATAR_X + 190, AVATAR_Y + 180);
}

// Writes the name and resizes the label around its old centre. A label at x 100 and 200 wide has
// its centre at 200; a text 120 wide then puts it at 140, and the plate becomes at least 120 + 80
// = 200 wide. The label is raised after the plate so that the name stays readable.
void SceneBoardBattle::showNamePlate(const std::string& labelName, const std::string& plateName,
                                     const std::string& text) {
    auto label = getActor<QEVLabel>(labelName);
    auto plate = getActor<QEVImage>(plateName);
    if (!label || !plate) return;
    label->setTouchable(gdx::Touchable::disabled);
    plate->setTouchable(gdx::Touchable::disabled);
    const float centreX = label->getX() + label->getWidth() * 0.5f;
    label->setText(text);
    label->setAlignment(gdx::Align::center, gdx::Align::center);
    label->setSize(label->getPrefWidth(), label->getPrefHeight());
    label->setX(centreX - label->getWidth() * 0.5f);
    // The plate keeps its drawn size unless the name needs more room.
    plate->setWidth(std::max(plate->getWidth(), label->getWidth() + 80));
    plate->setPosition(centreX - plate->getWidth() * 0.5f,
                       label->getY() + (label->getHeight() - plate->getHeight()) * 0.5f);
    plate->setVisible(true);
    plate->toFront();
    label->setVisible(true);
    label->toFront();
}

// Runs at the end of the introduction and hands the first turn to the player. The bar's parts are
// raised from back to front: background, partial fill, heart, then the label with the number.
void SceneBoardBattle::startBattle() {
    enableBoardTouch();
    if (rival) showRivalMessage(rival->getWelcomeMessage(), welcomeMessageDelay);
    activateBattleAvatar();
    showNamePlate("lblBattleBossName", "imgBattleBossName", MessageBase::get(battle->getNameIndex()));
    showNamePlate("lblBattleAvatarName", "imgBattleAvatarName", MessageBase::get(PLAYER_NAME_TEXT));

    auto barBg = getActor<QEVImage>("imgBattleEnergyBarBg");
    auto heart = getActor<QEVImage>("imgBattleEnergyBarHeart");
    auto fill = getActor<QEVImage>("imgBattleEnergyBarFill");
    barBg->setVisible(true);
    barBg->toFront();
    rivalEnergyLabel = getActor<QEVLabel>("lblBattleBossEnergy");
    rivalEnergyLabel->setText("1500 / 1500");
    rivalEnergyLabel->setTouchable(gdx::Touchable::disabled);
    gdx::Group& root = *getDefaultRoot();
    // A rebuilt board comes through here again, so the partial fill of the previous fight is
    // removed by its name before another is added.
    if (gdx::Actor* earlier = root.findActor("imgBattleEnergyBarFillPartial")) earlier->remove();
    // The drawn fill serves as the model for the partial image and is then hidden; otherwise the
    // full bar would show behind the shortened one.
    rivalImagePartial = std::make_shared<tarvox::actors::ImagePartial>(*fill);
    rivalImagePartial->setName("imgBattleEnergyBarFillPartial");
    rivalImagePartial->setTouchable(gdx::Touchable::disabled);
    fill->setVisible(false);
    root.addActor(rivalImagePartial);
    rivalImagePartial->setVisible(true);
    rivalImagePartial->toFront();
    heart->setVisible(true);
    heart->toFront();
    rivalEnergyLabel->setVisible(true);
    rivalEnergyLabel->toFront();
    // Replaces the placeholder text set above with the rival's real figures and sets the fill to
    // match.
    updateRivalEnergy();
}

void SceneBoardBattle::updateRivalEnergy() {
    if (!rival) return;
    // A strong hit can leave the energy below zero. The bar and label use the clamped value while
    // the log keeps the stored one: -20 of 500 shows 0/500 with an empty bar, and 250 of 500 fills
    // it to 0.5.
    const int stored = rival->getEnergy();
    const int e = std::max(stored, 0), m = battle->getMaxRivalEnergy();
    if (rivalImagePartial && m > 0) rivalImagePartial->setHorizontalFillFactor(static_cast<float>(e) / static_cast<float>(m));
    if (rivalEnergyLabel) rivalEnergyLabel->setText(std::to_string(e) + "/" + std::to_string(m));
    gdx::Log::info(TAG, "Rival Energy => " + std::to_string(stored) + "/" + std::to_string(m));
}

// ---- whose turn ----------------------------------------------------------------------------

void SceneBoardBattle::activateBattleAvatar() {
    // Marks the player's turn by moving the one shared glow behind the avatar. The raising order
    // matters: the glow first, the portrait over it and the board's effects on top.
    playSound("battleAvatarActivated");
    particlesAvatarBg->toFront();
    battleAvatar->toFront();
    if (sfxGroup) sfxGroup->toFront();
    const gdx::Vector2 c = centreOf(*battleAvatar);
    particlesAvatarBg->setPosition(c.x, c.y);
    showParticles(particlesAvatarBg);
    // The rival's attack may have left no play open, so the stall is checked again when the turn
    // returns to the player.
    if (boardIsStalled()) boardStalledCallback->run();
}

// Takes the shared glow away from the avatar and marks the rival's turn. Raising the portrait
// would cover the defeat effects and the hit amount, so these are raised again after it.
void SceneBoardBattle::activateBattleRival() {
    playSound("battleRivalActivated");
    particlesAvatarBg->toFront();
    battleBoss->toFront();
    if (sfxGroup) sfxGroup->toFront();
    for (const auto& p : {defeatExplosionParticles, defeatShatterParticles, defeatExplosionSmokeParticles})
        p->toFront();
    if (lblGotRivalHit) lblGotRivalHit->toFront();
    const gdx::Vector2 c = centreOf(*battleBoss);
    particlesAvatarBg->setPosition(c.x, c.y);
    showParticles(particlesAvatarBg);
}

bool SceneBoardBattle::boardIsStalled() const { return board && board->isStalled(); }

// The message is shown without a time limit and stays until another text replaces it or a hero
// power calls cancelRivalMessage.
void SceneBoardBattle::battleStalled() {
    stalledReported = true;
    if (rival) showRivalMessage(rival->getStalledMessage());
    playSound("boardLocked");
}

// ---- the player's hit -----------------------------------------------------------------------

void SceneBoardBattle::setRivalHitAmount(int amount) {
    // Only prepares the number, at the moment the model reports the hit. It stays hidden until
    // showRivalHitAmount, which runs when the flight is over, and clearing the actions stops an
    // earlier number that may still be floating.
    if (!lblGotRivalHit) return;
    lblGotRivalHit->clearActions();
    lblGotRivalHit->setText(gdx::format("-%d", amount));
    lblGotRivalHit->setTouchable(gdx::Touchable::disabled);
    lblGotRivalHit->setColor(HIT_RED);
    lblGotRivalHit->setVisible(false);
}

void SceneBoardBattle::showRivalHitAmount() {
    if (!lblGotRivalHit) return;
    auto label = lblGotRivalHit;
    label->clearActions();
    // The label is sized to its new text first, because the origin below is derived from that
    // size.
    label->setSize(label->getPrefWidth(), label->getPrefHeight());
    label->setPosition(battleBoss->getX() + 140, battleBoss->getY() + 160);
    label->setOrigin(label->getWidth() * 0.5f, label->getHeight() * 0.5f);
    label->toFront();
    gdx::Color c = label->getColor();
    c.a = 0;
    label->setColor(c);
    label->setVisible(true);
    // The fade-in takes 0.2 s but the parallel step lasts as long as its longest part, so the
    // number rises 55 units over 2 s before it fades.
    label->addAction(A::sequence(A::parallel(A::fadeIn(0.2f), A::moveBy(0, 55, 2.0f)), A::fadeOut(0.2f), A::hide()));
}

// Called for each landing scale of a chain. It only shows what the model has already applied: the
// energy is read here, not lowered. Once the rival is beaten, the chain's remaining scales land
// without effect, which keeps the defeat and the unlock from running twice.
void SceneBoardBattle::rivalHit(gdx::Actor* source) {
    if (rivalAlreadyDefeated || !rival) return;
    gdx::Vector2 at = rivalCentre();
    if (source) {
        // The explosion belongs at the middle of the landed actor, so half its size, a point in
        // its own coordinates, is converted to stage coordinates.
        at.set(source->getWidth() * 0.5f, source->getHeight() * 0.5f);
        source->localToStageCoordinates(at);
    }
    if (sfx) sfx->showBigExplosion(at.x, at.y, 0, [] {});
    // Another scale may land while the previous blink has the portrait transparent; restoring the
    // colour gives the new blink, 6 times 0.06 s, a visible start.
    battleBoss->setColor(gdx::Color::WHITE);
    battleBoss->addAction(A::repeat(6, A::sequence(A::alpha(0, 0.03f), A::alpha(1, 0.03f))));
    shakeScreen();
    updateRivalEnergy();
    if (rival->getEnergy() <= 0) {
        defeatExplode();
        verifyIfColosseumUnlock();
        rivalAlreadyDefeated = true;
    }
}

// Puts the empty circle over the portrait's place and lets the portrait disappear half a second
// later, under cover of the explosion. The turn glow is hidden, as no turn follows for this rival.
void SceneBoardBattle::defeatExplode() {
    defeatEmptyCircle->setOrigin(0, 0);
    defeatEmptyCircle->setScale(PORTRAIT_SCALE);
    defeatEmptyCircle->setPosition(enemyBaseX, enemyBaseY);
    defeatEmptyCircle->toFront();
    defeatEmptyCircle->setVisible(true);
    particlesAvatarBg->setVisible(false);
    for (const auto& p : {defeatExplosionParticles, defeatShatterParticles}) {
        p->setPosition(enemyBaseX + 190, enemyBaseY + 230);
        p->toFront();
        showParticles(p);
    }
    battleBoss->addAction(A::sequence(A::delay(0.5f), A::hide()));
    defeatExplosionSmokeParticles->setPosition(enemyBaseX + 120, enemyBaseY + 120);
    showParticles(defeatExplosionSmokeParticles);
    defeatExplosionSmokeParticles->toFront();
}

// ---- the rival's turn -----------------------------------------------------------------------

void SceneBoardBattle::attackDisplay(const AttackInfo& info) {
    // Called by the model for each attack. The first one of a turn opens the turn, which also sets
    // rivalAttackMessageDelay, so that has to happen before the delay below is read.
    if (!info.attack || !info.hexagon) return;
    if (!rivalAttackStarted) {
        startRivalAttack();
        rivalAttackStarted = true;
    }
    // Each attack waits from its own call: the message first, then the cell.
    battleBoss->addAction(A::sequence(A::delay(rivalAttackMessageDelay + ATTACK_DISPLAY_EXTRA), A::run([this, info] {
        if (info.board != board) return;  // a board built since has its own rival
        // A placed scale first has to fly to its cell, and enemyAfterFlyCallback finishes the
        // attack on landing. The entry is queued before fly is called, so that the landing can
        // find it. Other attacks are carried out directly.
        if (info.attack == &Attack::PLACE_SCALE() && enemyFlyView) {
            pendingFlights.push_back(info);
            enemyFlyView->fly(boards::services::ScaleFlight{info.colour.value_or(boards::ScaleKind::RED), info.hexagon});
            return;
        }
        enemyAfterFly(info);
    })));
}

// Locks the player out for the length of the rival's turn. The state of the powers is taken before
// they are disabled, since setAllHeroPowersState relies on it when the turn ends.
void SceneBoardBattle::startRivalAttack() {
    disableBoardTouch();
    getAllHeroPowersState();
    disableAllHeroPowers();
    activateBattleRival();
    // After a hit the rival waits for the hit to play out. The flag is used up here, and the same
    // extra time is added to the attack delay, so the cells still change after the message.
    const float d = rivalJustHit ? AFTER_HIT_DELAY : 0.0f;
    rivalJustHit = false;
    rivalAttackMessageDelay = d + defaultRivalAttackMessageDelay;
    gdx::Group& root = *getDefaultRoot();
    // Drops an unfinished turn timeline, so that an older one cannot reopen the board in the
    // middle of this turn. Counted from d, dimming starts at 1.7 s, holds half alpha from 3.2 s to
    // 5.0 s, and the player gets the board back at 6.0 s.
    root.clearActions();
    root.addAction(A::sequence(A::delay(d), A::run([this] {
                                   if (rival) showRivalMessage(rival->getAttackMessage(), attackMessageDelay);
                               }),
                               A::delay(1.7f), A::alpha(0.5f, 1.5f), A::delay(1.8f), A::alpha(1, 1.0f),
                               A::run([this] {
                                   enableBoardTouch();
                                   activateBattleAvatar();
                                   setAllHeroPowersState();
                               })));
}

// Carries out one attack on its cell. Some kinds change the model first and then show it; others
// play an effect and run afterViewAction when it ends. The board test drops attacks meant for a
// board that has since been replaced.
void SceneBoardBattle::enemyAfterFly(const AttackInfo& info) {
    if (!info.attack || !info.hexagon || info.board != board) return;
    boards::Hexagon& cell = *info.hexagon;
    Attack& attack = *info.attack;
    // Postpones the model's step until the effect has played. The info is captured by value
    // because the action outlives this call, and the board is compared again since it may have
    // changed during the wait.
    auto later = [this, info](float seconds) {
        battleBoss->addAction(A::sequence(A::delay(seconds), A::run([this, info] {
            if (info.board == board) info.attack->afterViewAction(info);
        })));
    };
    switch (attack.kind()) {
        case Attack::Kind::DESTROY_SLAYER:
            attack.afterViewAction(info);
            showRivalAttackDestroySlayer(cell);
            break;
        case Attack::Kind::DESTROY_BERSERK:
            // An attack on several cells comes through here once per cell; the test avoids
            // starting another screen shake while one is set.
            if (!shake) shakeScreen();
            shakeBoardCells();
            breakShard(cell, 0.5f);
            later(0.5f);
            break;
        case Attack::Kind::DESTROY:
            breakShard(cell, 0.5f);
            battleRay(cell);
            later(0.5f);
            break;
        case Attack::Kind::POTION:
            // The reveal and the postponed step both take one second; keep them equal, so that the
            // model acts when the potion is fully shown.
            revealPotion(cell, 1.0f, 0.0f);
            later(1.0f);
            break;
        case Attack::Kind::SET_INVISIBLE:
        case Attack::Kind::SET_INVISIBLE_NON_ACCUMULATIVE:
            attack.afterViewAction(info);
            showRivalAttackInvisible(cell);
            break;
        default:
            attack.afterViewAction(info);
            showRivalAttack(cell);
            break;
    }
    // For the postponed kinds this looks at the board before their afterViewAction has run;
    // activateBattleAvatar checks once more when the turn comes back.
    if (boardIsStalled()) boardStalledCallback->run();
}

// ---- messages -------------------------------------------------------------------------------

void SceneBoardBattle::showRivalMessage(const std::string& text) {
    // Shows a text beside the rival with no end time. Clearing the actions below removes the hide
    // timer of an earlier message, which would otherwise take this one down too soon.
    if (!shouldWeShowRivalMessage()) return;
    const float w = battleBoss->getWidth() * PORTRAIT_SCALE, h = battleBoss->getHeight() * PORTRAIT_SCALE;
    imgRivalMessageCloud->clearActions();
    lblRivalMessage->clearActions();
    imgRivalMessageCloud->setPosition(enemyBaseX + w - 40, enemyBaseY - 40 + h * 0.5f);
    imgRivalMessageCloud->setVisible(true);
    imgRivalMessageCloud->toFront();
    lblRivalMessage->setWrap(true);
    lblRivalMessage->setAlignment(gdx::Align::left, gdx::Align::left);
    lblRivalMessage->setWidth(550);
    lblRivalMessage->setText(text);
    lblRivalMessage->setPosition(imgRivalMessageCloud->getX() + 30, imgRivalMessageCloud->getY() + 100);
    lblRivalMessage->setVisible(true);
    lblRivalMessage->toFront();
}

void SceneBoardBattle::showRivalMessage(const std::string& text, float seconds) {
    // The test is repeated although the call below makes it too: without it, a refused text would
    // still put a hide timer on the message already on display.
    if (!shouldWeShowRivalMessage()) return;
    showRivalMessage(text);
    for (gdx::Actor* actor : {static_cast<gdx::Actor*>(imgRivalMessageCloud.get()), static_cast<gdx::Actor*>(lblRivalMessage.get())})
        actor->addAction(A::sequence(A::delay(seconds), A::hide()));
}

void SceneBoardBattle::cancelRivalMessage() {
    for (gdx::Actor* actor : {static_cast<gdx::Actor*>(imgRivalMessageCloud.get()), static_cast<gdx::Actor*>(lblRivalMessage.get())}) {
        // Allows the call before the actors have been looked up.
        if (!actor) continue;
        actor->clearActions();
        actor->setVisible(false);
    }
}

// ---- potions --------------------------------------------------------------------------------

std::shared_ptr<QEVParticles> SceneBoardBattle::obtainParticlesPotionActivated() {
    // An inactive effect counts as free; moveActivatedPotions makes it so when its flight ends.
    // The caller must activate the one it receives before asking again, or it would get the same
    // effect twice.
    for (const auto& p : potionActivatedSFXPool)
        if (!p->isActive()) {
            p->clearActions();
            p->setVisible(true);
            return p;
        }
    auto copy = std::dynamic_pointer_cast<QEVParticles>(basePotionActivatedParticles->cloneWidget(*getDefaultRoot()));
    if (!copy) return nullptr;
    copy->setTouchable(gdx::Touchable::disabled);
    // Listed here so that the next buildBoard disposes of the clone and removes it from the stage.
    toDispose.push_back(copy);
    disposableActors.push_back(copy);
    // Kept for the next potion once it has flown to the rival.
    potionActivatedSFXPool.push_back(copy);
    copy->setVisible(true);
    return copy;
}

void SceneBoardBattle::showActivatedPotions() {
    activatedPotions.clear();
    if (!boardDynamicsBattle || !boardView) return;
    // Shrinks the effect on small cells and never enlarges it: a cell 31 wide gives 0.5, and a
    // width of 62 or more gives 1.
    const float scale = std::min(boards::views::HexagonViewDimensions::cellWidth / 62.0f, 1.0f);
    for (boards::Hexagon* cell : boardDynamicsBattle->hexagonsWithPotion) {
        boards::views::HexagonView* view = cell ? boardView->viewOf(cell) : nullptr;
        // A null cell or one without a view gets no effect, though rivalPotionUsed still counts it
        // towards the energy.
        if (!view) continue;
        std::shared_ptr<QEVParticles> p = obtainParticlesPotionActivated();
        if (!p) continue;
        p->setScaleEffect(scale);
        gdx::Vector2 centre(boards::views::HexagonViewDimensions::iconWidth * 0.5f,
                            boards::views::HexagonViewDimensions::iconHeight * 0.5f);
        view->localToStageCoordinates(centre);
        p->setPosition(centre.x, centre.y);
        p->toFront();
        showParticles(p);
        activatedPotions.push_back(p);
    }
}

void SceneBoardBattle::moveActivatedPotions() {
    // Sends the effects to the rival, then hides and deactivates them, which returns them to the
    // pool. The pointer is captured by value, because the action runs long after the loop is over.
    for (const auto& p : activatedPotions)
        p->addAction(A::sequence(A::moveTo(enemyBaseX + 200, enemyBaseY + 130, potionActivatedParticlesDelay), A::hide(),
                                 A::run([p] { p->setActive(false); })));
}

void SceneBoardBattle::rivalPotionUsed() {
    // Plays the rival drinking the board's potions and restores its energy at the end. A beaten
    // rival does not recover.
    if (!rival || rival->getEnergy() <= 0 || !boardDynamicsBattle) return;
    // When a hit came first, rivalHitCallback has already shown the potions and blocked the
    // powers; here the sequence just waits for the hit to play out. Without a hit both are done
    // now and the flight starts at once.
    const bool hit = boardDynamicsBattle->rivalReceivedHit;
    if (!hit) {
        showActivatedPotions();
        allowClicksOnPowers(false);
    }
    waitingForPotionConsumption = true;
    const float d = hit ? AFTER_HIT_DELAY : 0.0f;
    // Counted now and carried by value, since the list may have changed by the time the energy is
    // restored seconds later. Two potions give twice POTION_ENERGY.
    const int amount = POTION_ENERGY * static_cast<int>(boardDynamicsBattle->hexagonsWithPotion.size());
    battleBoss->clearActions();
    // A blink of the hit may have been cut short.
    battleBoss->setColor(gdx::Color::WHITE);
    // Holding the old rival makes the later comparison reliable: while it is kept alive, a new
    // rival cannot get the same address. If the board was rebuilt, the recovery is dropped.
    auto keepRival = rival;
    battleBoss->addAction(A::sequence(
        A::delay(d), A::run([this] {
            playSound("boardBattleRivalHealthRecoveredStart");
            moveActivatedPotions();
        }),
        A::delay(potionActivatedParticlesDelay), A::color(POTION_TINT, 1.0f), A::color(gdx::Color::WHITE, 1.0f),
        A::run([this, amount, keepRival] {
            if (keepRival != rival) return;
            basePotionParticles->setPosition(enemyBaseX, enemyBaseY + 80);
            basePotionParticles->toFront();
            showParticles(basePotionParticles);
            rival->restoreEnergy(amount);
            updateRivalEnergy();
            showRivalMessage(rival->getEnergyRecoveredMessage(), energyUpMessageDelay);
            playSound("boardBattleRivalHealthRecoveredEnd");
            // Hero powers stay forbidden until this point, so a power cannot strike between the
            // potion's flight and the restored energy.
            waitingForPotionConsumption = false;
            allowClicksOnPowers(true);
        })));
}

// ---- hero powers against the rival ----------------------------------------------------------

bool SceneBoardBattle::temporarilyForbidden(const HeroPower& power) const {
    // Adds the two battle sequences to the base scene's own reasons, since a power used during a
    // hit or a recovery would cut into their timed steps.
    return inHitSequence || waitingForPotionConsumption || SceneBoard::temporarilyForbidden(power);
}

// Shared course of the powers that break cells. The stall is read before the item changes the
// board, because the message is taken down only if it was about a stalled board; other messages
// keep their time. The index must be a valid row of the power table, as it also selects the sound.
void SceneBoardBattle::useBreakingPower(int index, const std::function<void()>& item) {
    const bool stalled = boardIsStalled();
    if (boardDynamics) boardDynamics->cancelAll();
    item();
    playSound(HeroPowerTable::all()[static_cast<std::size_t>(index)].sound);
    if (stalled) cancelRivalMessage();
}

void SceneBoardBattle::useHeroPowerRay() { useBreakingPower(HeroPowerTable::RAY, [this] { useItemRay(); }); }

void SceneBoardBattle::useHeroPowerBerserk() { useBreakingPower(HeroPowerTable::BERSERK, [this] { useItemBerserk(); }); }

void SceneBoardBattle::useHeroPowerFuryStorm() {
    // Unlike the breaking powers, this one removes the message whether or not the board was
    // stalled.
    cancelRivalMessage();
    useItemScaleStorm();
    playSound(HeroPowerTable::all()[HeroPowerTable::FURY_STORM].sound);
}

void SceneBoardBattle::useItemScaleStorm() {
    if (rivalAlreadyDefeated || !rival) return;
    SceneBoard::useItemScaleStorm();
    auto keepRival = rival;
    // The damage follows the storm's start by half a second and is skipped if a new board has
    // brought another rival by then.
    battleBoss->addAction(A::sequence(A::delay(0.5f), A::run([this, keepRival] {
        if (keepRival == rival) furyStormHit();
    })));
}

// No chain flies here, so this method does the work that rivalHit and the flight callbacks share
// in a normal hit. The hit goes in first: the number shown comes from the rival's hit hook and the
// bar from its energy.
void SceneBoardBattle::furyStormHit() {
    if (rivalAlreadyDefeated) return;
    rival->receiveHit(FURY_STORM_HIT);
    showRivalHitAmount();
    updateRivalEnergy();
    if (rival->getEnergy() > 0) return;
    disableBoardTouch();
    defeatExplode();
    verifyIfColosseumUnlock();
    // Set before checkState, so that whatever the check sets off already sees the rival as beaten.
    rivalAlreadyDefeated = true;
    board->checkState();
    showRivalMessage(rival->getDefeatedMessage(), defeatedMessageDelay);
}

// Takes turns from the rival and chains up its portrait. silenceEnded undoes the display when the
// rival reports that it has its turn back.
void SceneBoardBattle::useItemSilence() {
    if (!rival) return;
    rival->loseTurn(SILENCE_TURNS);
    const float w = battleBoss->getWidth() * PORTRAIT_SCALE, h = battleBoss->getHeight() * PORTRAIT_SCALE;
    heroPowerSilence->setPosition(enemyBaseX + w * 0.25f, enemyBaseY + h * 0.25f);
    heroPowerSilence->toFront();
    heroPowerSilence->setVisible(true);
    heroPowerSilence->setActive(true);
    // The two chains cross over the medallion, each as wide as the medallion.
    const struct {
        const std::shared_ptr<QEVImage>& image;
        float dx, from, turn;
    } chains[] = {{imgChainLeft, 30, -200, 24}, {imgChainRight, 42, 200, -24}};
    for (const auto& c : chains) {
        // Fits the chain to the portrait less 60 units: a portrait 360 wide and an image 600 wide
        // give 300 / 600 = 0.5. An image without width keeps scale 1 instead of dividing by zero.
        const float scale = c.image->getWidth() > 0 ? (w - 60) / c.image->getWidth() : 1;
        c.image->clearActions();
        c.image->setScale(scale);
        c.image->setOrigin(c.image->getWidth() * 0.5f, c.image->getHeight() * 0.5f);
        c.image->setRotation(c.turn);
        // The image scales around its centre, which moves its visible left edge inwards by half
        // the lost width. At width 600 and scale 0.5 that is 150, so taking 150 away puts the edge
        // at the wanted offset before rotation.
        const float x = enemyBaseX + c.dx - c.image->getWidth() * (1 - scale) * 0.5f;
        const float y = enemyBaseY + 60 + h * 0.35f - c.image->getHeight() * 0.5f;
        c.image->setPosition(x + c.from, y);
        gdx::Color colour = c.image->getColor();
        colour.a = 0;
        c.image->setColor(colour);
        c.image->setTouchable(gdx::Touchable::disabled);
        c.image->setVisible(true);
        c.image->toFront();
        c.image->addAction(A::parallel(A::fadeIn(0.3f), A::moveTo(x, y, 0.4f, gdx::Interpolation::pow2Out)));
    }
}

void SceneBoardBattle::silenceEnded() {
    // Reverses useItemSilence: the chains slide back to the sides they came from while fading, the
    // power's button is restored and the breaking effect plays where the silence effect was.
    heroPowerSilence->setVisible(false);
    restorePowerButton(HeroPowerTable::SILENCE);
    const float w = battleBoss->getWidth() * PORTRAIT_SCALE, h = battleBoss->getHeight() * PORTRAIT_SCALE;
    for (const auto& [image, away] : {std::pair{imgChainLeft, -200.0f}, std::pair{imgChainRight, 200.0f}}) {
        // The chains may still be sliding in; their entrance must not work against the exit.
        image->clearActions();
        image->addAction(A::sequence(A::parallel(A::fadeOut(0.2f), A::moveBy(away, 0, 0.2f)), A::hide()));
    }
    heroPowerSilenceBreak->setPosition(enemyBaseX + w * 0.25f, enemyBaseY + h * 0.25f);
    heroPowerSilenceBreak->toFront();
    heroPowerSilenceBreak->setVisible(true);
    heroPowerSilenceBreak->setActive(true);
}

// ---- the colosseum unlock -------------------------------------------------------------------

void SceneBoardBattle::verifyIfColosseumUnlock() {
    // Called at the moment of defeat, but the window is only queued as an award for after the
    // victory. Without an active user, or when unlock returns false, nothing is queued.
    User* user = activeUser();
    if (!user) return;
    if (ColosseumUnlock::unlock(*user, *battle)) addAfterVictoryAward(colosseumUnlockCallback);
}

std::string SceneBoardBattle::getColosseumUnlockName() const { return MessageBase::get(battle->getNameIndex()); }

// Returns a clone, so the actor on the board keeps its place and state. A missing picture or
// window gives null, and the unlock window is then shown with its text alone.
std::shared_ptr<gdx::Actor> SceneBoardBattle::getColosseumUnlockImage() {
    auto source = getActor<QEVImage>(battle->getUnlockAvatar());
    if (!source || !winColosseumUnlock) return nullptr;
    return source->cloneWidget(*winColosseumUnlock);
}

void SceneBoardBattle::setupWinColosseumUnlock() {
    // The backdrop is made once and reused by later boards; without a skin it is created with no
    // region.
    if (!winColosseumUnlockBackground) {
        std::shared_ptr<gdx::Skin> skin = KORVEL2::patterns::Locator::getDefaultSkin();
        winColosseumUnlockBackground = std::make_shared<extra::OverlayActor>(skin ? skin->getRegion("white") : nullptr);
    }
    winColosseumUnlock->setBackgroundActor(winColosseumUnlockBackground);
    winColosseumUnlock->setVisible(false);
    if (gdx::Actor* ok = winColosseumUnlock->findActor("btnOKWinColosseum"))
        registerListener(*ok, btnOKWinColosseumListener);
}

void SceneBoardBattle::colosseumUnlockShown() {
    // Removes the picture of an earlier unlock, so that two do not lie on top of each other.
    if (imgColosseumUnlock) imgColosseumUnlock->remove();
    imgColosseumUnlock = std::dynamic_pointer_cast<QEVImage>(getColosseumUnlockImage());
    if (imgColosseumUnlock) {
        // The clone is given its own scale, colour and visibility, whatever state its source was
        // in when it was copied.
        imgColosseumUnlock->clearActions();
        imgColosseumUnlock->setOrigin(0, 0);
        imgColosseumUnlock->setScale(PORTRAIT_SCALE);
        imgColosseumUnlock->setColor(gdx::Color::WHITE);
        imgColosseumUnlock->setPosition(90, 400);
        imgColosseumUnlock->setTouchable(gdx::Touchable::disabled);
        imgColosseumUnlock->setVisible(true);
    }
    // Markup has to be on before the text is set, or the colour tags around the name would appear
    // as plain characters. The setting lives in the font's data, so it applies to other labels
    // that use the same font as well.
    if (lblWinColosseumDescription->getStyle().font)
        lblWinColosseumDescription->getStyle().font->getData().markupEnabled = true;
    lblWinColosseumDescription->setWrap(true);
    lblWinColosseumDescription->setWidth(800);
    lblWinColosseumDescription->setPosition(45, 270);
    lblWinColosseumDescription->setText(MessageBase::get(TEXT_UNLOCK_BEFORE) + "[#324F17]" + getColosseumUnlockName() +
                                        "[]" + MessageBase::get(TEXT_UNLOCK_AFTER));
    winColosseumUnlock->toFront();
    winColosseumUnlock->setModal(true);
    winColosseumUnlock->showBouncing();
    playSound("boardBattleBossUnlocked");
}

}  // namespace glimmerfolds::scenes::board
