/*
 * Runs a timed catching game on the default stage. init() looks up the widgets through the frame,
 * then buildCoins() lays out the round, queues the clock and the flyer as actions, and creates the
 * pools and the factory that draws coins from them. After that render() steps the factory with the
 * pointer's position and tests the flyer, while a caught coin reports through a callback to
 * caught(). When the clock reaches zero, endCoins() stops the factory and gives the frame access
 * to the total.
 */
#include "glimmerfolds/scenes/challenges/SceneCoinsChallenge.hpp"

#include <algorithm>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/Input.hpp"
#include "gdx/backend/Graphics.hpp"
#include "gdx/core/Color.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/boards/views/sfx/PoolParticles.hpp"
#include "glimmerfolds/scenes/challenges/Coin.hpp"
#include "glimmerfolds/scenes/challenges/CoinFactory.hpp"
#include "glimmerfolds/scenes/challenges/PoolCoin.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/SceneScaling.hpp"
#include "tarvox/actors/MoveToActionSplineNoPerturbation.hpp"

namespace glimmerfolds::scenes {

using gdx::Actions;
using extra::MessageBase;
using extra::SceneScaling;

namespace {
constexpr const char* TAG = "COINS";

ChallengeFrame::Style coinsStyle() {
    ChallengeFrame::Style s;
    s.overlayOnStage = false;
    s.countdownToFront = false;
    s.winPresentation = false;
    s.coinsWindowDelay = 3;
    s.coinsAtEnd = false;
    s.bonusWinInFill = true;
    s.closeOffAtEnd = true;
    s.overlayToFrontAtEnd = false;
    return s;
}
}  // namespace

// Static, so the scene to follow can be set before an object of this class exists.
std::string SceneCoinsChallenge::nextScene;

SceneCoinsChallenge::SceneCoinsChallenge(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneCoinsChallenge(name, app, name) {}

SceneCoinsChallenge::SceneCoinsChallenge(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                         const std::string& folder)
    : SceneSuper(name, app, folder), frame(*this, gameHub, TAG, coinsStyle(), nextScene) {
    basicCoinCallback = tarvox::extra::SimpleCallback::of([this](const std::any& data) {
        // This form of any_cast gives null unless the payload is exactly a Coin*, so other data is
        // ignored.
        if (const auto* coin = std::any_cast<Coin*>(&data)) caught(**coin);
    });
    activeCoinCallback = basicCoinCallback;
}

SceneCoinsChallenge::~SceneCoinsChallenge() = default;

void SceneCoinsChallenge::dispose() {
    // Both pools are null when init() has not got as far as buildCoins().
    if (poolCoinsClicked) poolCoinsClicked->dispose();
    if (poolCoinsTrail) poolCoinsTrail->dispose();
    SceneSuper::dispose();
}

void SceneCoinsChallenge::reset() {
    SceneSuper::reset();
    init();
}

gdx::Vector2 SceneCoinsChallenge::pointerInStage() const {
    const gdx::Vector2 screen(static_cast<float>(gdx::Gdx::input().getX()), static_cast<float>(gdx::Gdx::input().getY()));
    const std::shared_ptr<KORVEL2::scenes::StageInstance>* instance = getStages().get(DEFAULT_STAGE);
    // With no default stage the pointer is put far below and left of the screen, where it touches
    // nothing.
    if (!instance) return {-1e9f, -1e9f};
    return (*instance)->getStage().screenToStageCoordinates(screen);
}

bool SceneCoinsChallenge::verifyOvniTouch() const {
    if (!imgOvni || !imgOvni->isVisible()) return false;
    const gdx::Vector2 pointer = pointerInStage();
    // The flyer's x and y are in its parent's coordinates but the pointer is in the stage's, so
    // the test needs that parent to sit unscaled at the stage's origin.
    const gdx::Rectangle ovniRect(imgOvni->getX(), imgOvni->getY(), imgOvni->getWidth(), imgOvni->getHeight());
    return ovniRect.contains(pointer.x, pointer.y);
}

void SceneCoinsChallenge::render(float delta) {
    SceneSuper::render(delta);
    // Until init() has run to its end the factory and the widgets may be absent or belong to the
    // previous round.
    if (!ready || frame.isLeaving()) return;
    // The coins fly by the same step the stages acted with.
    const float step = std::min(gdx::Gdx::graphics().getDeltaTime(), 1.0f / 30.0f);
    if (coinFactory) coinFactory->render(step, pointerInStage());
    // gotOvni() hides the flyer, which makes this test false from the next frame on, so one
    // crossing pays once.
    if (verifyOvniTouch()) gotOvni();
}

void SceneCoinsChallenge::init() {
    ready = false;
    timeUp = false;
    // The previous round's clock and coins are stopped before the lookup, so they do not run on if
    // it fails and init() returns early.
    if (lblTime) lblTime->clearActions();
    if (coinFactory) coinFactory->stop();
    const bool ok = frame.begin([this] {
        frame.require(baseCoin, "imgCoin");
        frame.require(imgOvni, "imgOvni");
        frame.require(imgStats, "imgStats");
        frame.require(baseCoinBonusLabel, "lblGotBonusCoins");
        frame.require(lblCounter, "lblCounter");
        frame.require(lblCounterDesc, "lblCounterDesc");
        frame.require(lblTime, "lblTime");
        frame.require(particlesCoinClicked, "particlesCoinClicked");
        frame.require(particlesCoinTrail, "particlesCoinTrail");
        frame.require(particlesCoinOvni, "particlesCoinOvni");
        frame.require(particlesBg, "particlesBg");
    });
    if (!ok) return;

    frame.startMusic();
    hideAll();
    frame.setUpExits();
    lblCounter->setText(gdx::format("x %03d", 0));
    lblCounter->setVisible(true);
    lblCounter->setTouchable(gdx::Touchable::disabled);
    particlesBg->toBack();
    particlesBg->setPosition(0, 0);
    particlesBg->setActive(true);
    particlesBg->setVisible(true);
    // Sent back after the particles, so the picture ends up behind them.
    frame.imgBg->toBack();
    frame.imgBg->setVisible(true);
    lblCounterDesc->setVisible(true);
    lblTime->setAlignment(gdx::Align::right);
    lblTime->setVisible(true);
    lblTime->setTouchable(gdx::Touchable::disabled);
    frame.buildOverlay();
    particlesCoinOvni->setTouchable(gdx::Touchable::disabled);
    particlesCoinOvni->setLoop(false);
    buildCoins();
    ready = true;
}

void SceneCoinsChallenge::buildCoins() {
    gdx::Group* root = getDefaultRoot();
    frame.winYourCoins->setVisible(false);
    coinsGroup.reset();
    // A group left on the root by an earlier round is found by name and emptied, so repeated
    // resets do not stack up groups.
    for (const auto& child : root->getChildren())
        if (child->getName() == "coinsGroup") coinsGroup = std::dynamic_pointer_cast<gdx::Group>(child);
    if (!coinsGroup) {
        coinsGroup = std::make_shared<gdx::Group>();
        coinsGroup->setName("coinsGroup");
        root->addActor(coinsGroup);
    }
    coinsGroup->clearChildren();
    coinsGroup->setVisible(true);
    collectedCoins = 0;
    frame.btnNext->setTouchable(gdx::Touchable::enabled);

    frame.showGameDesc();
    frame.showReadyGo({});
    startOvni();

    curTime = MAX_TIME;
    lblTime->setText(gdx::format("%d", curTime));
    lblTime->clearActions();
    // The description gets 9 s, then the coins start and the first tick comes a second later: the
    // label shows 30 until 10 s and reaches 0 at 9 + 30 = 39 s. The factory is created further
    // down; the lambda reads the member when it runs, so that order works.
    lblTime->addAction(Actions::sequence(
        Actions::delay(GAME_DESC_DELAY), Actions::run([this] {
            if (coinFactory) coinFactory->start();
        }),
        Actions::forever(Actions::sequence(Actions::delay(1), Actions::run([this] { secondTick(); })))));

    // The last actor sent to the front lies on top, so the order of these calls sets the layering.
    imgStats->toFront();
    lblTime->toFront();
    lblCounter->toFront();
    imgStats->setVisible(true);
    updateUI();
    lblCounter->setAlignment(gdx::Align::right);
    lblCounterDesc->toFront();
    frame.btnNext->toFront();

    baseCoin->setPosition(lblCounter->getX() - 78, lblCounter->getY() - 0.3f * baseCoin->getWidth());
    baseCoin->toFront();
    baseCoin->setVisible(true);

    if (poolCoinsClicked) poolCoinsClicked->dispose();
    if (poolCoinsTrail) poolCoinsTrail->dispose();
    using boards::views::sfx::PoolParticles;
    const auto layer = getDefaultStage()->getRootPtr();
    poolCoinsClicked = std::make_unique<PoolParticles>(particlesCoinClicked, layer);
    poolCoinsTrail = std::make_unique<PoolParticles>(particlesCoinTrail, layer);
    // The coins' parts include both particle pools, so those have to be created first.
    poolCoins = std::make_unique<PoolCoin>(
        Coin::Parts{*baseCoin, *baseCoinBonusLabel, *coinsGroup, *poolCoinsTrail, *poolCoinsClicked},
        activeCoinCallback);
    // Both lambdas read poolCoins at the time of the call, so it has to stay set for as long as
    // the factory may take or return coins.
    coinFactory = std::make_unique<CoinFactory>(
        CoinFactory::MIN_COINS, CoinFactory::MAX_COINS, CoinFactory::INTER_COINS_DELAY,
        [this] { return poolCoins->obtain(); }, [this](const std::shared_ptr<Coin>& coin) { poolCoins->free(coin); });
}

void SceneCoinsChallenge::secondTick() {
    curTime = std::max(curTime - 1, 0);
    lblTime->setText(gdx::format("%d", curTime));
    if (curTime > 0) return;
    // This tick runs inside the label's own endless action; clearing it ends the repetition, so
    // endCoins() is reached once a round.
    lblTime->clearActions();
    endCoins();
}

void SceneCoinsChallenge::startOvni() {
    particlesCoinOvni->setActive(false);
    particlesCoinOvni->setVisible(false);
    baseCoinBonusLabel->clearActions();
    baseCoinBonusLabel->setVisible(false);
    baseCoinBonusLabel->setText("");

    QEVImage& ovni = *imgOvni;
    ovni.clearActions();
    ovni.setVisible(false);
    ovni.setPosition(-ovni.getWidth(), 120 + 680 * gdx::MathUtils::random());
    // From 15 to 25 s, counted from the same moment as the clock's 9 s wait. The flyer thus enters
    // with about 24 to 14 seconds showing and has left by 25 + 2.5 = 27.5 s, well before the round
    // ends at 39 s.
    ovniDelay = 15 + 10 * gdx::MathUtils::random();
    const float a = 1200 * gdx::MathUtils::random();
    const float b = 600 * gdx::MathUtils::random();
    const float c = 960 * gdx::MathUtils::random();
    // From (0, a) to (1920, b), bent by (960, 0) and (c, 1200), in 2.5 s.
    auto flight = tarvox::actors::MoveToActionSplineNoPerturbation::moveToSpline(
        {0, a, SceneScaling::MAX_WIDTH, b, 960, 0, c, SceneScaling::MAX_HEIGHT}, 2.5f);
    ovni.addAction(Actions::sequence(Actions::delay(ovniDelay), Actions::show(),
                                     Actions::run([this] { frame.playSound("greenieGreedyLaughter"); }), flight,
                                     Actions::hide()));
}

void SceneCoinsChallenge::gotOvni() {
    frame.playSound("coinsGotBonus");
    collectedCoins += OVNI_COINS;
    QEVImage& ovni = *imgOvni;
    // Ends the flight where the flyer was touched; its x and y then place the burst and the text.
    ovni.clearActions();
    ovni.setVisible(false);
    particlesCoinOvni->setPosition(ovni.getX(), ovni.getY());
    particlesCoinOvni->setActive(true);
    particlesCoinOvni->show();

    QEVLabel& text = *baseCoinBonusLabel;
    text.setColor(gdx::Color::GOLD);
    text.setText(gdx::format("%s +%d", MessageBase::get(138), OVNI_COINS));
    // Sized before the width is read below for the right-edge check.
    text.autosize();
    float x = ovni.getX();
    // Keeps the text on the screen: at x = 1700 a text 400 wide would end at 2100, beyond 1920, so
    // it moves to 1920 - 400 - 10 = 1510.
    if (ovni.getX() + text.getPrefWidth() > SceneScaling::MAX_WIDTH) x = SceneScaling::MAX_WIDTH - text.getPrefWidth() - 10;
    text.setPosition(x, ovni.getY());
    text.getColor().a = 1;
    text.clearActions();
    text.toFront();
    auto flashes = Actions::sequence();
    // Even steps show the text and odd ones hide it. Seven steps end on a shown one at 0.7 s, so
    // the text stays readable for the rest of the 1 s rise.
    for (int i = 0; i < 7; ++i) flashes->addAction(Actions::alpha(i % 2 == 0 ? 1.0f : 0.0f, 0.1f));
    text.addAction(Actions::sequence(Actions::alpha(0), Actions::show(),
                                     Actions::parallel(flashes, Actions::moveBy(0, 30, 1)), Actions::alpha(0, 0.5f),
                                     Actions::hide()));
    updateUI();
}

void SceneCoinsChallenge::caught(Coin& coin) {
    coin.explode();
    frame.playSound("coinsGot");
    coin.hide();
    collectedCoins += 1;
    updateUI();
}

// Pads to three digits: 7 gives "x 007", while 1000 is printed in full.
void SceneCoinsChallenge::updateUI() { lblCounter->setText(gdx::format("x %03d", collectedCoins)); }

void SceneCoinsChallenge::endCoins() {
    timeUp = true;
    if (coinFactory) coinFactory->stop();
    frame.stopMusic();
    frame.btnNext->setTouchable(gdx::Touchable::disabled);
    // Passed as a function, not a number, so the total is read when the frame asks for it and
    // includes a coin caught in the meantime.
    frame.showCoinsWindow([this] { return collectedCoins; });
}

}  // namespace glimmerfolds::scenes
