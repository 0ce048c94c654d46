/*
 * Plays one campaign board, from its level file to the step after the win. init checks the profile
 * and the stage, and readBoard and buildBoard then create the model, its views, the trigger
 * machine, the windows and the power buttons. The introduction leads into a zoom whose end opens
 * the board to touch; from then on the model and the dynamics report through callbacks made in the
 * constructor. A win passes through runCompletion, the victory show and the summary window to
 * gotoNextBoard. A failure goes to leave, and render later changes to the main menu.
 */
#include "glimmerfolds/scenes/board/SceneBoard.hpp"

#include <algorithm>
#include <cstdio>

#include "KORVEL2/actors/widgets/QEVAnimation.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "gdx/core/FileHandle.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/graphics/Camera.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/LocatorGame.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamics.hpp"
#include "glimmerfolds/boards/lock/LockTable.hpp"
#include "glimmerfolds/boards/services/IChainRewards.hpp"
#include "glimmerfolds/boards/services/IHexagonView.hpp"
#include "glimmerfolds/boards/services/IPlacedScaleEffect.hpp"
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"
#include "glimmerfolds/boards/views/BoardFlyView.hpp"
#include "glimmerfolds/boards/views/BoardTargetView.hpp"
#include "glimmerfolds/boards/views/BoardTargetViewConfiguration.hpp"
#include "glimmerfolds/boards/views/CapturedChainHL.hpp"
#include "glimmerfolds/boards/views/CapturedChainHLViewConfiguration.hpp"
#include "glimmerfolds/boards/views/ChainHighlightView.hpp"
#include "glimmerfolds/boards/views/ChainRewards.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/CompletionRewards.hpp"
#include "glimmerfolds/boards/views/HexagonPlayChainView.hpp"
#include "glimmerfolds/boards/views/HexagonView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"
#include "glimmerfolds/boards/views/MessageBox.hpp"
#include "glimmerfolds/boards/views/MessageBoxSmall.hpp"
#include "glimmerfolds/boards/views/PlayChainView.hpp"
#include "glimmerfolds/boards/views/TimeTracker.hpp"
#include "glimmerfolds/modelview/ObjectView.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBasicAnimationHexagonShards.hpp"
#include "glimmerfolds/boards/views/sfx/SFXManager.hpp"
#include "glimmerfolds/boards/views/sfx/SFXType.hpp"
#include "glimmerfolds/boards/views/sfx/SparkleLights.hpp"
#include "glimmerfolds/scenes/board/BoardDeveloperKeys.hpp"
#include "glimmerfolds/scenes/board/BoardProgress.hpp"
#include "glimmerfolds/scenes/board/BoardTargetPrototypes.hpp"
#include "glimmerfolds/scenes/board/HeroPowerRules.hpp"
#include "glimmerfolds/scenes/board/HeroPowerTable.hpp"
#include "glimmerfolds/scenes/challenges/SceneCoinsChallenge.hpp"
#include "glimmerfolds/scenes/challenges/SceneJackpotChallenge.hpp"
#include "glimmerfolds/scenes/challenges/SceneMemoryChallenge.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/OverlayActor.hpp"
#include "glimmerfolds/scenes/story/SceneCidi.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"
#include "tarvox/resources/managers/TextureCompiler.hpp"

