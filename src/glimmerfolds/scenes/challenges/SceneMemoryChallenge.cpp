/*
 * Deals a table of face-down card pairs and judges them two at a time. Each visit goes through
 * reset and init, which drop the old table, bind the widgets through the frame and call
 * buildCards. From then on the cards drive the game: they ask acceptTurn for leave to turn and
 * report to cardTurned, which remembers the first card and compares the second with it. Both
 * outcomes go through blockTable, whose timed action on the card group closes the table to clicks
 * for a moment. The last pair found leads to endMemory and the coins window.
 */
#include "glimmerfolds/scenes/challenges/SceneMemoryChallenge.hpp"

#include <algorithm>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/boards/views/sfx/PoolParticles.hpp"
#include "glimmerfolds/scenes/challenges/MemoryCard.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"

namespace glimmerfolds::scenes {

using gdx::Actions;
using extra::MessageBase;

namespace {
constexpr const char* TAG = "MEMORY";

ChallengeFrame::Style memoryStyle() {
    ChallengeFrame::Style s;
    s.overlayOnStage = true;
    s.countdownToFront = true;
    s.winPresentation = true;
    s.coinsWindowDelay = 5;
    s.coinsAtEnd = false;
    s.bonusWinInFill = false;
    s.closeOffAtEnd = false;
    s.overlayToFrontAtEnd = true;
    return s;
}
}  // namespace

// Static, so the name set before the scene opens is shared by all instances.
std::string SceneMemoryChallenge::nextScene;

SceneMemoryChallenge::SceneMemoryChallenge(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneMemoryChallenge(name, app, name) {}

SceneMemoryChallenge::SceneMemoryChallenge(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                           const std::string& folder)
    : SceneSuper(name, app, folder), frame(*this, gameHub, TAG, memoryStyle(), nextScene) {}

// Defined here because the header only forward-declares PoolParticles, and the unique_ptr needs
// the complete type to destroy it.
SceneMemoryChallenge::~SceneMemoryChallenge() = default;

void SceneMemoryChallenge::dispose() {
    // The pool is null until the first deal, so a scene disposed before that has nothing to
    // release here.
    if (poolPairFound) poolPairFound->dispose();
    SceneSuper::dispose();
}

void SceneMemoryChallenge::reset() {
    SceneSuper::reset();
    init();
}

void SceneMemoryChallenge::init() {
    // The last visit's table goes first: its pending steps point at its cards.
    if (cardGroup) {
        // Cleared before the cards are released below: the delayed step from matchFailed holds
        // plain pointers to two cards and would otherwise run on destroyed ones.
        cardGroup->clearActions();
        cardGroup->clearChildren();
    }
    cards.clear();
    currentlySelectedCard = nullptr;
    unjudged = 0;
    gameOver = false;
    const bool ok = frame.begin([this] {
        frame.require(lblCounterDesc, "lblCounterDesc");
        frame.require(lblCounter, "lblCounter");
        frame.require(baseCoinBonusLabel, "lblGotBonusCoins");
        frame.require(imgStats, "imgStats");
        frame.require(imgCoin, "imgCoin");
        frame.require(imgCardBack, "imgCardBack");
        for (int i = 0; i < FACES; ++i) frame.require(imgCards[i], "imgCard" + std::to_string(i + 1));
        frame.require(particlesBg, "particles_bg");
        frame.require(particlesMemoryGot, "particles_memory_got");
    });
    // When begin fails nothing is dealt, and the card list stays empty.
    if (!ok) return;

    frame.startMusic();
    hideAll();
    frame.setUpExits();
    frame.buildOverlay();
    lblCounterDesc->setVisible(true);
    lblCounter->setVisible(true);
    frame.prepareWinEffects();
    baseCoinBonusLabel->setVisible(false);
    particlesBg->setTouchable(gdx::Touchable::disabled);
    particlesBg->setActive(true);
    particlesBg->setVisible(true);
    buildCards();
    frame.showReadyGo([this] { frame.showOverlay(false); });
}

void SceneMemoryChallenge::buildCards() {
    // All nine faces are shuffled and the deal takes the first seven, so two different faces sit
    // out each game.
    std::vector<int> faces;
    for (int i = 0; i < FACES; ++i) faces.push_back(i);
    ChallengeFrame::shuffle(faces);

    collectedCoins = 0;
    currentlySelectedCard = nullptr;
    imgStats->toFront();
    lblCounterDesc->toFront();
    lblCounter->toFront();
    updateUI();
    imgCoin->setPosition(lblCounter->getX() - 68, lblCounter->getY() - 0.18f * imgCoin->getHeight());
    imgCoin->toFront();
    imgCoin->setVisible(true);
    imgStats->setVisible(true);

    gdx::Group* root = getDefaultRoot();
    // A group left in the root by an earlier deal is found by its name and reused; a new one is
    // added only when there is none, so repeated visits don't pile up card groups.
    cardGroup.reset();
    for (const auto& child : root->getChildren())
        if (child->getName() == "cardGroup") cardGroup = std::dynamic_pointer_cast<gdx::Group>(child);
    if (!cardGroup) {
        cardGroup = std::make_shared<gdx::Group>();
        cardGroup->setName("cardGroup");
        root->addActor(cardGroup);
    }
    cardGroup->clearChildren();
    cardGroup->clearActions();
    cardGroup->setVisible(true);

    if (poolPairFound) poolPairFound->dispose();
    poolPairFound = std::make_unique<boards::views::sfx::PoolParticles>(
        particlesMemoryGot, getDefaultStage()->getRootPtr());

    frame.imgWinResult->setVisible(false);
    frame.lblGeneralResultSub->setVisible(false);
    frame.particlesVictory->setVisible(false);
    for (const auto& confetti : frame.particlesConfetti) confetti->setVisible(false);

    // The two callbacks through which every card talks to the scene: the first answers whether the
    // card may turn, the second judges it once it has turned.
    MemoryCard::Table table{[this](MemoryCard& card) { return acceptTurn(card); },
                            [this](MemoryCard& card) { cardTurned(card); }};
    // Each chosen face is added twice in a row: faces starting 4, 0 give cards 4, 4, 0, 0 and so
    // on. The shuffle after the loop spreads the pairs over the table.
    for (int i = 0; i < CARDS / 2; ++i)
        for (int twice = 0; twice < 2; ++twice)
            cards.push_back(std::make_shared<MemoryCard>(faces[i], *imgCards[faces[i]], *imgCardBack,
                                                         *baseCoinBonusLabel, *cardGroup, poolPairFound->obtain(),
                                                         table));
    ChallengeFrame::shuffle(cards);
    // Seven columns 245 apart and two rows 450 apart, relative to the group. Card 9 is in column
    // 2, row 1, at (490, 450); the group's own offset of (112, 150) puts it at (602, 600).
    for (int i = 0; i < CARDS; ++i) {
        cards[i]->setScale(1);
        cards[i]->setPosition(static_cast<float>(i % 7) * 245, static_cast<float>(i / 7) * 450);
    }
    cardGroup->setPosition(112, 150);
    // The group itself takes no clicks, only its cards do; blockTable switches between this state
    // and disabled.
    cardGroup->setTouchable(gdx::Touchable::childrenOnly);

    frame.btnNext->setTouchable(gdx::Touchable::enabled);
    frame.winYourCoins->setVisible(false);
    particlesBg->toFront();
}

bool SceneMemoryChallenge::acceptTurn(MemoryCard&) {
    // Two cards face up and not judged yet: a third waits (quick clicks would otherwise start a
    // second judgement that cancels the first pair's turning back).
    if (gameOver || unjudged >= 2) return false;
    // Counted on acceptance, before cardTurned is called, so a card still on its way already takes
    // one of the two places.
    ++unjudged;
    return true;
}

// The first card of a turn is only remembered; the second is compared with it by face index, then
// both the remembered card and the count are cleared for the next turn. After a mismatch that
// happens while the two cards are still face up, and the blocked table holds back clicks until
// they turn back.
void SceneMemoryChallenge::cardTurned(MemoryCard& card) {
    frame.playSound("memoryCardClicked");
    if (!currentlySelectedCard) {
        currentlySelectedCard = &card;
        return;
    }
    MemoryCard& waiting = *currentlySelectedCard;
    if (card.getIndex() != waiting.getIndex()) {
        frame.playSound("memoryMatchFailed");
        matchFailed(waiting, card);
    } else {
        frame.playSound("memoryMatchFound");
        matchFound(waiting, card);
    }
    currentlySelectedCard = nullptr;
    unjudged = 0;
}

// Closes the table for the given seconds, runs the optional step, then opens it again. Clearing
// the group's actions first also cancels an earlier block with its pending step, so a second
// judgement must not start while one is still waiting.
void SceneMemoryChallenge::blockTable(float seconds, std::shared_ptr<gdx::Action> meanwhile) {
    cardGroup->setTouchable(gdx::Touchable::disabled);
    cardGroup->clearActions();
    // A plain pointer, because the group holds this action; a shared pointer in it would make the
    // group keep itself alive.
    auto group = cardGroup.get();
    cardGroup->addAction(Actions::sequence(Actions::delay(seconds), meanwhile ? meanwhile : Actions::run([] {}),
                                           Actions::run([group] { group->setTouchable(gdx::Touchable::childrenOnly); })));
}

void SceneMemoryChallenge::matchFailed(MemoryCard& a, MemoryCard& b) {
    MemoryCard* first = &a;
    MemoryCard* second = &b;
    blockTable(1.0f, Actions::run([first, second] {
                   first->unselect();
                   second->unselect();
               }));
}

void SceneMemoryChallenge::matchFound(MemoryCard& a, MemoryCard& b) {
    // Each card of the pair is given half of the reward, 4 and 4, which matches the 8 added to the
    // total below.
    a.blink(COINS_PER_PAIR_DIV2);
    b.blink(COINS_PER_PAIR_DIV2);
    a.setFound();
    b.setFound();
    blockTable(0.5f, nullptr);
    collectedCoins += COINS_PER_PAIR;
    updateUI();
    // Checked after both cards are marked as found, or the last pair would go unnoticed. Seven
    // pairs give 7 x 8 = 56 coins.
    if (allPairsFound()) endMemory();
}

bool SceneMemoryChallenge::allPairsFound() const {
    // all_of is true for an empty range, so without this test a table with no cards would count as
    // won.
    if (cards.empty()) return false;
    return std::all_of(cards.begin(), cards.end(), [](const auto& card) { return card->isFound(); });
}

void SceneMemoryChallenge::updateUI() { lblCounter->setText(gdx::format("x %d", collectedCoins)); }

void SceneMemoryChallenge::endMemory() {
    // From here acceptTurn refuses every card.
    gameOver = true;
    frame.stopMusic();
    frame.playSound("BonusWin");
    playerWins();
    // The total is passed as a function, so it is read when the frame asks for it.
    frame.showCoinsWindow([this] { return collectedCoins; });
}

void SceneMemoryChallenge::playerWins() { frame.showWinPresentation(MessageBase::get(73), -1); }

}  // namespace glimmerfolds::scenes