namespace glimmerfolds::scenes::board {

using KORVEL2::actors::widgets::QEVAnimation;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVImageButton;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using KORVEL2::actors::widgets::QEVTextButton;
using KORVEL2::actors::widgets::QEVWindow;
using extra::MessageBase;
using A = gdx::Actions;

namespace {

// Text ids of the board scene.
constexpr int TEXT_CHAIN_LENGTH = 26;
constexpr int TEXT_CONFIRM_EXIT = 27;
constexpr int TEXT_CONFIRM_RESET = 28;
constexpr int TEXT_STALLED = 29;
constexpr int TEXT_LEVEL = 30;
constexpr int TEXT_SCORE = 31;
constexpr int TEXT_CONFIRM_LEVEL_SELECTION = 33;
constexpr int TEXT_POWER_INFO_TITLE = 139;

const gdx::Color MAROON(0.5f, 0.0f, 0.0f, 1.0f);
const gdx::Color GOLD(1.0f, 0.843f, 0.0f, 1.0f);
const gdx::Color DARK_GRAY(0.25f, 0.25f, 0.25f, 1.0f);

// The trigger machine's calls into the scene.
class Hooks final : public boards::triggers::TriggerSceneHooks {
public:
    // The hooks keep a plain reference, so the trigger machine must not run after the scene is
    // gone. The scene holds both the hooks and the machine, and its destructor drops the machine
    // through disposeViews.
    explicit Hooks(SceneBoard& scene) : scene(scene) {}
    void disableBoardTouch() override { scene.disableBoardTouch(); }
    void enableBoardTouch() override { scene.enableBoardTouch(); }
    void showArrowUp(boards::Hexagon& cell) override { scene.showArrowUp(cell); }
    void showArrowDown(boards::Hexagon& cell) override { scene.showArrowDown(cell); }
    void afterColumnMoved() override { scene.afterColumnMoved(); }

private:
    SceneBoard& scene;
};

// The "hexPlaced" particles as the controller's placed-scale effect.
class PlacedScaleEffect final : public boards::services::IPlacedScaleEffect {
public:
    // The dynamics see the particles through the effect interface and need not know the widget.
    // The adapter shares ownership, so the particles last at least as long as the adapter does.
    explicit PlacedScaleEffect(std::shared_ptr<QEVParticles> particles) : particles(std::move(particles)) {}
    void setEffectScale(float scale) override { particles->setScaleEffect(scale); }
    void setPosition(float x, float y) override { particles->setPosition(x, y); }
    void setVisible(bool visible) override { particles->setVisible(visible); }
    void setLooping(bool looping) override { particles->setLoop(looping); }
    void setActive(bool active) override { particles->setActive(active); }

private:
    std::shared_ptr<QEVParticles> particles;
};

// Fits an action without arguments to the click listener's signature. The action is moved into the
// listener and lives as long as it does, so whatever the action captures must last that long too.
std::shared_ptr<gdx::ClickListener> onClick(std::function<void()> action) {
    return gdx::ClickListener::onClicked([action = std::move(action)](gdx::InputEvent&, float, float) { action(); });
}

// Swallows every touch on the window overlay, so nothing under it is pressed.
class SwallowTouches final : public gdx::InputListener {
public:
    // In scene2d a true result claims the touch: the event counts as handled, and the drags and
    // the release that follow come to this listener as well.
    bool touchDown(gdx::InputEvent&, float, float, int, int) override { return true; }
};

// Draws from the same generator as the shuffle in getRandomBreakableHexagon. A call added or
// removed anywhere, even for a mere visual effect, therefore changes which cells a seeded run
// picks later.
float random01() { return gdx::MathUtils::random(); }

template <class T>
void toBackAndShow(const std::shared_ptr<T>& particles) {
    // Each call puts its effect behind everything else in the group, so of two effects started one
    // after the other the second lies further back.
    particles->toBack();
    particles->show();
}

}  // namespace

SceneBoard::SceneBoard(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneBoard(name, app, name) {}

SceneBoard::SceneBoard(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder)
    : SceneSuper(name, app, folder) {
    // One tracker serves all boards this scene builds: buildBoard starts it for each board, and
    // the completion rewards get the same object to read the time from.
    timeTracker = std::make_shared<boards::views::TimeTracker>();
    triggerHooks = std::make_shared<Hooks>(*this);

    // The callbacks are made once and capture the scene, not a board. They look at the members
    // when they run, so they stay usable after a rebuild has put another board in place.
    completionCallback = tarvox::extra::TypedCallback<std::shared_ptr<boards::services::ICompletionRewards>>::of(
        [this](const std::shared_ptr<boards::services::ICompletionRewards>& rewards) { runCompletion(rewards); });
    boardStalledCallback = tarvox::extra::VoidCallback::of([this] { runStalled(); });
    soundPlayCallback = tarvox::extra::TypedCallback<std::string>::of([this](const std::string& name) { playSound(name); });
    // Points won go into this board's own counter. updateScore adds that counter to the profile's
    // score for display, so the profile must not be changed here as well.
    scoreWonCallback = tarvox::extra::TypedCallback<int>::of([this](const int& amount) {
        curScore += amount;
        updateScore();
    });
    afterResetCallback = tarvox::extra::SimpleCallback::of([this] {
        // The goal panel's entrance has placed its rows: the trails fly to where they now are.
        if (auto* captured = dynamic_cast<boards::views::CapturedChainHL*>(capturedChainHLView.get()))
            captured->readTargetViewCoordinates();
    });
    awardGoldCallback = tarvox::extra::TypedCallback<boards::Hexagon*>::of([this](boards::Hexagon* const& cell) {
        if (!cell) return;
        showAwardGold(*cell);
        curCoins += CHEST_COINS;
        updateCoins();
        if (lblGotCoins) {
            // A cell without a view lets the label float from the middle of the 1920 by 1200
            // stage. With the offsets added, it then starts at (1000, 660).
            const auto* view = boards::services::IHexagonView::of(cell);
            const float x = view ? view->getX() : 960.0f, y = view ? view->getY() : 600.0f;
            floatLabel(*lblGotCoins, gdx::format("+%d", CHEST_COINS), x + 40, y + 60);
        }
    });
    blockBrokenCallback = tarvox::extra::TypedCallback<boards::services::IHexagonView*>::of(
        [this](boards::services::IHexagonView* const& view) {
            if (view) blockBroken(*view);
        });
    hexagonDestroyedByItemCallback = tarvox::extra::TypedCallback<boards::Hexagon*>::of([this](boards::Hexagon* const& cell) {
        if (cell) breakShard(*cell);
    });
    itemUsedCallback = tarvox::extra::TypedCallback<boards::Hexagon*>::of([this](boards::Hexagon* const& cell) {
        if (!board) return;
        // The model says which item was asked for, and the callback's cell matters to the bomb
        // alone. The ray picks a breakable cell by itself, and Berserk works without one.
        switch (board->getItemRequested()) {
            case boards::ItemType::BERSERK: useItemBerserk(); break;
            case boards::ItemType::BOMB:
                if (cell) useItemBomb2(*cell);
                break;
            case boards::ItemType::RAY: useItemRay(); break;
            default: break;
        }
    });

    // These callbacks go to the power widgets in buildHeroPowerButtons. They all end in usePower,
    // so the checks and the payment are the same whichever button was pressed.
    powerNewChainCallback = tarvox::extra::SimpleCallback::of([this] { usePower(HeroPowerTable::PRESCIENCE); });
    powerRayCallback = tarvox::extra::SimpleCallback::of([this] { usePower(HeroPowerTable::RAY); });
    powerSilenceCallback = tarvox::extra::SimpleCallback::of([this] { usePower(HeroPowerTable::SILENCE); });
    powerBerserkCallback = tarvox::extra::SimpleCallback::of([this] { usePower(HeroPowerTable::BERSERK); });
    powerDirectHitCallback = tarvox::extra::SimpleCallback::of([this] { usePower(HeroPowerTable::FURY_STORM); });

    btnOKCompletionListener = onClick([this] { pressedCompletionOk(); });
    // The window is closed first, which also takes the overlay away, and then the router is
    // opened, as after any other restart of the board.
    btnOKStalledListener = onClick([this] {
        closeWindow(winStalled);
        resetBoard();
    });
    btnCancelStalledListener = onClick([this] { closeWindow(winStalled); });
    btnOKConfirmExitYesListener = onClick([this] {
        closeWindow(winConfirmExitLevel);
        exitBoard();
    });
    btnOKConfirmExitNoListener = onClick([this] { closeWindow(winConfirmExitLevel); });
    btnOKConfirmResetYesListener = onClick([this] {
        closeWindow(winConfirmResetLevel);
        resetBoard();
    });
    btnOKConfirmResetNoListener = onClick([this] { closeWindow(winConfirmResetLevel); });
    btnOKConfirmLevelSelectionYesListener = onClick([this] {
        closeWindow(winConfirmLevelSelection);
        gotoLevelSelection();
    });
    btnOKConfirmLevelSelectionNoListener = onClick([this] { closeWindow(winConfirmLevelSelection); });
    btnCloseWinPowerInfoListener = onClick([this] { closeWindow(winPowerInfo); });
    btnExitLevelListener = onClick([this] { showWindow(winConfirmExitLevel); });
    btnResetLevelListener = onClick([this] { showWindow(winConfirmResetLevel); });
    btnGotoLevelSelectionListener = onClick([this] { showWindow(winConfirmLevelSelection); });
    btnMagilogListener = onClick([this] { showWindow(winPowerInfo); });
    windowBackgroundActorListener = std::make_shared<SwallowTouches>();
    controlListener = std::make_shared<BoardDeveloperKeys>(*this);

    curLevel = SceneBoardReset::getLevel();
    curSubLevel = SceneBoardReset::getSubLevel();
}

SceneBoard::~SceneBoard() {
    // The callbacks published to the model's locator reach this scene: take them back.
    if (LocatorGame::getAwardGoldCallback() == awardGoldCallback) LocatorGame::provideAwardGoldCallback(nullptr);
    // The locator is shared, and another board scene may have published its own callbacks since.
    // Comparing first leaves those in place and takes back just what belongs to this scene.
    if (LocatorGame::getBlockBrokenCallback() == blockBrokenCallback) LocatorGame::provideBlockBrokenCallback(nullptr);
    disposeViews();
}

// dispose and the destructor both call disposeViews, so it has to bear a second run: its steps
// test their pointers and empty them afterwards.
void SceneBoard::dispose() {
    disposeViews();
    SceneSuper::dispose();
}

// ---- texts ------------------------------------------------------------------------------------

std::string SceneBoard::coinsText(int coins) { return gdx::format("x %d", coins); }

// The number is padded with zeros to nine digits: a score of 1250 appears as 000001250 after the
// caption and a colon.
std::string SceneBoard::scoreText(int score) { return gdx::format("%s: %09d", MessageBase::get(TEXT_SCORE), score); }

std::string SceneBoard::levelIdText(int level, int sublevel) {
    return gdx::format("%s %d-%d", MessageBase::get(TEXT_LEVEL), level, sublevel);
}

// ---- life cycle -------------------------------------------------------------------------------

User* SceneBoard::activeUser() const {
    // The result is null without a hub, without a user manager, with no active profile and with a
    // profile of another type, because dynamic_cast of a null pointer gives null. Callers
    // therefore have a single test to make.
    if (!gameHub || !gameHub->users) return nullptr;
    return dynamic_cast<User*>(gameHub->users->getActiveUser().get());
}

void SceneBoard::leave(const std::string& reason) {
    // The first reason is kept, since later failures are often consequences of it. Nothing changes
    // scene here: a non-empty leaveReason is the signal that render acts upon, and the reason
    // passed in must therefore not be empty.
    if (!leaveReason.empty()) return;
    leaveReason = reason;
    gdx::Log::error(TAG, "Scene " + sceneName + " cannot play: " + reason);
}

void SceneBoard::reset() {
    // Showing the scene again builds the board from the start; nothing of the previous play is
    // carried over except the position kept by SceneBoardReset.
    SceneSuper::reset();
    init();
}

void SceneBoard::init() {
    // The scene object is used for many boards, so the marks of an earlier failure must go first.
    // With an old reason still set, render would leave for the main menu although the new board
    // was fine.
    leaveReason.clear();
    leftForMainMenu = false;
    stopAllSounds();
    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->stopAndPlay(getMusicToPlay(), 3.0f);
    hideAll();
    // An active profile also proves that the hub and its user manager exist. Later steps such as
    // setupCompletionRewards rely on that and dereference both without asking again.
    if (!activeUser()) {
        leave("no profile is active");
        return;
    }
    gdx::Group* root = getDefaultRoot();
    if (!root) {
        leave("it has no stage");
        return;
    }
    // The label is found by its name when the scene is shown again. Without this lookup each
    // showing would add one more label to the root.
    helperLabel = getActor<QEVLabel>("helperLabel");
    if (!helperLabel) {
        helperLabel = std::make_shared<QEVLabel>("uiskin", "default");
        helperLabel->setName("helperLabel");
        helperLabel->setText("");
        helperLabel->setColor(gdx::Color::WHITE);
        root->addActor(helperLabel);
    }
    helperLabel->setPosition(100, 350);
    helperLabel->setVisible(true);
    if (developerKeysAttached()) registerListener(*root, controlListener);
    readBoard();
    checkIfInEditionMode();
}

void SceneBoard::render(float delta) {
    // A scene that cannot play still renders, but its shake, zoom and triggers are skipped, since
    // the board they need may not exist.
    if (!leaveReason.empty()) {
        SceneSuper::render(delta);
        // The change waits until the scene manager has finished a running transition, and the flag
        // lets it happen once although render keeps being called until the scene is gone.
        if (!leftForMainMenu && getScenes() && !getScenes()->inTransition()) {
            leftForMainMenu = true;
            // When required actors are missing, the lookup object handles the departure, as it
            // knows their names. For other failures the reason text is passed on.
            if (content && !content->getMissing().empty()) content->leaveIfIncomplete();
            else extra::SceneContent::leaveForMainMenu(*this, leaveReason);
        }
        return;
    }
    if (shake) {
        gdx::Camera& camera = getDefaultStage()->getCamera();
        // random01 gives 0 to 1, so each axis moves between -4.5 and 4.5: a value of 0.75 gives
        // 6.75 - 4.5 = 2.25. Each frame starts from the stored rest position and not from the last
        // offset, so the camera cannot wander off.
        camera.position.set(cameraPositionBeforeShake.x + (9 * random01() - 4.5f),
                            cameraPositionBeforeShake.y + (9 * random01() - 4.5f));
        shakeDuration -= delta;
        if (shakeDuration <= 0) {
            // The last step puts the camera back on its exact rest position, because the random
            // offset set just above would otherwise remain.
            camera.position.set(cameraPositionBeforeShake.x, cameraPositionBeforeShake.y);
            shake = false;
        }
    }
    // The zoom changes the cell size before the scene is rendered, so the frame already shows the
    // new size. The trigger machine takes its turn after the rendering.
    if (zoom.isRunning()) zoomStep(delta);
    SceneSuper::render(delta);
    if (vm) vm->run();
}

// ---- reading and building -------------------------------------------------------------------

void SceneBoard::readBoard() {
    gdx::Log::info(TAG, "readBoard/rows:" + std::to_string(rows));
    gdx::Log::info(TAG, "readBoard/boardDir:" + boardDir);
    gdx::Log::info(TAG, "readBoard/boardDir.path:" + gdx::Files::internal(boardDir).path());
    // The position is read again at each showing: the statics may have moved on since the
    // constructor copied them, for example through nextLevel.
    curLevel = SceneBoardReset::getLevel();
    curSubLevel = SceneBoardReset::getSubLevel();
    // The check comes before the path is made, because the file name is formed from both numbers
    // and a position outside the campaign has no index.
    if (!Levels::inRange(curLevel, curSubLevel)) {
        leave("the position " + std::to_string(curLevel) + "-" + std::to_string(curSubLevel) +
              " is not a board of the campaign");
        return;
    }
    // The file name carries the level and the index that Levels gives for the position, not the
    // sublevel itself. When renaming level files, go by getIndex.
    const std::string path = gdx::format("%s/%d-%d", boardDir, curLevel, Levels::getIndex(curLevel, curSubLevel));
    const std::shared_ptr<boards::builder::BoardConfiguration> configuration = readLevelFile(path);
    // A null result means that leave has already noted the reason, so there is nothing more to
    // report here.
    if (!configuration) return;
    buildBoard(*configuration);
    if (configuration->shape) {
        rows = configuration->shape->rows;
        cols = configuration->shape->cols;
    }
}

std::shared_ptr<boards::builder::BoardConfiguration> SceneBoard::readLevelFile(const std::string& path) {
    std::shared_ptr<boards::builder::BoardConfiguration> configuration;
    const gdx::FileHandle file = gdx::Files::internal(path);
    // A missing file and a damaged one are treated differently: the first leads to the default
    // board further down, the second notes a reason and returns null, which ends the build.
    if (file.exists()) {
        auto read = boards::builder::BoardConfiguration::parse(file.readString().value_or(""), path);
        if (!read.ok()) {
            // A damaged file in the archive is not a board to play: back to the main menu.
            leave("its level file " + path + " cannot be read (" + read.error + ")");
            return nullptr;
        }
        configuration = read.configuration;
    } else {
        // The archive is read-only: the default board is played and nothing is written.
        gdx::Log::error(TAG, "Level file " + path + " is missing; playing the default board");
    }
    return configuration ? configuration : defaultConfiguration();
}

std::shared_ptr<boards::builder::BoardConfiguration> SceneBoard::defaultConfiguration() {
    // A plain board of eight rows and five columns: collect 15 scales of any colour in chains of 3.
    std::string disabled;
    // The parser expects one entry for each cell, here 8 * 5 = 40. The comma is put in front of
    // each entry but the first, so the list has none at its end.
    for (int i = 0; i < 8 * 5; ++i) disabled += i ? ",false" : "false";
    auto read = boards::builder::BoardConfiguration::parse(
        "{shape:{rows:8,cols:5,disabled:[" + disabled + "]},playChainConfiguration:PLAYCHAIN_3_FROM_4,"
        "target:{goals:[{class:com.mossgate.glimmerfolds.boards.GoalCollect,scaleKind:ANY,requiredCount:15}]},"
        "combination:{length:3},restriction:{},initialScaleSet:{},triggers:{}}",
        "the default board");
    return read.configuration;
}

std::shared_ptr<boards::Board> SceneBoard::createBoard(const boards::builder::BoardConfiguration& configuration) {
    return boards::builder::BoardBuilder::build(configuration);
}

bool SceneBoard::lookUpActors() {
    // The lookup object stays in a member because render needs its list of missing actors later,
    // when the scene leaves for the main menu.
    content = std::make_unique<extra::SceneContent>(*this);
    lblCoinsTopBar = require<QEVLabel>("lblCoinsTopBar");
    lblScoreTopBar = require<QEVLabel>("lblScoreTopBar");
    lblPlayerNameTopBar = require<QEVLabel>("lblPlayerNameTopBar");
    lblLevelIDTopBar = require<QEVLabel>("lblLevelIDTopBar");
    lblLevelID = require<QEVLabel>("lblLevelID");
    lblGotCoins = require<QEVLabel>("lblGotCoins");
    lblGotRivalHit = require<QEVLabel>("lblGotRivalHit");
    lblMessage = require<QEVLabel>("lblMessage");
    particles_message = require<QEVParticles>("particles_boardMessage");
    particles_victory_window = require<QEVParticles>("particles_victory_window");
    lblInternalGoalBarCaption = require<QEVLabel>("lblGoalBarCaption");
    imgInternalGoalBar = require<QEVImage>("imgTargetBar");
    playChainViewBaseBar = require<QEVImage>("imgScalesBase");
    lblChainLength = require<QEVLabel>("lblChainLength");
    hexPlaced = require<QEVParticles>("hexPlaced");
    particlesBoardZoom = require<QEVParticles>("particles_board_zoom");
    imgBackground = require<QEVImage>("imgBackground");
    imgTopBar = require<QEVImage>("imgTopBar");
    btnExitLevel = require<QEVImageButton>("btnExitLevel");
    btnResetLevel = require<QEVImageButton>("btnResetLevel");
    btnGotoLevelSelection = require<QEVImageButton>("btnLevelSelection");
    btnMagilog = require<QEVImageButton>("btnMagilog");
    winCompletion = require<QEVWindow>("winCompletion");
    winStalled = require<QEVWindow>("winStalled");
    winConfirmExitLevel = require<QEVWindow>("winConfirmExitLevel");
    winConfirmResetLevel = require<QEVWindow>("winConfirmResetLevel");
    winConfirmLevelSelection = require<QEVWindow>("winConfirmLevelSelection");
    winPowerInfo = require<QEVWindow>("winPowerInfo");
    wellDonePart1 = require<QEVImage>("imgWellDone1");
    wellDonePart2 = require<QEVImage>("imgWellDone2");
    imgRune = require<QEVImage>("imgRuneBorder");
    imgRuneCenter = require<QEVImage>("imgRuneCenter");
    wellDoneToLeft = require<QEVParticles>("particles_wellDoneToLeft");
    wellDoneToRight = require<QEVParticles>("particles_wellDoneToRight");
    fireworks1 = require<QEVParticles>("particles_fireworks1");
    fireworks2 = require<QEVParticles>("particles_fireworks2");
    fireworks3 = require<QEVParticles>("particles_fireworks3");
    imgDragonHead1 = require<QEVImage>("imgDragonHeadLevelID1");
    imgDragonHead2 = require<QEVImage>("imgDragonHeadLevelID2");
    particlesFlameChamber = require<QEVParticles>("particles_flameChamber");
    particlesDragonFlameMouth = require<QEVParticles>("particles_dragonFlameMouth");
    groupPowers = require<gdx::Group>("groupPowers");
    // These lookups check that the actors exist and drop the result; buildHeroPowerButtons fetches
    // them again by name. The table counts from 0 and the particle names from 1, so Ray with index
    // 1 uses particlesHeroPowerHover2.
    for (const HeroPowerTable::Entry& e : HeroPowerTable::all()) {
        const std::string n = std::to_string(e.index + 1);
        require<QEVImageButton>(e.button);
        require<QEVImage>(e.inactive);
        require<QEVLabel>(e.costLabel);
        require<QEVImage>(e.infoIcon);
        for (const char* fx : {"particlesHeroPowerAssigned", "particlesHeroPowerHover", "particlesHeroPowerClick"})
            require<QEVParticles>(fx + n);
    }
    heroPowerPrescience = require<QEVParticles>("particlesHeroPowerPrescience");
    heroPowerSilence = require<QEVParticles>("particlesHeroPowerSilence");
    heroPowerSilenceBreak = require<QEVParticles>("particlesHeroPowerSilenceBreak");
    imgChainLeft = require<QEVImage>("imgChainLeft");
    imgChainRight = require<QEVImage>("imgChainRight");
    require<QEVParticles>("baseHexTrail");
    require<QEVImage>("basehexagonselected");
    require<QEVParticles>("particlesHexUnder");
    require<QEVImage>("imgSparkLight");
    require<QEVLabel>("lblAfterPlayScore");
    for (const char* name : {"lblBtnResetCaption", "lblBtnLevelsCaption", "lblBtnMagilogCaption"})
        require<QEVLabel>(name);
    // Each effect type names the actor it is copied from. Asking for all of them here finds a gap
    // in the scene's folder before setupItems registers them.
    for (boards::views::sfx::SFXType type : boards::views::sfx::SFXTypes::VALUES())
        require<gdx::Actor>(std::string(boards::views::sfx::SFXTypes::prototypeActor(type)));
    for (const char* name : {"imgCongratsSuperCombo", "imgCongratsGreat", "imgCongratsDivine", "imgCongratsSupreme",
                             "imgCongratsAwesome"})
        require<QEVImage>(name);
    // The list is judged once at the end, so it names all missing actors and not just the first.
    // After a false result some members may be null, and buildBoard must stop.
    if (!content->getMissing().empty()) {
        leave("its folder misses required actors");
        return false;
    }
    return true;
}

void SceneBoard::disposeViews() {
    // The model keeps plain pointers to its views: they leave the old board before they go.
    if (viewsBoard) {
        // viewsBoard is the board the views are attached to, which need not be the current one:
        // buildBoard has already put the new model into board when it calls this method. Detaching
        // from board would leave the old model with pointers to destroyed views.
        if (playChainView) viewsBoard->getPlayChain().detachView(playChainView.get());
        // The goal panel is kept as a plain actor, so the cast finds out whether it is a view that
        // can be attached. A panel of another kind is passed over.
        if (auto* panel = dynamic_cast<modelview::ObjectViewBase*>(boardTargetView.get()))
            viewsBoard->getTarget().detachView(panel);
        viewsBoard.reset();
    }
    if (boardView) boardView->remove();
    if (playChainView) playChainView->remove();
    // The loop runs over the addresses of the members, so that reset empties the members
    // themselves. Over copies, the scene would go on holding the removed actors.
    for (std::shared_ptr<gdx::Actor>* view : {&boardTargetView, &chainHighlightView, &capturedChainHLView}) {
        if (!*view) continue;
        // Not all of these actors own resources of their own; dispose is called on those whose
        // type offers it, and before the last reference here is given up.
        if (auto* disposable = dynamic_cast<KORVEL2::actors::QEVDisposableActor*>(view->get())) disposable->dispose();
        (*view)->remove();
        view->reset();
    }
    if (boardFlyView) {
        boardFlyView->dispose();
        boardFlyView->remove();
        boardFlyView.reset();
    }
    if (sparkleLightsForAwesome) {
        sparkleLightsForAwesome->dispose();
        sparkleLightsForAwesome->remove();
        sparkleLightsForAwesome.reset();
    }
    if (sfx) {
        sfx->dispose();
        sfx.reset();
    }
    if (sfxGroup) {
        sfxGroup->clear();
        sfxGroup->remove();
        sfxGroup.reset();
    }
    if (messageBox) messageBox->dispose();
    if (messageBoxSmall) messageBoxSmall->dispose();
    messageBox.reset();
    messageBoxSmall.reset();
    // The dynamics were given the board view, the fly view and the trigger machine, so they go
    // before the machine and the board view do.
    boardDynamics.reset();
    vm.reset();
    boardView.reset();
    playChainView.reset();
}

void SceneBoard::buildBoard(const boards::builder::BoardConfiguration& configuration) {
    // The flag stays false until the last steps, and isAcceptingPresses answers no meanwhile. The
    // early returns below leave it false as well.
    built = false;
    // The steps below use the looked-up actors without null tests, so the lookup has to come first
    // and has to stop the build when it fails.
    if (!lookUpActors()) return;
    gdx::Group& root = *getDefaultRoot();
    // 1-4
    boards::views::HexagonView::setChestHaloBaseVisible(false);
    setSavedWhere();
    const int shapeRows = configuration.shape ? configuration.shape->rows : 0;
    const int shapeCols = configuration.shape ? configuration.shape->cols : 0;
    helperLabel->setText(std::to_string(curLevel) + "-" + std::to_string(curSubLevel) + " (" + std::to_string(shapeRows) +
                         "x" + std::to_string(shapeCols) + ")");
    // The model reaches the scene through the locator, so the callback is published before the new
    // model is made.
    LocatorGame::provideAwardGoldCallback(awardGoldCallback);
    // The lock table is static and would carry the locks of the previous board over, so it is
    // emptied before the builder runs.
    boards::lock::LockTable::clear();
    // 5
    board = createBoard(configuration);
    if (!board) {
        leave("its board could not be built");
        return;
    }
    // 6
    for (const auto& child : root.getChildren()) {
        // Everything starts hidden and without actions, and the steps below show what this board
        // needs. An actor that should be seen must be shown after this point; the chain-length
        // caption, for instance, stays hidden on boards with chains of 3.
        child->setVisible(false);
        child->clearActions();
    }
    // 7
    disposeViews();
    // 8
    viewsBoard = board;
    boards::views::BoardView::debugMode = false;
    // A chain length of 3 uses the board view's default layout; a longer chain, such as 4, passes
    // two measures of its own.
    if (board->getCombination().length == 3) boardView = std::make_shared<boards::views::BoardView>(board);
    else boardView = std::make_shared<boards::views::BoardView>(board, 290.0f, 950.0f);
    // Touch stays off through the introduction and the zoom. The end of zoomStep switches it on
    // again.
    boardView->disableTouch();
    // 9
    setupHexagonView();
    playChainView = std::make_shared<boards::views::PlayChainView>();
    // The play chain keeps a plain pointer to this view, which is why disposeViews has to detach
    // it before the view is destroyed.
    board->getPlayChain().attachView(playChainView.get());
    // 10: the goal panel
    boardTargetView = createTargetView();
    // 11
    playChainView->setPosition(960 - playChainView->getVisualWidth() * 0.5f, 1000);
    // The heights hang on one another: the chain view stands at 1000, so its bar lies at 975, the
    // fly view below receives 985 and the chain-length caption is put at 933. Moving the chain
    // view moves them all.
    playChainViewBaseBar->setPosition(960 - playChainViewBaseBar->getWidth() * 0.5f, playChainView->getY() - 25);
    playChainViewBaseBar->setVisible(true);
    // 12
    imgInternalGoalBar->setTouchable(gdx::Touchable::disabled);
    lblInternalGoalBarCaption->setTouchable(gdx::Touchable::disabled);
    imgInternalGoalBar->setVisible(true);
    lblInternalGoalBarCaption->setVisible(true);
    imgInternalGoalBar->clearActions();
    if (boardTargetView) boardTargetView->setPosition(0, imgInternalGoalBar->getY() - 202);
    // 13
    boards::views::BoardFlyView::baseHexTrail = getActor<QEVParticles>("baseHexTrail");
    boardFlyView = std::make_shared<boards::views::BoardFlyView>(board, boardView, playChainViewBaseBar->getY() + 10);
    // 14: chain highlights and the captured-chain display
    chainHighlightView = createChainHighlightView();
    capturedChainHLView = createCapturedChainHL();
    // 15
    if (board->getCombination().length > 3) {
        // The caption appears for chains longer than 3. Its size is taken after the text is set,
        // because the centring on the 1920 wide stage uses the preferred width: 500 wide gives x
        // 710.
        lblChainLength->setTouchable(gdx::Touchable::disabled);
        lblChainLength->setColor(curLevel == 5 ? gdx::Color::BLACK : gdx::Color::WHITE);
        lblChainLength->setText(MessageBase::get(TEXT_CHAIN_LENGTH));
        lblChainLength->setSize(lblChainLength->getPrefWidth(), lblChainLength->getPrefHeight());
        lblChainLength->setPosition((1920 - lblChainLength->getPrefWidth()) * 0.5f, playChainViewBaseBar->getY() - 42);
        lblChainLength->setVisible(true);
    }
    // 16
    boardView->setName("boardView");
    playChainView->setName("playChainView");
    boardFlyView->setName("boardFlyView");
    // scene2d draws children in the order they were added, so the scales in flight pass over the
    // board, the chain and the goal panel, and the highlights lie above them.
    root.addActor(boardView);
    root.addActor(playChainView);
    if (boardTargetView) {
        boardTargetView->setName("boardTargetView");
        root.addActor(boardTargetView);
    }
    root.addActor(boardFlyView);
    if (chainHighlightView) {
        chainHighlightView->setName("chainHighlightView");
        root.addActor(chainHighlightView);
    }
    if (capturedChainHLView) {
        capturedChainHLView->setName("capturedChainHLView");
        root.addActor(capturedChainHLView);
    }
    sparkleLightsForAwesome =
        std::make_shared<boards::views::sfx::SparkleLights>(getActor<QEVImage>("imgSparkLight"), 12);
    sparkleLightsForAwesome->setTouchable(gdx::Touchable::disabled);
    root.addActor(sparkleLightsForAwesome);
    // 17
    boardView->autocenter();
    // The highlight adjusts itself after the board has been centred, so that it meets the cells in
    // their new place.
    if (auto* highlight = dynamic_cast<boards::views::ChainHighlightView*>(chainHighlightView.get())) highlight->adjust();
    // 18
    vm = boards::triggers::TriggerVM::create(board, triggerHooks);
    // The three counters belong to one board. curCoins may fall below zero, because powers can
    // also be paid from the coins of the profile.
    curCoins = 0;
    curCoinsUsed = 0;
    curScore = 0;
    // 19
    setupCompletionRewards();
    // Both reward objects must exist before setupBoardDynamics, which hands them to the dynamics.
    // The chain rewards in turn need the sparkle lights that were made in step 16.
    setupChainRewards();
    setupBoardDynamics();
    timeTracker->start();
    // 20
    setupCompletionWindow();
    setupStalledWindow();
    setupConfirmExitLevelWindow();
    setupConfirmResetLevelWindow();
    setupConfirmLevelSelectionWindow();
    setupPowerInfoWindow();
    // 21
    setupDecorations();
    setupLevelID(curLevel, curSubLevel);
    setupWinAvatarTalk();
    // The message windows can be incomplete, and setupWinAvatarTalk then calls leave without
    // stopping this method. The test ends the build there, with built still false.
    if (!leaveReason.empty()) return;
    setupItems();
    setupTopBar();
    setupButtons();
    setupWellDoneVictory();
    // 22
    particles_message->setTouchable(gdx::Touchable::disabled);
    particles_message->setLoop(false);
    particles_victory_window->setTouchable(gdx::Touchable::disabled);
    particles_victory_window->setActive(false);
    particles_victory_window->setVisible(false);
    lblMessage->setTouchable(gdx::Touchable::disabled);
    // 23
    board->setItemUsedCallback(itemUsedCallback);
    board->setHexagonDestroyedByItemCallback(hexagonDestroyedByItemCallback);
    // 24
    applyCellWidth(DecorativeZoom::MIN_WIDTH);
    // The board waits hidden at the zoom's smallest cell width; startDecorativeZoom shows it when
    // the introduction is over.
    boardView->setVisible(false);
    // 25
    buildHeroPowerButtons();
    // The widgets must exist before they are updated: this call decides from the profile and the
    // level which of them can be pressed, and plays the entrance of a newly awarded one.
    updateHeroPowerButtons();
    // 26
    setupWindowOverlay();
    // 27
    afterVictoryAwards.clear();
    achievedCompletionRewards.reset();
    stalledReported = false;
    // The introduction queued in setupLevelID will set this flag to true. Actions run when the
    // stage acts in a later frame, not when they are added, so the false given here is not lost.
    zoomSetup = false;
    built = true;
    // This also permits clicks on the powers, so it has to follow buildHeroPowerButtons.
    enableUIButtons();
    startLevel();
}

void SceneBoard::setupWindowOverlay() {
    // Each build makes a new overlay. Without removing the old one, the root would collect one
    // more at each rebuild.
    if (windowBackgroundActor) windowBackgroundActor->remove();
    std::shared_ptr<gdx::Skin> skin = KORVEL2::patterns::Locator::getDefaultSkin();
    std::shared_ptr<gdx::TextureRegion> white = skin ? skin->getRegion("white") : nullptr;
    windowBackgroundActor = std::make_shared<extra::OverlayActor>(white);
    windowBackgroundActor->setName("windowBackgroundActor");
    getDefaultRoot()->addActor(windowBackgroundActor);
    windowBackgroundActor->setVisible(false);
    windowBackgroundActor->toFront();
    // The overlay covers the whole 1920 by 1200 stage, and being touchable it catches the presses
    // beside a window. It does so just while it is visible, which showWindow and closeWindow
    // control.
    windowBackgroundActor->setBounds(0, 0, 1920, 1200);
    windowBackgroundActor->setTouchable(gdx::Touchable::enabled);
    windowBackgroundActor->addListener(windowBackgroundActorListener);
}

void SceneBoard::setupHexagonView() {
    auto lookup = [this](const std::string& name) { return getImageRegion(name); };
    // The pictures are static members of the view classes, shared by all cells. They are set at
    // each build because another scene may have filled them from its own folder.
    boards::views::HexagonView::useRegions(lookup);
    auto& regions = boards::views::HexagonView::regions();
    regions.chestHaloBase = getActor<QEVParticles>("particlesCoinBagHalo");
    regions.chestHaloBaseVisible = false;
    boards::views::HexagonView::setCoverDimensions();
    boards::views::HexagonPlayChainView::useRegions(lookup);
    boards::views::HexagonPlayChainView::imageWidth = 74;
    boards::views::HexagonPlayChainView::imageHeight = 66;
}

void SceneBoard::setupBoardDynamics() {
    // Making the dynamics and wiring them are separate steps, so that dynamics of another kind can
    // be passed to setBoardDynamics and get the same connections.
    setBoardDynamics(std::make_shared<boards::dynamics::BoardDynamics>(board, boardView, vm));
}

void SceneBoard::setBoardDynamics(std::shared_ptr<boards::dynamics::BoardDynamics> dynamics) {
    boardDynamics = std::move(dynamics);
    // The view is held as an actor, and the cast passes it on if it offers the highlight
    // interface. Without a fitting view the dynamics are left without one.
    if (auto highlight = std::dynamic_pointer_cast<boards::services::IChainHighlightView>(chainHighlightView))
        boardDynamics->setChainHighlightView(highlight);
    boardDynamics->setBoardFlyView(boardFlyView);
    boardDynamics->setAllowPlayCancel(true);
    boardDynamics->setHexPlaced(std::make_shared<PlacedScaleEffect>(getActorOrFail<QEVParticles>("hexPlaced")));
    boardDynamics->setCompletionRewards(completionRewards);
    if (chainRewards) boardDynamics->setChainRewards(chainRewards);
    boardDynamics->setCompletionCallback(completionCallback);
    boardDynamics->setBoardStalledCallback(boardStalledCallback);
    if (auto captured = std::dynamic_pointer_cast<boards::services::ICapturedChainHL>(capturedChainHLView))
        boardDynamics->setCapturedChainHLView(captured);
    boardDynamics->setPlaySoundCallback(soundPlayCallback);
}

void SceneBoard::setupCompletionRewards() {
    // The hub and the user manager are dereferenced without a test because init has gone on past
    // activeUser, which needs both.
    completionRewards = std::make_shared<boards::views::CompletionRewards>(board, *this, curLevel, curSubLevel,
                                                                           *gameHub->users, timeTracker);
}

// ---- services ---------------------------------------------------------------------------------

void SceneBoard::playSound(const std::string& name) {
    // Without a hub or a sound player the call does nothing, so the effects can ask for sounds
    // without testing first.
    if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->play(name);
}

void SceneBoard::stopAllSounds() {
    if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->stopAll();
}

void SceneBoard::enableBoardTouch() {
    if (boardView) boardView->enableTouch();
}

void SceneBoard::disableBoardTouch() {
    if (boardView) boardView->disableTouch();
}

void SceneBoard::enableUIButtons() {
    for (const auto& b : {btnExitLevel, btnResetLevel, btnGotoLevelSelection, btnMagilog})
        if (b) b->setTouchable(gdx::Touchable::enabled);
    allowClicksOnPowers(true);
}

void SceneBoard::disableUIButtons() {
    // The four side buttons and the powers are switched together. runCompletion calls this so that
    // the player cannot leave or restart while the victory is being shown.
    for (const auto& b : {btnExitLevel, btnResetLevel, btnGotoLevelSelection, btnMagilog})
        if (b) b->setTouchable(gdx::Touchable::disabled);
    allowClicksOnPowers(false);
}

void SceneBoard::showArrowUp(boards::Hexagon& hexagon) {
    // The pictures depend on the effects manager, which exists from setupItems on; the sound is
    // played either way.
    if (sfx) {
        sfx->showTriggerActivated(hexagon);
        sfx->showArrowUp(hexagon);
        sfx->showArrowUpImage(hexagon, 0, 1.5f);
    }
    playSound("boardArrowActivated");
}

void SceneBoard::showArrowDown(boards::Hexagon& hexagon) {
    if (sfx) {
        sfx->showTriggerActivated(hexagon);
        sfx->showArrowDown(hexagon);
        sfx->showArrowDownImage(hexagon, 0, 1.5f);
    }
    playSound("boardArrowActivated");
}

void SceneBoard::updateCoins() {
    const User* user = activeUser();
    // The label shows the profile's coins plus those of this board: 250 and 30 give "x 280". After
    // a power has been bought the second number can be negative, and the sum still comes out
    // right.
    if (lblCoinsTopBar) lblCoinsTopBar->setText(coinsText((user ? user->getCoins() : 0) + curCoins));
}

void SceneBoard::updateScore() {
    const User* user = activeUser();
    if (lblScoreTopBar) lblScoreTopBar->setText(scoreText((user ? user->getScore() : 0) + curScore));
}

void SceneBoard::updatePlayerName() {
    const User* user = activeUser();
    if (lblPlayerNameTopBar) lblPlayerNameTopBar->setText(user ? user->getName() : "");
}

void SceneBoard::setLevelIDText(int level, int sublevel) {
    if (lblLevelID) lblLevelID->setText(levelIdText(level, sublevel));
}

void SceneBoard::updateLevelID() {
    if (lblLevelIDTopBar) lblLevelIDTopBar->setText(levelIdText(curLevel, curSubLevel));
}

void SceneBoard::setSavedWhere() {
    // The saved place is the router and not this scene's own name; resetBoard opens the same
    // router to get to a board.
    if (User* user = activeUser()) user->setSavedWhere(ROUTER);
}

void SceneBoard::shakeScreen() {
    // The rest position is the fixed middle of the stage. Reading it from the camera would go
    // wrong when one shake starts during another, since the camera is then off its place. A second
    // call simply starts the time anew.
    cameraPositionBeforeShake.set(960, 600);
    shakeDuration = SHAKE_SECONDS;
    shake = true;
}

void SceneBoard::shakeBoardCells() {
    if (boardView) boardView->shake();
}

// ---- decorative zoom --------------------------------------------------------------------------

void SceneBoard::applyCellWidth(float width) {
    // The measures are static and count for all cells. The covers are derived from them, so the
    // two calls belong together and in this order.
    boards::views::HexagonViewDimensions::setWidth(width);
    boards::views::HexagonView::setCoverDimensions();
}

void SceneBoard::startDecorativeZoom() {
    if (!boardView) return;
    // The zoom ends at the largest cell width with which the board still fits, measured around the
    // middle of the stage at (960, 600).
    zoom.start(boardView->getMaxHexagonIconWidth(960, 600));
    applyCellWidth(DecorativeZoom::MIN_WIDTH);
    // Centring depends on the cell size and therefore follows applyCellWidth. The board is made
    // visible at the end, so no frame shows it in the wrong size or place.
    boardView->center();
    particlesBoardZoom->setVisible(true);
    particlesBoardZoom->setActive(true);
    particlesBoardZoom->getParticleEffect()->start();
    boardView->setVisible(true);
}

void SceneBoard::zoomStep(float delta) {
    // render calls this while the zoom is running. Width first, centre second: otherwise the board
    // would be centred for the size of the previous frame.
    applyCellWidth(zoom.step(delta));
    if (boardView) boardView->center();
    // The step that ends the zoom finds it no longer running, and since render stops calling
    // afterwards, this branch runs once for each zoom.
    if (!zoom.isRunning()) {
        boards::views::HexagonView::setChestHaloBaseVisible(true);
        // Play begins: nothing else opens the board to the first press.
        enableBoardTouch();
    }
}

// ---- decorations, top bar, buttons, introduction -------------------------------------------

void SceneBoard::setupDecorations() {
    auto particles = [this](const char* name) { return getActor<QEVParticles>(name); };
    auto start = [&](const char* name) {
        // The decorations are not among the actors lookUpActors requires, so one that is absent is
        // passed over and the board still plays.
        if (auto p = particles(name)) toBackAndShow(p);
    };
    switch (curLevel) {
        case 1:
            start("particles_bg_fancy_more");
            start("particles_bg_smoke_pillar");
            break;
        case 2: start("particles_bg_clouds"); break;
        case 3:
            start("particles_bg_waterfall");
            start("particles_bg_water_down");
            start("particles_bg_fancy");
            break;
        case 4:
            start("particlesBgMermaid");
            for (const char* name : {"imgSirena", "imgLineaMar"})
                if (auto image = getActor<QEVImage>(name)) {
                    image->toBack();
                    image->setVisible(true);
                }
            break;
        case 5:
            if (auto pillar = particles("particles_bg_fire_pillar")) {
                pillar->toBack();
                // The fire pillar is put in its depth at once but appears after 3.5 seconds. The
                // action holds its own shared pointer, so the particles exist when it runs.
                pillar->addAction(A::sequence(A::delay(3.5f), A::run([pillar] { pillar->show(); })));
            }
            start("particles_bg_dragon_mouth_lava");
            start("particles_bg_smoke_bigger_2");
            break;
        case 6: start("particles_bg_floating_more"); break;
        case 7: start("particles_bg_snow"); break;
        case 8:
            start("particles_bg_dust");
            start("particles_bg_eyes_1");
            if (auto eyes = particles("particles_bg_eyes_2")) {
                toBackAndShow(eyes);
                eyes->setScaleEffect(0.9f);
            }
            break;
        case 9:
            start("particles_rain_strong");
            start("particles_bg_clouds2");
            break;
        case 10:
            start("particles_rain_strong");
            start("particles_clouds_ray");
            startThunder();
            break;
        default: break;
    }
    particlesBoardZoom->setLoop(false);
    // The zoom particles go behind the decorations started above, and the background goes behind
    // them. The background must be the last one sent to the back, or it would cover what was sent
    // there after it.
    particlesBoardZoom->toBack();
    imgBackground->toBack();
    imgBackground->setTouchable(gdx::Touchable::disabled);
    imgBackground->setVisible(true);
}

void SceneBoard::startThunder() {
    auto clouds = getActor<QEVParticles>("particles_clouds_ray");
    if (!clouds) return;
    const auto [first, period] = thunderPauses(random01(), random01());
    // One round is the first pause, the thunder and the second pause. With pauses of 4 and 10
    // seconds the sound comes at 4, 18 and 32 seconds. The clouds carry the action, so clearing
    // their actions at the next build ends the thunder.
    clouds->addAction(A::forever(A::sequence(A::delay(first), A::run([this] { playSound("levelThunder"); }),
                                             A::delay(period))));
}

void SceneBoard::setupTopBar() {
    for (const auto& label : {lblCoinsTopBar, lblScoreTopBar, lblPlayerNameTopBar, lblLevelIDTopBar})
        label->setVisible(true);
    imgTopBar->setVisible(true);
    if (auto coin = getActor<QEVImage>("imgCoinTopBar")) coin->setVisible(true);
    updateLevelID();
    updatePlayerName();
    updateScore();
    updateCoins();
}

void SceneBoard::registerButton(const std::string& name, const std::shared_ptr<gdx::EventListener>& listener) {
    // A name without an actor is ignored, which allows buttons that a scene's folder does not
    // contain.
    if (auto button = getActor(name)) registerListener(*button, listener);
}

void SceneBoard::setupButtons() {
    for (const auto& b : {btnExitLevel, btnResetLevel, btnGotoLevelSelection, btnMagilog}) b->setVisible(true);
    registerListener(*btnExitLevel, btnExitLevelListener);
    registerListener(*btnResetLevel, btnResetLevelListener);
    registerListener(*btnGotoLevelSelection, btnGotoLevelSelectionListener);
    registerListener(*btnMagilog, btnMagilogListener);
    const std::pair<const char*, std::shared_ptr<QEVImageButton>> captions[] = {
        {"lblBtnResetCaption", btnResetLevel},
        {"lblBtnLevelsCaption", btnGotoLevelSelection},
        {"lblBtnMagilogCaption", btnMagilog},
    };
    for (const auto& [name, button] : captions) {
        auto caption = getActor<QEVLabel>(name);
        if (!caption) continue;
        caption->setAlignment(gdx::Align::left, gdx::Align::left);
        caption->setSize(caption->getPrefWidth(), caption->getPrefHeight());
        // The caption is centred on its button: a button at x 100 and 120 wide with a caption 80
        // wide gives 100 + 20 = 120. It lies over the button, so it must not take touches.
        caption->setPosition(button->getX() + (button->getWidth() - caption->getPrefWidth()) * 0.5f, button->getY() + 6);
        caption->setTouchable(gdx::Touchable::disabled);
        caption->setVisible(true);
        caption->toFront();
    }
}

void SceneBoard::setupLevelID(int level, int sublevel) {
    lblLevelID->setTouchable(gdx::Touchable::disabled);
    setLevelIDText(level, sublevel);
    lblLevelID->setSize(lblLevelID->getPrefWidth(), lblLevelID->getPrefHeight());
    lblLevelID->setFontScale(1.5f);
    // The larger font scale changes the preferred size, so the label is packed again before it is
    // centred by its width.
    lblLevelID->pack();
    lblLevelID->setPosition(960 - lblLevelID->getPrefWidth() * 0.5f, 596);
    lblLevelID->setColor(gdx::Color::WHITE);
    lblLevelID->toFront();
    // The label carries the introduction. The waiting and the darkening take 0.25 + 1.0 + 0.7 =
    // 1.95 seconds; then the zoom starts and zoomSetup becomes true. Without this sequence the
    // board would stay hidden and closed to touch.
    lblLevelID->addAction(A::sequence(
        A::delay(0.25f), A::color(gdx::Color::WHITE), A::show(), A::color(DARK_GRAY, 1.0f), A::delay(0.7f),
        A::parallel(A::fadeOut(0.5f), A::delay(0.5f), A::run([this] {
                        startDecorativeZoom();
                        zoomSetup = true;
                    }),
                    A::hide())));

    // The dragon slides in, breathes fire, and hands over to its closing jaw.
    imgDragonHead1->setTouchable(gdx::Touchable::disabled);
    imgDragonHead2->setTouchable(gdx::Touchable::disabled);
    imgDragonHead1->setPosition(-(imgDragonHead1->getWidth() * 0.08f), 378);
    imgDragonHead1->setVisible(true);
    imgDragonHead1->toFront();
    imgDragonHead2->setY(418);
    particlesFlameChamber->setY(648);
    particlesDragonFlameMouth->setPosition(imgDragonHead1->getWidth() * 0.47f, 678);
    particlesDragonFlameMouth->toFront();
    for (const auto& p : {particlesFlameChamber, particlesDragonFlameMouth}) {
        p->setTouchable(gdx::Touchable::disabled);
        p->setLoop(false);
    }
    // The actions below hold their own shared pointers to the second head and the flames, so they
    // do not depend on the members when they run seconds later.
    auto head2 = imgDragonHead2;
    auto flames = std::vector<std::shared_ptr<QEVParticles>>{particlesFlameChamber, particlesDragonFlameMouth};
    // The head slides in for 0.4 seconds, and the flames and their sound start when it arrives.
    // Two seconds later it hides and the second head takes its place, waits 0.2 seconds and slides
    // out to the left by its own width.
    imgDragonHead1->addAction(A::sequence(
        A::show(), A::moveBy(imgDragonHead1->getWidth() - 4, 0, 0.4f), A::run([this, flames] {
            for (const auto& f : flames) {
                f->setActive(true);
                f->setVisible(true);
            }
            playSound("boardDragonFireChamber");
        }),
        A::delay(2.0f), A::hide(), A::run([head2, flames] {
            head2->toFront();
            head2->setVisible(true);
            head2->addAction(A::sequence(A::delay(0.2f), A::moveBy(-head2->getWidth(), 0, 0.5f), A::hide()));
            for (const auto& f : flames) f->setVisible(false);
        })));
}

// ---- effect prototypes and chain rewards ------------------------------------------------------

std::shared_ptr<gdx::Actor> SceneBoard::createTargetView() {
    boards::views::BoardTargetViewConfiguration c;
    BoardTargetPrototypes::fill(c, *this, {.logWrongKind = true, .checkmark = true});
    c.setSoundManager(soundPlayCallback);
    c.setScale(1.75f);
    auto panel = std::make_shared<boards::views::BoardTargetView>(c);
    // The callback is set before resetGroups, whose entrance it answers. Should it run at once,
    // the captured-chain view does not exist yet; the cast in the callback then gives null and
    // nothing is read.
    panel->setAfterResetCallback(afterResetCallback);
    // The target keeps a plain pointer to the panel. disposeViews detaches it again, which works
    // as long as the returned actor is an object view.
    board->getTarget().attachView(panel.get());
    panel->resetGroups();
    return panel;
}

std::shared_ptr<gdx::Actor> SceneBoard::createChainHighlightView() {
    auto view = std::make_shared<boards::views::ChainHighlightView>(
        board->getPlayChain().getChainSize(), getImageRegion("basehexagonselected"), getActor<QEVParticles>("particlesHexUnder"));
    return view;
}

std::shared_ptr<gdx::Actor> SceneBoard::createCapturedChainHL() {
    boards::views::CapturedChainHLViewConfiguration c;
    c.baseSparkle = getActor<QEVImage>("imgSparkLight");
    c.baseParticlesTrail = getActor<QEVParticles>("particles_hexTrail");
    c.baseParticlesSymbol = getActor<QEVParticles>("particles_symbol");
    c.baseImageSymbol = getActor<QEVImage>("goalcover");
    c.baseParticlesCross = getActor<QEVParticles>("particles_cross");
    auto view = std::make_shared<boards::views::CapturedChainHL>(*board, c);
    // The view plays its sounds through the same callback as the goal panel and the chain rewards,
    // so they all end in playSound.
    view->setSoundPlayCallback(soundPlayCallback);
    return view;
}

void SceneBoard::setupChainRewards() {
    auto score = getActor<QEVLabel>("lblAfterPlayScore");
    if (score) score->setTouchable(gdx::Touchable::disabled);
    // The table asks for its pictures by name. Touch is switched off on each of them, because they
    // appear above the board and would otherwise take presses meant for cells.
    auto table = boards::views::ChainRewards::chainRewardTable([this](const std::string& name) {
        std::shared_ptr<gdx::Actor> image = getActor(name);
        if (image) image->setTouchable(gdx::Touchable::disabled);
        return image;
    });
    chainRewards = std::make_shared<boards::views::ChainRewards>(std::move(table), scoreWonCallback, soundPlayCallback,
                                                                 score, sparkleLightsForAwesome);
}

void SceneBoard::setupItems() {
    using boards::views::sfx::SFXType;
    using boards::views::sfx::SFXTypes;
    if (auto ray = getActor<QEVAnimation>("animItemRay1")) {
        ray->setLoop(false);
        // The x and y lists belong together entry by entry and must keep the same length; the ray
        // has six entries in each.
        ray->setOffsetX({0, 0, 0, 52, 34, 0});
        ray->setOffsetY({35, 12, 0, 41, 16, 5});
    }
    if (auto berserk = getActor<QEVAnimation>("animItemBerserkBig")) {
        berserk->setLoop(true);
        berserk->setOffsetX({0, 0});
        berserk->setOffsetY({0, 5});
    }
    if (auto explode = getActor<QEVAnimation>("animSFXExplode")) {
        explode->setLoop(false);
        explode->setOffsetX({45, 0, 28, 53, 47, 40, 37});
        explode->setOffsetY({70, 0, 17, 34, 39, 47, 55});
    }
    auto shards = getActor<QEVAnimation>("animSFXShards");
    if (shards) {
        shards->setLoop(false);
        shards->setOffsetX(boards::views::sfx::SFXBasicAnimationHexagonShards::frameOffsetsX());
        shards->setOffsetY(boards::views::sfx::SFXBasicAnimationHexagonShards::frameOffsetsY());
    }
    sfxGroup = std::make_shared<gdx::Group>();
    // Manager and group are made anew for each board, and disposeViews has emptied the old ones,
    // so no effect of the previous board goes on in this one.
    sfx = std::make_unique<boards::views::sfx::SFXManager>();
    for (SFXType type : SFXTypes::VALUES())
        sfx->registerSFX(getActor(std::string(SFXTypes::prototypeActor(type))), sfxGroup, type);
    if (auto* broken = dynamic_cast<boards::views::sfx::SFXBasicAnimationHexagonShards*>(
            sfx->get(SFXType::AnimationHexagonShards));
        broken && shards) {
        using Dim = boards::views::HexagonViewDimensions;
        // The shards are scaled with the cells, and the offset shares out the excess over the
        // icon. With cells at half the base width, a frame 200 wide is drawn 100 wide; over an
        // icon 60 wide that gives (100 - 60) * 0.55 = 22.
        const float scale = Dim::cellWidth / Dim::BASE_WIDTH;
        broken->setOffset((shards->getMaxFrameWidth() * scale - Dim::iconWidth) * 0.55f,
                          (shards->getMaxFrameHeight() * scale - Dim::iconHeight) * 0.3f);
    }
    getDefaultRoot()->addActor(sfxGroup);
    sfxGroup->toFront();
    // Published after the effects manager exists, because blockBroken does nothing without it.
    LocatorGame::provideBlockBrokenCallback(blockBrokenCallback);
}

// ---- windows ----------------------------------------------------------------------------------

void SceneBoard::setupYesNoWindow(const WindowPtr& window, const std::string& textLabel, int textId,
                                  const std::string& yes, const std::string& no,
                                  const std::shared_ptr<gdx::EventListener>& yesListener,
                                  const std::shared_ptr<gdx::EventListener>& noListener) {
    // Shared by the four question windows. A label or button that the window lacks is passed over,
    // so a wrong name shows up as a button that does nothing.
    window->setVisible(false);
    if (auto* label = window->findActor<gdx::Label>(textLabel)) {
        label->setWrap(true);
        label->setText(MessageBase::get(textId));
    }
    if (gdx::Actor* b = window->findActor(yes)) registerListener(*b, yesListener);
    if (gdx::Actor* b = window->findActor(no)) registerListener(*b, noListener);
}

// The windows' pictures carry no padding of their own: the title gets the height of the picture's
// title band, so that it stands in the band and not on the window's edge.
constexpr float WINDOW_TITLE_BAND = 70;

void SceneBoard::setupCompletionWindow() {
    winCompletion->padTop(WINDOW_TITLE_BAND);
    winCompletion->setVisible(false);
    // The same button serves the awards after the victory: pressedCompletionOk decides whether one
    // more award or the next board follows.
    if (gdx::Actor* ok = winCompletion->findActor("btnOKCompletion")) registerListener(*ok, btnOKCompletionListener);
}

void SceneBoard::setupStalledWindow() {
    setupYesNoWindow(winStalled, "lblStalledText", TEXT_STALLED, "btnOKStalled", "btnCancelStalled",
                     btnOKStalledListener, btnCancelStalledListener);
}

void SceneBoard::setupConfirmExitLevelWindow() {
    setupYesNoWindow(winConfirmExitLevel, "lblConfirmExitLevelText", TEXT_CONFIRM_EXIT, "btnConfirmExitLevelYes",
                     "btnConfirmExitLevelNo", btnOKConfirmExitYesListener, btnOKConfirmExitNoListener);
}

void SceneBoard::setupConfirmResetLevelWindow() {
    setupYesNoWindow(winConfirmResetLevel, "lblConfirmResetLevelText", TEXT_CONFIRM_RESET, "btnConfirmResetLevelYes",
                     "btnConfirmResetLevelNo", btnOKConfirmResetYesListener, btnOKConfirmResetNoListener);
}

void SceneBoard::setupConfirmLevelSelectionWindow() {
    setupYesNoWindow(winConfirmLevelSelection, "lblConfirmLevelSelectionText", TEXT_CONFIRM_LEVEL_SELECTION,
                     "btnConfirmLevelSelectionYes", "btnConfirmLevelSelectionNo",
                     btnOKConfirmLevelSelectionYesListener, btnOKConfirmLevelSelectionNoListener);
}

void SceneBoard::setupPowerInfoWindow() {
    winPowerInfo->padTop(WINDOW_TITLE_BAND);
    winPowerInfo->setTitleAsString(MessageBase::get(TEXT_POWER_INFO_TITLE));
    winPowerInfo->setVisible(false);
    if (gdx::Actor* close = winPowerInfo->findActor("btnCloseWinPowerInfo"))
        registerListener(*close, btnCloseWinPowerInfoListener);
    struct Row {
        const char* label;
        int name, description;
    };
    // These text ids repeat nameText and descriptionText of HeroPowerTable, for example 116 and
    // 121 for Ray. An id changed in one place must be changed in the other too.
    for (const Row& r : {Row{"lblPowerInfoPrescience", 115, 120}, Row{"lblPowerInfoRay", 116, 121},
                         Row{"lblPowerInfoSilence", 118, 123}, Row{"lblPowerInfoBerserk", 117, 122},
                         Row{"lblPowerInfoFuryStorm", 119, 124}}) {
        auto* label = winPowerInfo->findActor<QEVLabel>(r.label);
        if (!label) continue;
        // The colour tags in the text are read when markup is switched on in the font's data. The
        // data belongs to the font, so other labels using it read tags as well.
        if (label->getStyle().font) label->getStyle().font->getData().markupEnabled = true;
        // The label's colour tints the whole text, and white leaves the colours of the tags as
        // they are.
        label->setColor(gdx::Color::WHITE);
        // The name stands in brown and the description in black; the empty brackets end the colour
        // opened before them.
        label->setText("[#A52A2A]" + MessageBase::get(r.name) + ":[] [BLACK]" + MessageBase::get(r.description) + "[]");
        label->setWidth(630);
        label->setWrap(true);
        label->setAlignment(gdx::Align::topLeft, gdx::Align::left);
    }
}

void SceneBoard::setupWinAvatarTalk() {
    if (messageBox) messageBox->dispose();
    if (messageBoxSmall) messageBoxSmall->dispose();
    auto big = getActor<QEVWindow>("winAvatarTalk");
    std::shared_ptr<gdx::Button> ok;
    if (big)
        if (gdx::Actor* b = big->findActor("btnCloseWinAvatarTalk"))
            ok = std::dynamic_pointer_cast<gdx::Button>(b->sharedHandle());
    messageBox = boards::views::MessageBox::create(big, ok);
    messageBoxSmall = boards::views::MessageBoxSmall::create(getActor<QEVWindow>("winAvatarTalkSmall"));
    // create gives null when a part is missing. The reason is noted here, and buildBoard looks at
    // leaveReason right after this call and stops.
    if (!messageBox || !messageBoxSmall) {
        leave("its message windows are incomplete (window, OK button or label " +
              std::string(boards::views::MessageBoxBase::LABEL_NAME) + ")");
        return;
    }
    messageBox->setLabelPosition(400, 340);
    messageBox->setLabelWidth(790);
    messageBoxSmall->setLabelPosition(250, 170);
    messageBoxSmall->setLabelWidth(560);
}

void SceneBoard::showWindow(const WindowPtr& window) { showWindow(window, 0); }

void SceneBoard::showWindow(const WindowPtr& window, float delay) {
    if (!window) return;
    // The overlay goes to the front first and the window after it. The board is then covered,
    // while the window and its buttons stay above the cover.
    windowBackgroundActor->setVisible(true);
    windowBackgroundActor->toFront();
    window->toFront();
    window->setModal(true);
    // pressedCompletionOk closes the window remembered here, so it works for whichever window was
    // shown last.
    lastClosingWindow = window;
    window->clearActions();
    // A window 800 wide and 500 high is placed at (560, 350). The origin is its own centre, so it
    // grows from half size evenly to all sides.
    window->setPosition(960 - window->getWidth() * 0.5f, 600 - window->getHeight() * 0.5f);
    window->setOrigin(window->getWidth() * 0.5f, window->getHeight() * 0.5f);
    window->setScale(0.5f);
    // With a delay the window waits unseen, but the overlay is already up, so the board takes no
    // presses in the meantime.
    if (delay > 0) window->setVisible(false);
    window->addAction(A::sequence(A::delay(delay), A::show(), A::scaleTo(1, 1, 0.5f, gdx::Interpolation::pow2Out)));
}

void SceneBoard::closeWindow(const WindowPtr& window) {
    // There is one overlay for all windows, so closing any window uncovers the board. That fits as
    // long as one window is open at a time.
    if (windowBackgroundActor) windowBackgroundActor->setVisible(false);
    if (window) window->setVisible(false);
}

void SceneBoard::closeAllWindows() {
    for (const auto& w : {winCompletion, winStalled, winConfirmExitLevel, winConfirmResetLevel, winConfirmLevelSelection,
                          winPowerInfo})
        closeWindow(w);
}

void SceneBoard::hideMessageBoxSmall() {
    if (messageBoxSmall && messageBoxSmall->isVisible()) messageBoxSmall->hide();
}

// ---- hero powers ----------------------------------------------------------------------------

HeroPower* SceneBoard::power(int index) const {
    // The result is null for an index outside 0 to 4 and before buildHeroPowerButtons has made the
    // widgets, so callers that can run early must test it.
    switch (index) {
        case HeroPowerTable::PRESCIENCE: return powerPrescience.get();
        case HeroPowerTable::RAY: return powerRay.get();
        case HeroPowerTable::SILENCE: return powerSilence.get();
        case HeroPowerTable::BERSERK: return powerBerserk.get();
        case HeroPowerTable::FURY_STORM: return powerFuryStorm.get();
        default: return nullptr;
    }
}

HeroPower* SceneBoard::getHeroPower(int index) const { return power(index); }

int SceneBoard::indexOfPower(const HeroPower& p) const {
    // The widget is recognised by its address, not by its values. A widget that is not one of the
    // five gives -1.
    for (int i = 0; i < HeroPowerTable::SIZE; ++i)
        if (power(i) == &p) return i;
    return -1;
}

// Returns a reference so that callers can read and set the flag through one function. An index not
// named in a case, including one out of range, leads to Prescience's flag.
bool& SceneBoard::currentActivePower(int index) {
    switch (index) {
        case HeroPowerTable::RAY: return currentActivePowerRay;
        case HeroPowerTable::SILENCE: return currentActivePowerSilence;
        case HeroPowerTable::BERSERK: return currentActivePowerBerserk;
        case HeroPowerTable::FURY_STORM: return currentActivePowerFuryStorm;
        default: return currentActivePowerPrescience;
    }
}

void SceneBoard::buildHeroPowerButtons() {
    // Both arrays follow the order of the power table and are read by e.index; a power moved in
    // the table has to move here too.
    const tarvox::extra::SimpleCallbackPtr callbacks[] = {powerNewChainCallback, powerRayCallback, powerSilenceCallback,
                                                          powerBerserkCallback, powerDirectHitCallback};
    std::unique_ptr<HeroPower>* widgets[] = {&powerPrescience, &powerRay, &powerSilence, &powerBerserk,
                                             &powerFuryStorm};
    for (const HeroPowerTable::Entry& e : HeroPowerTable::all()) {
        const std::string n = std::to_string(e.index + 1);
        auto btn = getActor<QEVImageButton>(e.button);
        // A fly-in the previous board left running ends here: the button rests in its place.
        btn->clearActions();
        btn->setY(HeroPower::REST_Y);
        btn->getColor().a = 1;
        // The old widget goes before the new one is made. In a plain assignment the new one would
        // be built first, and for a moment two widgets would share the same button.
        widgets[e.index]->reset();
        *widgets[e.index] = std::make_unique<HeroPower>(
            btn, getActor<QEVParticles>("particlesHeroPowerAssigned" + n), getActor<QEVParticles>("particlesHeroPowerHover" + n),
            getActor<QEVParticles>("particlesHeroPowerClick" + n), getActor<QEVImage>(e.inactive),
            getActor<QEVLabel>(e.costLabel), getActor<QEVImage>(e.infoIcon), e.cost, callbacks[e.index]);
    }
    groupPowers->setVisible(true);
    // The row spans the bottom of the screen: only its buttons take presses, the buttons beside
    // it (exit, reset, map, the book of powers) stay reachable.
    groupPowers->setTouchable(gdx::Touchable::childrenOnly);
    for (const auto& fx : {heroPowerPrescience, heroPowerSilence, heroPowerSilenceBreak}) {
        fx->setLoop(false);
        fx->setTouchable(gdx::Touchable::disabled);
    }
}

void SceneBoard::updateHeroPowerButtons() {
    User* user = activeUser();
    auto caption = getActor<QEVLabel>("lblBtnMagilogCaption");
    // Without any power, or on a level that takes none, the row and the book of powers with its
    // caption disappear together, and the single buttons need no update.
    if (!user || user->availableHeroPowerCount() == 0 || !levelAcceptsHeroPowers()) {
        groupPowers->setVisible(false);
        btnMagilog->setVisible(false);
        if (caption) caption->setVisible(false);
        return;
    }
    groupPowers->setVisible(true);
    btnMagilog->setVisible(true);
    if (caption) caption->setVisible(true);
    for (int i = 0; i < HeroPowerTable::SIZE; ++i) {
        HeroPower& p = *power(i);
        const int state = user->getHeroPower(i);
        // A power the level refuses is switched off before its state is looked at, so its award is
        // not announced here and stays marked as new in the profile.
        if (!levelAcceptsPower(p)) {
            p.setActive(false);
            continue;
        }
        p.setActive(HeroPowerRules::buttonActive(state, true));
        if (state == HeroPowerTable::JUST_AWARDED) {
            p.showAssigned(powerAssignmentDelay);
            // The entrance is meant for one showing. The state is changed to owned and saved
            // straight away, so the next board, or a new start of the game, does not repeat it.
            user->assignHeroPower(i, HeroPowerTable::OWNED);
            if (gameHub && gameHub->users) gameHub->users->saveAll();
        }
    }
    // Records the result of the loop in the flags, which setAllHeroPowersState uses to bring the
    // buttons back.
    getAllHeroPowersState();
}

void SceneBoard::restorePowerButton(int index) {
    HeroPower* p = power(index);
    if (!p) return;
    // What updateHeroPowerButtons gives the button: an effect ending never makes a power usable
    // that the profile does not own or the level does not take.
    const User* user = activeUser();
    const bool active = user && user->availableHeroPowerCount() != 0 && levelAcceptsHeroPowers() &&
                        HeroPowerRules::buttonActive(user->getHeroPower(index), levelAcceptsPower(*p));
    p->setActive(active);
    // The flag is kept equal to the button. If it stayed false, setAllHeroPowersState would later
    // switch the restored button off again.
    currentActivePower(index) = active;
}

void SceneBoard::enableAllHeroPowers(bool enable) {
    // The flags are left alone on purpose of the pair below: after switching all powers off,
    // setAllHeroPowersState can return each to its recorded state.
    for (int i = 0; i < HeroPowerTable::SIZE; ++i)
        if (HeroPower* p = power(i)) p->setActive(enable);
}

void SceneBoard::allowClicksOnPowers(bool allow) {
    for (int i = 0; i < HeroPowerTable::SIZE; ++i)
        if (HeroPower* p = power(i)) p->allowClick(allow);
}

void SceneBoard::getAllHeroPowersState() {
    // Takes a snapshot of the five buttons. It has to be taken before the buttons are switched off
    // together, or it would record them all as inactive.
    for (int i = 0; i < HeroPowerTable::SIZE; ++i)
        if (HeroPower* p = power(i)) currentActivePower(i) = p->isActive();
}

void SceneBoard::setAllHeroPowersState() {
    for (int i = 0; i < HeroPowerTable::SIZE; ++i)
        if (HeroPower* p = power(i)) p->setActive(currentActivePower(i));
}

bool SceneBoard::levelAcceptsPower(const HeroPower& p) const {
    return HeroPowerRules::plainBoardAccepts(indexOfPower(p));
}

bool SceneBoard::canUsePower(const HeroPower& p) const {
    const User* user = activeUser();
    // With 300 coins in the profile and 250 won here, a power that costs 500 can be paid. Without
    // a profile the answer is no.
    return user && HeroPowerRules::affordable(p.getCostValue(), user->getCoins(), curCoins);
}

bool SceneBoard::temporarilyForbidden(const HeroPower& p) const {
    // Three truth values in a row are easily swapped without an error: the order is zoom set up,
    // zoom running, button active.
    return HeroPowerRules::temporarilyForbidden(zoomSetup, zoom.isRunning(), p.isActive());
}

bool SceneBoard::powerWouldHaveNoEffect(const HeroPower& p) const {
    // For powers that need no breakable cell the first test already decides, and the board is not
    // searched.
    return HeroPowerRules::needsBreakableCell(indexOfPower(p)) && !atLeastOneBreakableHexagon();
}

void SceneBoard::usePower(int index) {
    HeroPower* p = power(index);
    if (!p || !board) return;
    // The facts are gathered first and judged by the rules in one place, so that nothing is paid
    // or changed before the outcome is known.
    HeroPowerRules::Situation situation;
    situation.power = index;
    situation.temporarilyForbidden = temporarilyForbidden(*p);
    // The board is asked whether it is stalled just for Prescience, the one power for which the
    // rules look at that fact.
    situation.boardStalled = index == HeroPowerTable::PRESCIENCE && board->isStalled();
    situation.affordable = canUsePower(*p);
    situation.anyBreakableCell = !powerWouldHaveNoEffect(*p);
    switch (HeroPowerRules::decide(situation)) {
        case HeroPowerRules::Outcome::Ignored: return;
        case HeroPowerRules::Outcome::NotEnoughCoins: showMessagePowerUnavailable(*p); return;
        case HeroPowerRules::Outcome::NoEffect: showMessagePowerHasNoEffect(*p); return;
        case HeroPowerRules::Outcome::Use: break;
    }
    // The price is taken from this board's counter and the profile is not touched here. With 1000
    // coins in the profile and none won, Ray at 700 leaves curCoins at -700, and the top bar shows
    // 300.
    curCoins -= p->getCostValue();
    curCoinsUsed += p->getCostValue();
    updateCoins();
    // An inactive button makes the rules ignore a second press, so a power cannot be paid twice
    // while its effect runs. The effect gives the button back through restorePowerButton.
    p->setActive(false);
    currentActivePower(index) = false;
    gdx::Log::info(TAG, "Hero power " + HeroPowerTable::name(index) + " used for " + std::to_string(p->getCostValue()) +
                            " coins");
    switch (index) {
        case HeroPowerTable::PRESCIENCE: useHeroPowerPrescience(); break;
        case HeroPowerTable::RAY: useHeroPowerRay(); break;
        case HeroPowerTable::SILENCE: useHeroPowerSilence(); break;
        case HeroPowerTable::BERSERK: useHeroPowerBerserk(); break;
        default: useHeroPowerFuryStorm(); break;
    }
}

void SceneBoard::useHeroPowerPrescience() {
    heroPowerPrescience->setPosition(playChainViewBaseBar->getX() + 50, playChainViewBaseBar->getY() + 50);
    heroPowerPrescience->toFront();
    heroPowerPrescience->setVisible(true);
    heroPowerPrescience->setActive(true);
    // A play in progress was made with the old chain, so it is cancelled before a new chain is
    // generated.
    if (boardDynamics) boardDynamics->cancelAll();
    if (board) board->getPlayChain().generate();
    // There is no later callback to wait for here, so the button returns at once and the power can
    // be bought again.
    restorePowerButton(HeroPowerTable::PRESCIENCE);
    playSound(HeroPowerTable::all()[HeroPowerTable::PRESCIENCE].sound);
}

void SceneBoard::useHeroPowerRay() {
    // The play in progress is withdrawn before the item works on the cells. Ray's button comes
    // back when the cells have returned to their places.
    if (boardDynamics) boardDynamics->cancelAll();
    useItemRay();
    playSound(HeroPowerTable::all()[HeroPowerTable::RAY].sound);
}

void SceneBoard::useHeroPowerSilence() {
    useItemSilence();
    playSound(HeroPowerTable::all()[HeroPowerTable::SILENCE].sound);
}

void SceneBoard::useHeroPowerBerserk() {
    // As with Ray, the unfinished play ends before cells are destroyed; here the button returns in
    // the callback of the Berserk animation.
    if (boardDynamics) boardDynamics->cancelAll();
    useItemBerserk();
    playSound(HeroPowerTable::all()[HeroPowerTable::BERSERK].sound);
}

void SceneBoard::useHeroPowerFuryStorm() {
    useItemScaleStorm();
    playSound(HeroPowerTable::all()[HeroPowerTable::FURY_STORM].sound);
}

void SceneBoard::showMessagePowerUnavailable(const HeroPower& p) {
    showPowerMessage(HeroPowerRules::refusalMessage(HeroPowerRules::Outcome::NotEnoughCoins, indexOfPower(p)));
}

void SceneBoard::showMessagePowerHasNoEffect(const HeroPower& p) {
    showPowerMessage(HeroPowerRules::refusalMessage(HeroPowerRules::Outcome::NoEffect, indexOfPower(p)));
}

void SceneBoard::showPowerMessage(const std::string& text) {
    lblMessage->setText(text);
    // The particles are started anew for each message, and the label is raised after them so that
    // the text lies above.
    particles_message->setPosition(450, 320);
    particles_message->toFront();
    particles_message->setActive(true);
    particles_message->setVisible(true);
    // An earlier message may still be fading. Its sequence must go, or it would hide the new text,
    // and the particles with it, too early.
    lblMessage->clearActions();
    lblMessage->toFront();
    lblMessage->setSize(lblMessage->getPrefWidth(), lblMessage->getPrefHeight());
    lblMessage->setPosition((1920 - lblMessage->getPrefWidth()) * 0.5f, 330);
    auto particles = particles_message;
    // Alpha is set to 1 first because the fade of the last message left it at 0. The message
    // stands for 2.5 seconds and fades for 1 more.
    lblMessage->addAction(A::sequence(A::alpha(1), A::show(), A::delay(2.5f), A::fadeOut(1.0f), A::hide(),
                                      A::run([particles] { particles->setVisible(false); })));
}

// ---- items and cell effects -----------------------------------------------------------------

boards::Hexagon* SceneBoard::getRandomBreakableHexagon() const {
    if (!board) return nullptr;
    // This is the scene's own copy of the list, so the shuffle does not change the order in which
    // the board keeps its cells.
    std::vector<boards::Hexagon*> cells = board->getNetHexagons();
    // Shuffled with the game's shared generator, so that a seeded run repeats.
    for (int i = static_cast<int>(cells.size()) - 1; i > 0; --i)
        std::swap(cells[static_cast<std::size_t>(i)], cells[static_cast<std::size_t>(gdx::MathUtils::random(i))]);
    // The first breakable cell of the shuffled list is taken, which gives all breakable cells the
    // same chance. Without one the result is null, and the callers then do nothing.
    for (boards::Hexagon* cell : cells)
        if (cell && board->canBeDestroyedByItem(cell)) return cell;
    return nullptr;
}

bool SceneBoard::atLeastOneBreakableHexagon() const {
    if (!board) return false;
    // A plain search instead of the shuffle: the question is asked before a power is paid and
    // should not advance the random generator.
    for (boards::Hexagon* cell : board->getNetHexagons())
        if (cell && board->canBeDestroyedByItem(cell)) return true;
    return false;
}

void SceneBoard::useItemRay() {
    // Each item has this form without a cell, which chooses one and passes it on. When nothing can
    // be broken, no effect starts.
    if (boards::Hexagon* cell = getRandomBreakableHexagon()) useItemRay(*cell);
}

void SceneBoard::useItemRay(boards::Hexagon& cell) {
    if (!sfx || !board) return;
    sfx->showRay1(960, 600);
    shakeScreen();
    // The callback runs after the animation, when the scene may already hold another board. The
    // shared pointer keeps the old model alive, and with it the cell that target points to.
    auto keep = board;
    boards::Hexagon* target = &cell;
    sfx->showAnimationRay(0.5f, [keep, target] { keep->useItem(target, boards::ItemType::RAY); });
    if (!boardView) return;
    // Home positions are read before the moves begin. The cells are drawn together near the
    // middle, rest and bounce back, which takes between 1.6 and 1.7 seconds, as the inward move
    // lasts 0.1 to 0.2.
    for (const auto& view : boardView->getCells()) {
        const float x = view->getX(), y = view->getY();
        view->addAction(A::sequence(A::delay(0.3f), A::moveTo(900, 560, 0.1f + 0.1f * random01(), gdx::Interpolation::pow2In),
                                    A::delay(0.7f), A::moveTo(x, y, 0.5f, gdx::Interpolation::bounceOut), A::run([this] {
                                        // Each cell's sequence ends here, but the first one to
                                        // finish restores the button and sets the flag. The others
                                        // then find it set and do nothing.
                                        if (!currentActivePowerRay) restorePowerButton(HeroPowerTable::RAY);
                                    })));
    }
}

void SceneBoard::useItemBerserk() {
    if (!sfx || !board) return;
    sfx->showRay2(960, 600);
    auto keep = board;
    sfx->showAnimationBerserk(960, 600, [this, keep] {
        // Berserk is not aimed at one cell, so the model gets a null target and chooses by itself.
        keep->useItem(nullptr, boards::ItemType::BERSERK);
        shakeScreen();
        // Buttons belong to the current board. If it was rebuilt during the animation, the old
        // effect must not change the new board's buttons.
        if (keep == board) restorePowerButton(HeroPowerTable::BERSERK);
    });
    if (!boardView) return;
    for (const auto& view : boardView->getCells()) {
        const float x = view->getX(), y = view->getY();
        view->addAction(A::sequence(A::delay(0.3f),
                                    A::moveBy(gdx::MathUtils::random(-200.0f, 200.0f), gdx::MathUtils::random(-200.0f, 200.0f),
                                              0.1f + 0.4f * random01(), gdx::Interpolation::pow2In),
                                    A::moveTo(x, y, 0.5f, gdx::Interpolation::bounceOut)));
    }
}

void SceneBoard::useItemScaleStorm() {
    // The storm strikes at a rival, so without one in the locator nothing is shown.
    if (!LocatorGame::getRival() || !sfx) return;
    auto slash = getActor("imgItemSlash");
    const float w = slash ? slash->getWidth() : 0;
    sfx->showItemSlashHorizontal(700, 0.7f);
    auto keep = board;
    sfx->showBigExplosion(250, 750, 0.5f, [this, keep] {
        shakeScreen();
        if (keep == board) restorePowerButton(HeroPowerTable::FURY_STORM);
        playSound("boardExplosion");
    });
    // The slash's own width is added so that the storm starts beyond the right edge of the stage:
    // with a width of 100 it flies from x 2030 to 140. Without the actor the width counts as 0.
    sfx->showScaleStorm(1930 + w, 720, 240 - w, 720, 0.7f);
}

void SceneBoard::useItemBomb() {
    if (boards::Hexagon* cell = getRandomBreakableHexagon()) useItemBomb(*cell);
}

void SceneBoard::useItemBomb(boards::Hexagon& cell) {
    if (!sfx || !board) return;
    auto keep = board;
    boards::Hexagon* target = &cell;
    // The model learns of the bomb when the explosion reports back, not when the item is called,
    // so the cell is still on the board while the effect is shown on it.
    sfx->showTinyExplosion(cell, 1.6f, [keep, target] { keep->useItem(target, boards::ItemType::BOMB); });
    sfx->showItemSlashHorizontal(cell);
    sfx->showItemSlashVertical(cell);
    shakeScreen();
}

void SceneBoard::useItemBomb2() {
    if (boards::Hexagon* cell = getRandomBreakableHexagon()) useItemBomb2(*cell);
}

void SceneBoard::useItemBomb2(boards::Hexagon& cell) {
    if (!sfx || !board) return;
    auto keep = board;
    boards::Hexagon* target = &cell;
    // Works like useItemBomb with another explosion and a sound of its own; this is the form
    // itemUsedCallback starts for a bomb.
    sfx->showItemBombExplosion(cell, [keep, target] { keep->useItem(target, boards::ItemType::BOMB); });
    shakeScreen();
    playSound("boardBombExplosion");
}

void SceneBoard::blockBroken(boards::services::IHexagonView& view) {
    auto* cellView = dynamic_cast<boards::views::HexagonView*>(&view);
    // The effects need the model's cell, which a view of another class cannot give, so such a view
    // is passed over.
    boards::Hexagon* cell = cellView ? cellView->getModel() : nullptr;
    if (!cell || !sfx) return;
    sfx->showBlockReadyToExplode(*cell, 0.3f, 0);
    auto keep = board;
    // The root carries the delay. buildBoard clears the actions of the root's children but not
    // those of the root itself, so this one can still be waiting when a new board stands.
    if (gdx::Group* root = getDefaultRoot())
        root->addAction(A::sequence(A::delay(2.4f), A::run([this, keep, cell] {
            // A board rebuilt meanwhile has its own cells: the old one's block is gone with it.
            if (!sfx || keep != board) return;
            sfx->showTinyExplosion(*cell, 1.0f);
            sfx->showAnimationHexagonShards(*cell, DARK_GRAY);
            playSound("boardBlockBroken");
        })));
}

// Breaks a random cell for show: the shards and the sound are played, and the model is not told to
// destroy anything.
void SceneBoard::breakShard() {
    if (boards::Hexagon* cell = getRandomBreakableHexagon()) breakShard(*cell);
}

void SceneBoard::breakShard(boards::Hexagon& cell) {
    if (sfx) {
        sfx->showTinyExplosion(cell, 1.0f);
        sfx->showAnimationHexagonShards(cell);
    }
    playSound("boardHexagonBreak");
}

void SceneBoard::breakShard(boards::Hexagon& cell, float delay) {
    if (sfx) {
        sfx->showTinyExplosion(cell, 1.0f, delay);
        sfx->showAnimationHexagonShards(cell, delay);
    }
    playSound("boardHexagonBreak");
}

void SceneBoard::battleRay(boards::Hexagon& cell) {
    if (sfx) sfx->showBattleRay(cell);
    playSound("boardBattleAttackRay");
}

void SceneBoard::revealPotion(boards::Hexagon& cell, float duration, float delay) {
    if (sfx) {
        sfx->showPotion(cell, duration, delay);
        sfx->showPotionFall(cell, 0);
        sfx->showPotionLanding(cell, 0.3f);
    }
    playSound("boardBattleAttackPotion");
}

void SceneBoard::showRivalAttack(boards::Hexagon& cell) {
    if (sfx) sfx->showRivalAttack(cell);
    playSound("boardBattleAttackScale");
}

void SceneBoard::showRivalAttackDestroySlayer(boards::Hexagon& cell) {
    if (sfx) sfx->showRivalAttack(cell);
    playSound("boardBattleAttackDestroySlayer");
}

void SceneBoard::showRivalAttackInvisible(boards::Hexagon& cell) {
    if (sfx) sfx->showRivalAttackInvisible(cell);
    playSound("boardBattleAttackInvisible");
}

void SceneBoard::showAwardGold(boards::Hexagon& cell) {
    if (sfx) {
        sfx->showCircleHighlight(cell);
        sfx->showGoldLight(cell);
        sfx->showGoldBag(cell);
        sfx->showGoldBagCoins(cell);
        // The coins fly to the place of the coin label, so that label has to be laid out before
        // gold is awarded.
        if (lblCoinsTopBar) sfx->showGoldBagCoinsTrail(cell, lblCoinsTopBar->getX(), lblCoinsTopBar->getY());
    }
    playSound("boardAwardGold");
}

void SceneBoard::floatLabel(QEVLabel& label, const std::string& text, float x, float y) {
    // Several awards can follow closely and share this label. The old movement is dropped, and the
    // label starts again at the new place.
    label.clearActions();
    label.setText(text);
    label.setColor(GOLD);
    label.setTouchable(gdx::Touchable::disabled);
    label.setPosition(x, y);
    label.setOrigin(label.getWidth() * 0.5f, label.getHeight() * 0.5f);
    label.toFront();
    // The label begins as gold with alpha 0, since fadeIn raises the alpha it finds. It climbs 55
    // units in one second and then fades in 0.2.
    gdx::Color transparent = GOLD;
    transparent.a = 0;
    label.setColor(transparent);
    label.setVisible(true);
    label.addAction(A::sequence(A::parallel(A::fadeIn(0.2f), A::moveBy(0, 55, 1.0f)), A::fadeOut(0.2f), A::hide()));
}

// ---- victory ----------------------------------------------------------------------------------

void SceneBoard::runCompletion(const std::shared_ptr<boards::services::ICompletionRewards>& rewards) {
    std::shared_ptr<boards::views::CompletionRewards> result = std::dynamic_pointer_cast<boards::views::CompletionRewards>(rewards);
    // When the dynamics report rewards of another type, or none, the scene's own rewards object is
    // used.
    if (!result) result = completionRewards;
    if (!result) return;
    if (!activeUser()) {
        leave("no profile is active to record the won board");
        return;
    }
    // Saving comes before the show: a player who quits during the fireworks has already had the
    // win recorded.
    saveCompletionRewards(*result);
    achievedCompletionRewards = result;
    disableUIButtons();
    showWellDoneVictory();
}

void SceneBoard::runStalled() {
    stalledReported = true;
    playSound("boardLocked");
    // The overlay comes up at once, so no cell can be pressed while the window waits for its
    // delay.
    showWindow(winStalled, STALLED_WINDOW_DELAY);
}

void SceneBoard::saveCompletionRewards(boards::views::CompletionRewards& result) { result.save(); }

void SceneBoard::saveLevelProgress() {
    if (User* user = activeUser()) user->setProgress(user->getLevel(), user->getSubLevel());
}

void SceneBoard::setupWellDoneVictory() {
    // The victory actors were looked up with the others; their particles start quiet.
    for (const auto& p : {wellDoneToLeft, wellDoneToRight, fireworks1, fireworks2, fireworks3}) {
        // Touch is switched off because these effects pass over the whole screen, and without a
        // loop each burst ends by itself.
        p->setTouchable(gdx::Touchable::disabled);
        p->setLoop(false);
    }
    for (const auto& image : {wellDonePart1, wellDonePart2, imgRune, imgRuneCenter})
        image->setTouchable(gdx::Touchable::disabled);
}

void SceneBoard::showWellDoneVictory() {
    // The two halves of the message meet in the middle. With a first half 500 wide, x0 is 467 and
    // its right edge lies at 967, while the second half comes to rest at 953, so they overlap by
    // 14.
    const float x0 = 960 - wellDonePart1->getWidth() + 7;
    // A function and not one shared action: an action can belong to one sequence at a time, and
    // both runes need their own.
    auto pulses = [] {
        return A::sequence(A::alpha(1, 0.5f), A::alpha(0.5f, 0.5f), A::alpha(1, 0.5f), A::alpha(0.5f, 0.5f),
                           A::alpha(1, 0.5f), A::alpha(0, 0.3f));
    };
    auto rune = [&](const std::shared_ptr<QEVImage>& image, float x, float y, float ox, float oy, float turn, bool sound) {
        image->clearActions();
        image->toFront();
        image->setScale(0.6f);
        image->setPosition(x, y);
        image->setOrigin(ox, oy);
        image->addAction(A::sequence(
            A::delay(2.5f), A::run([this, sound] {
                if (sound) playSound("boardVictory");
            }),
            A::alpha(0), A::rotateTo(0), A::show(), A::parallel(pulses(), A::rotateBy(turn, 12.8f)), A::hide()));
    };
    // Just one of the two calls asks for the sound, so it is heard once although both runes start
    // together.
    rune(imgRune, 400, 50, imgRune->getWidth() * 0.5f, imgRune->getHeight() * 0.5f, -360, true);
    rune(imgRuneCenter, 508, 159, imgRuneCenter->getWidth() * 0.5f - 2, imgRuneCenter->getHeight() * 0.5f, 360, false);

    auto streak = [](const std::shared_ptr<QEVParticles>& p, float fromX, float toX, float y) {
        p->setActive(true);
        p->getParticleEffect()->start();
        p->setVisible(false);
        // The streak stays hidden for 3.2 seconds, is put on its starting edge before it is shown,
        // and crosses the screen in 0.7.
        p->addAction(A::sequence(A::delay(3.2f), A::moveTo(fromX, y), A::show(), A::run([p] { p->setActive(true); }),
                                 A::moveTo(toX, y, 0.7f)));
    };
    streak(wellDoneToRight, 0, 1920, 500);
    streak(wellDoneToLeft, 1920, 0, 900);

    auto firework = [this](const std::shared_ptr<QEVParticles>& p, float minX, float maxX, float delay,
                           std::shared_ptr<gdx::Action> after) {
        p->setPosition(gdx::MathUtils::random(minX, maxX), gdx::MathUtils::random(700.0f, 1000.0f));
        auto burst = A::run([this, p] {
            p->setActive(true);
            p->getParticleEffect()->start();
            playSound("boardFireworks");
            p->setVisible(true);
        });
        // The optional action follows its burst in the same sequence, so its time counts from
        // there and not from the start of the show.
        if (after) p->addAction(A::sequence(A::delay(delay), burst, std::move(after)));
        else p->addAction(A::sequence(A::delay(delay), burst));
    };
    firework(fireworks1, 200, 920, 2.5f, nullptr);
    firework(fireworks2, 1000, 1720, 4.0f, nullptr);
    // The third firework also brings the summary window, 5 seconds plus the summary delay after
    // the start. If this burst were dropped, the window would never open and the player could not
    // go on.
    firework(fireworks3, 1000, 1720, 5.0f,
             A::sequence(A::delay(getDelayForSummaryWindow()), A::run([this] { showVictorySummaryWindow(); })));

    auto part1 = wellDonePart1, part2 = wellDonePart2;
    part1->clearActions();
    // Each half waits 3 seconds, slides in from 300 units away for 1.2, stands for 1.5 and fades
    // in 0.2, so the message is gone after 5.9 seconds.
    part1->addAction(A::sequence(A::hide(), A::delay(3.0f), A::alpha(0), A::moveTo(x0 - 300, 570), A::show(),
                                 A::run([this, part1, part2] {
                                     part1->toFront();
                                     part2->toFront();
                                     playSound("voiceWellDone");
                                 }),
                                 A::parallel(A::moveTo(x0, 570, 1.2f, gdx::Interpolation::swing), A::alpha(1, 1.2f)),
                                 A::delay(1.5f), A::fadeOut(0.2f), A::hide()));
    part2->clearActions();
    part2->addAction(A::sequence(A::hide(), A::delay(3.0f), A::alpha(0), A::moveTo(1253, 550), A::show(),
                                 A::parallel(A::moveTo(953, 550, 1.2f, gdx::Interpolation::swing), A::fadeIn(1.2f)),
                                 A::delay(1.5f), A::fadeOut(0.2f), A::hide()));
}

void SceneBoard::showVictorySummaryWindow() {
    const std::shared_ptr<boards::views::CompletionRewards> r = achievedCompletionRewards;
    // buildBoard empties the achieved rewards, so an action left over from an earlier board finds
    // nothing and opens no window.
    if (!r) return;
    const User* user = activeUser();
    const std::pair<const char*, std::string> values[] = {
        {"lblPlayCount", std::to_string(r->getPlays())},
        {"lblExpPlayCount", std::to_string(r->getExperienceForPlays())},
        {"lblChainCount", std::to_string(r->getChains())},
        {"lblExpChainCount", std::to_string(r->getExperienceForChains())},
        {"lblCurrentExp", std::to_string(r->getNewExperience())},
        {"lblTime", boards::views::TimeTracker::format(r->getElapsedTime())},
        {"lblBestTime", boards::views::TimeTracker::format(r->getCurrentBestTime())},
        {"lblCoinsWon", std::to_string(r->getTimeCoins())},
        {"lblCurrentCoins", std::to_string(user ? user->getCoins() : 0)},
    };
    for (const auto& [name, text] : values) {
        auto* label = winCompletion->findActor<gdx::Label>(name);
        if (!label) continue;
        label->setAlignment(gdx::Align::right, gdx::Align::right);
        // The values form a column that ends at x 430 + 400 = 830. Their height in the window
        // comes from the scene's own layout, and only the y is kept.
        label->setBounds(430, label->getY(), 400, 39);
        label->setColor(MAROON);
        label->setText(text);
        label->setVisible(true);
    }
    if (auto* record = winCompletion->findActor<gdx::Label>("lblWinCompletionNewRecord")) {
        record->setVisible(false);
        record->clearActions();
        if (r->isNewBestTime()) {
            // The record mark stands behind the time: a time label at x 100 with a preferred width
            // of 80 puts it at 200. It is placed after the loop has set the text, since the width
            // follows from it.
            if (auto* time = winCompletion->findActor<gdx::Label>("lblWinCompletionTime"))
                record->setPosition(time->getX() + time->getPrefWidth() + 20, time->getY());
            record->setVisible(true);
            record->addAction(A::forever(A::sequence(A::alpha(1, 0.3f), A::alpha(0, 0.3f))));
        }
    }
    adjustTimeLabels(r->getCurrentBestTime());
    // Any window still open is closed first. The order must stay: closing hides the overlay, and
    // showWindow brings it up again for the summary.
    closeAllWindows();
    showWindow(winCompletion);
    particles_victory_window->toFront();
    particles_victory_window->setPosition(winCompletion->getX() + 210, winCompletion->getY() + winCompletion->getHeight() - 50);
    particles_victory_window->setVisible(true);
    particles_victory_window->setActive(true);
}

void SceneBoard::pressedCompletionOk() {
    if (lastClosingWindow) closeWindow(lastClosingWindow);
    // Each press runs one waiting award and returns. With two awards waiting, the third press to
    // arrive here is the one that goes on to the next board.
    if (!afterVictoryAwards.empty()) {
        processAfterVictoryAward();
        return;
    }
    saveLevelProgress();
    gotoNextBoard();
}

void SceneBoard::addAfterVictoryAward(tarvox::extra::VoidCallbackPtr award) {
    // Null awards are kept out here, so processAfterVictoryAward can run the first entry without
    // testing it.
    if (award) afterVictoryAwards.push_back(std::move(award));
}

void SceneBoard::processAfterVictoryAward() {
    if (afterVictoryAwards.empty()) return;
    tarvox::extra::VoidCallbackPtr award = afterVictoryAwards.front();
    // The award leaves the list before it runs. If it leads back here or adds another award, it is
    // not run a second time.
    afterVictoryAwards.erase(afterVictoryAwards.begin());
    award->run();
}

// ---- the next board ---------------------------------------------------------------------------

void SceneBoard::gotoNextBoard() {
    User* user = activeUser();
    if (!user) {
        leave("no profile is active to go on with");
        return;
    }
    // advance changes the profile and says what comes next. After the last board the game goes to
    // the final battle, and the question of a challenge is not asked.
    if (BoardProgress::advance(*user, curLevel, curSubLevel) == BoardProgress::Next::FINAL_BATTLE) {
        gameHub->users->saveAll();
        gotoFinalBattle();
        return;
    }
    // The challenge counter is part of this save, so it survives a quit before the next one.
    const bool challenge = hasToPlayMinigame();
    gameHub->users->saveAll();
    if (challenge) gotoMinigame();
    else resetBoard();
}

bool SceneBoard::hasToPlayMinigame() {
    User* user = activeUser();
    return user && BoardProgress::hasToPlayMinigame(*user);
}

void SceneBoard::gotoMinigame() {
    User* user = activeUser();
    if (!user) return;
    static constexpr const char* challenges[] = {"SceneJackpotChallenge", "SceneMemoryChallenge", "SceneCoinsChallenge"};
    const int k = BoardProgress::nextMinigame(*user);
    // The challenges are numbered from 1 and the array from 0: k = 2 gives SceneMemoryChallenge.
    // The order must agree with the branches below, which tell the same challenge where to return.
    const std::string challenge = challenges[k - 1];
    gameHub->users->saveAll();
    // The challenge returns to the router when it ends.
    if (k == 1) SceneJackpotChallenge::setNextScene(ROUTER);
    else if (k == 2) SceneMemoryChallenge::setNextScene(ROUTER);
    else SceneCoinsChallenge::setNextScene(ROUTER);
    // A profile that has not met the challenges yet first sees an introducing scene, which is
    // given the name of the chosen challenge to open afterwards.
    if (user->isCidiMinigamesSeen()) {
        getScenes()->gotoScene(challenge);
        return;
    }
    story::SceneCidi::setSceneName(challenge);
    getScenes()->gotoScene("SceneCidiMinigames");
}

void SceneBoard::gotoFinalBattle() { getScenes()->gotoScene("SceneCidiFinal"); }
void SceneBoard::gotoEnding() { getScenes()->gotoScene("SceneEnding"); }
void SceneBoard::resetBoard() { getScenes()->gotoScene(ROUTER); }
void SceneBoard::exitBoard() { getScenes()->gotoScene("SceneModeSelect"); }
void SceneBoard::gotoLevelSelection() { getScenes()->gotoScene("SceneMap"); }

void SceneBoard::nextLevel() {
    // These four change the shared position and then open the router; the board is read from the
    // new position when this scene is shown again.
    SceneBoardReset::nextLevel();
    resetBoard();
}
void SceneBoard::nextSubLevel() {
    SceneBoardReset::nextSubLevel();
    resetBoard();
}
void SceneBoard::previousLevel() {
    SceneBoardReset::previousLevel();
    resetBoard();
}
void SceneBoard::previousSubLevel() {
    SceneBoardReset::previousSubLevel();
    resetBoard();
}

// ---- development aids (the developer keys) ----------------------------------------------------

bool SceneBoard::developerKeysAttached() {
#ifdef GLIMMER_DEVELOPER
    return true;
#else
    // The choice is made when the program is built: without the define the key listener is never
    // registered with the root.
    return false;
#endif
}

void SceneBoard::forceVictory() {
    if (!completionRewards) return;
    // The rewards are computed as for a real win but not stored, since saving is switched off
    // before the callback. From there the forced win takes the same way as a real one, through
    // runCompletion.
    completionRewards->compute();
    completionRewards->setAllowSaving(false);
    completionCallback->run(std::shared_ptr<boards::services::ICompletionRewards>(completionRewards));
}

void SceneBoard::forceStalled() { boardStalledCallback->run(); }

void SceneBoard::debugview() {
    std::printf("DEBUG\n-------------------------------------\n");
    std::size_t count = 0;
    if (gdx::Group* root = getDefaultRoot()) {
        for (const auto& child : root->getChildren()) std::printf("%s\n", child->getName().c_str());
        count = root->getChildren().size();
    }
    std::printf("%zu\n-------------------------------------\n", count);
    // Empties the output buffer, so the list appears at once and not when the program ends.
    std::fflush(stdout);
}

void SceneBoard::zoomIn() {
    // Sets a fixed cell width past the decorative zoom and centres the board again for the new
    // size; zoomOut does the same with 40.
    boards::views::HexagonViewDimensions::setWidth(62);
    boards::views::HexagonView::setCoverDimensions();
    if (boardView) boardView->center();
}

void SceneBoard::zoomOut() {
    boards::views::HexagonViewDimensions::setWidth(40);
    boards::views::HexagonView::setCoverDimensions();
    if (boardView) boardView->center();
}

void SceneBoard::compileBackgrounds() {
    // The developers' loose background pictures, in the build folder (never in the archive).
#ifdef GLIMMER_DEV_TEXTURES
    const std::string folder = GLIMMER_DEV_TEXTURES;
#else
    const std::string folder = "dev-textures";
#endif
    gdx::Log::info(TAG, "Compile backgrounds----------------------------------");
    // The pictures are numbered from 1, so the last number is included.
    for (int i = 1; i <= Levels::SIZE; ++i) {
        const std::string name = "bg" + std::to_string(i);
        tarvox::resources::managers::TextureCompiler::compile(folder + "/" + name, folder, name);
    }
    gdx::Log::info(TAG, "End of compile backgrounds----------------------------------");
}

void SceneBoard::activateFirstTrigger(const std::string& program) {
    if (!board || !vm) return;
    for (boards::Hexagon* cell : board->getNetHexagons()) {
        // Many cells have no trigger, and a trigger may have no program, so each link is tested
        // before the tag is read.
        if (!cell || !cell->getTrigger() || !cell->getTrigger()->getProgram()) continue;
        if (cell->getTrigger()->getProgram()->getTag() != program) continue;
        // The machine is started before it evaluates the cell. The first cell with the wanted
        // program ends the search, so one trigger runs for each call.
        vm->start();
        vm->evaluate(cell);
        return;
    }
}

void SceneBoard::activateFirstBagOfCoins() { activateFirstTrigger("CHEST"); }
void SceneBoard::activateFirstBomb() { activateFirstTrigger("BOMB"); }
void SceneBoard::activateFirstColumnMoveDown() { activateFirstTrigger("COLUMN_DOWN"); }
void SceneBoard::activateFirstColumnMoveUp() { activateFirstTrigger("COLUMN_UP"); }

// ---- for drivers and tests --------------------------------------------------------------------

bool SceneBoard::isAcceptingPresses() const {
    // Before the zoom has been started and finished the board is closed to touch, and after a
    // failure it may not exist.
    if (!built || !leaveReason.empty() || !boardView || !zoomSetup || zoom.isRunning()) return false;
    if (!boardView->isTouchable() || !boardView->isVisible()) return false;
    if (boardFlyView && boardFlyView->isFlying()) return false;
    // A visible overlay catches the presses, whichever window it stands under.
    if (windowBackgroundActor && windowBackgroundActor->isVisible()) return false;
    // After a play's last scale the board takes presses again at once, but only the new play
    // chain, made once the captures are over, has a scale to place.
    if (board && board->getPlayChain().getNextScaleKind() == boards::ScaleKind::NONE) return false;
    return true;
}

gdx::Actor* SceneBoard::cellActor(int row, int col) const {
    if (!board || !boardView) return nullptr;
    boards::Hexagon* cell = board->getHexagon(row, col);
    // The result is null when the position has no cell or the cell has no view, so the caller must
    // test it.
    return cell ? boardView->viewOf(cell) : nullptr;
}

std::optional<gdx::Vector2> SceneBoard::cellStageCentre(int row, int col) const {
    if (!board || !boardView) return std::nullopt;
    boards::Hexagon* cell = board->getHexagon(row, col);
    boards::views::HexagonView* view = cell ? boardView->viewOf(cell) : nullptr;
    if (!view) return std::nullopt;
    // The centre is taken in the view's own coordinates, with an icon 60 by 52 that is (30, 26),
    // and then carried over to the stage. The size is the current one, so a point read during the
    // zoom is soon out of date.
    gdx::Vector2 centre(boards::views::HexagonViewDimensions::iconWidth * 0.5f,
                        boards::views::HexagonViewDimensions::iconHeight * 0.5f);
    view->localToStageCoordinates(centre);
    return centre;
}

}  // namespace glimmerfolds::scenes::board
