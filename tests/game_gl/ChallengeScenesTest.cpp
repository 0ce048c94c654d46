// The three challenges built from their folders in the staged archive, played with a fixed seed
// and fixed steps: the opening, the games' rules, the coins window and its two exits (the coins
// saved to the profiles file or not).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/Input.hpp"
#include "gdx/core/GameClock.hpp"
#include "gdx/core/JsonReader.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/challenges/Coin.hpp"
#include "glimmerfolds/scenes/challenges/CoinFactory.hpp"
#include "glimmerfolds/scenes/challenges/MemoryCard.hpp"
#include "glimmerfolds/scenes/challenges/SceneCoinsChallenge.hpp"
#include "glimmerfolds/scenes/challenges/SceneJackpotChallenge.hpp"
#include "glimmerfolds/scenes/challenges/SceneMemoryChallenge.hpp"
#include "glimmerfolds/scenes/challenges/SlotImage.hpp"

namespace {

using namespace glimmerfolds::scenes;
using KORVEL2::actors::widgets::QEVLabel;

// One frame of the tests. Loops that count frames use it too: 240 frames of it are 4 s.
constexpr float STEP = 1.0f / 60.0f;
// The scene each challenge is told to open when it is left. The tests find it by this name in the
// rig's list of opened scenes.
constexpr const char* ROUTER = "SceneBoardReset";

// Fixed steps of the scene as the game renders it, the game's clock moved on with them.
void play(gamescene::Rig& rig, float seconds) {
    // The margin of 1e-4 keeps rounding in the summed t from adding a frame: 0.25 s should be 15
    // steps, but a sum a hair below 0.25 would otherwise run a sixteenth. A call with STEP itself
    // draws exactly one frame.
    for (float t = 0; t < seconds - 1e-4f; t += STEP) {
        // The clock moves before the frame is drawn, so the frame already sees its new time.
        gdx::GameClock::advance(STEP);
        rig.draw(STEP);
    }
}

void clickActor(gamescene::Rig& rig, gdx::Actor& actor) {
    // The centre starts in the actor's own coordinates and is converted in place, so the click
    // also lands on actors placed inside moved groups.
    gdx::Vector2 centre(actor.getWidth() / 2, actor.getHeight() / 2);
    actor.localToStageCoordinates(centre);
    rig.clickAt(centre.x, centre.y);
}

std::string text(gamescene::Rig& rig, const std::string& label) {
    auto* l = dynamic_cast<QEVLabel*>(rig.actor(label));
    return l ? std::string(l->getText()) : "<none>";
}

// A missing actor counts as not visible. An expectation of false therefore also passes when the
// name is not in the scene at all.
bool visible(gamescene::Rig& rig, const std::string& name) {
    gdx::Actor* a = rig.actor(name);
    return a && a->isVisible();
}

// Entries are compared whole, ids included, so a stop of loop #2 is not counted as a stop of loop
// #1.
int count(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// The active profile's coins as the profiles file holds them; -1 without a file.
int coinsOnDisk(gamescene::Rig& rig) {
    std::ifstream in(rig.hub().getUserDataDirectory() + rig.hub().FILENAME_USER);
    if (!in) return -1;
    std::stringstream all;
    all << in.rdbuf();
    const gdx::JsonParseResult parsed = gdx::JsonReader::parse(all.str());
    // Takes the first entry of the file, which is the active profile only as long as that one is
    // written first.
    const gdx::JsonValue* first = parsed.value.get(std::size_t{0});
    // A profile stored without a coins entry is read as holding a new user's coins. A file without
    // any profile gives -1, like a missing file.
    return first ? first->getInt("coins", glimmerfolds::User().getCoins()) : -1;
}

// The saves and the coins on disk once the profile is active (activating it stores its window
// choice, which saves the profiles once).
struct Baseline {
    // Kept as a number so that tests can compare later sizes with it: the same size means nothing
    // was saved, one more means exactly one save.
    std::size_t saves;
    // May be -1 when there is no file yet. The later comparison still holds, because an unchanged
    // state gives -1 again.
    int disk;
};
// To be taken after activeUser and before the scene is played. Taken earlier, it would miss the
// save that activation causes.
Baseline baseline(gamescene::Rig& rig) { return {rig.counting->saved.size(), coinsOnDisk(rig)}; }

// Every test runs on the manual game clock, as a drive run does.
class Challenge : public ::testing::Test {
protected:
    void SetUp() override {
        // With the manual clock, time passes only as the tests advance it, so a slow machine
        // cannot change what happens in a frame.
        gdx::GameClock::setManual(true);
        // Seeded before any scene is opened, because the deal of the cards, the flyer's delay and
        // the throws all depend on the random numbers drawn from here on.
        gdx::MathUtils::setSeed(20);
        // The next scene is set on the class, not on one scene object, so it outlives a test.
        // Setting all three here also undoes the empty name that the last test leaves behind.
        SceneJackpotChallenge::setNextScene(ROUTER);
        SceneMemoryChallenge::setNextScene(ROUTER);
        SceneCoinsChallenge::setNextScene(ROUTER);
    }
    // Gives the clock back to real time for whatever tests run after these in the same process.
    void TearDown() override { gdx::GameClock::setManual(false); }
};

// ---- memory

// Turns both cards of every face not yet found, pausing as a player would.
void solveMemory(gamescene::Rig& rig, SceneMemoryChallenge& scene) {
    // A reference to the scene's own cards, so isFound changes while the loop runs. If cards 0 and
    // 5 share a face, they are turned at i = 0 and card 5 is skipped when i reaches it.
    const auto& cards = scene.getCards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]->isFound()) continue;
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            // Searching only behind i is enough: had the partner been in front, the pair would
            // have been turned when the loop was there.
            if (cards[j]->isFound() || cards[j]->getIndex() != cards[i]->getIndex()) continue;
            clickActor(rig, *cards[i]->getBack());
            // Longer than the 0.19 s of a turn, so the first card lies open before the second is
            // pressed.
            play(rig, 0.25f);
            clickActor(rig, *cards[j]->getBack());
            play(rig, 0.9f);  // the turn (0.19 s) and the pair's block (0.5 s)
            break;
        }
    }
}

TEST_F(Challenge, MemoryOpensBlockedDealsSevenPairsPaysEightAPairAndOkSavesTheCoins) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    glimmerfolds::User& ann = rig.activeUser("Ann");
    const int before = ann.getCoins();
    const Baseline start = baseline(rig);
    auto scene = rig.open<SceneMemoryChallenge>("SceneMemoryChallenge");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(rig.errors.empty()) << rig.errors.front();
    EXPECT_EQ(rig.music->played, std::vector<std::string>{"BonusBg"});

    // Fourteen cards: seven of the nine faces, each on two cards, two rows of seven.
    const auto& cards = scene->getCards();
    // Fatal on failure, because the cards are indexed below.
    ASSERT_EQ(cards.size(), 14u);
    std::map<int, int> faces;
    for (const auto& card : cards) ++faces[card->getIndex()];
    // Seven different faces with two cards each account for all fourteen, so no face can lie on
    // one card or on four.
    EXPECT_EQ(faces.size(), 7u);
    for (const auto& [face, n] : faces) EXPECT_EQ(n, 2) << "face " << face;
    EXPECT_EQ(text(rig, "lblCounter"), "x 0");

    // The opening: the overlay takes every press, the close button's too.
    play(rig, 4);
    clickActor(rig, *cards[0]->getBack());
    // Pressed about 4 s into the opening of 8.2 s. Without the overlay this click would leave the
    // scene, which the empty list of opened scenes rules out.
    rig.click("btnNext");
    play(rig, 0.3f);
    EXPECT_FALSE(cards[0]->isFaceUp());
    EXPECT_TRUE(rig.scenes->opened.empty());
    // 4 + 0.3 + 4.3 = 8.6 s in all, past the end of the opening.
    play(rig, 4.3f);
    EXPECT_FALSE(visible(rig, "windowBackgroundActor")) << "the opening ends after 8.2 s";

    solveMemory(rig, *scene);
    EXPECT_TRUE(scene->allPairsFound());
    // Seven pairs at eight coins each: 7 x 8 = 56.
    EXPECT_EQ(text(rig, "lblCounter"), "x 56");
    EXPECT_EQ(count(rig.sounds->log, "play:memoryMatchFound"), 7);
    EXPECT_TRUE(rig.sounds->has("play:BonusWin"));
    EXPECT_EQ(rig.music->played.back(), "(stop)");
    EXPECT_TRUE(visible(rig, "imgWinResult"));

    // The coins reach the profile with the window, five seconds after the last pair.
    EXPECT_EQ(ann.getCoins(), before);
    EXPECT_FALSE(visible(rig, "winYourCoins"));
    // The last pause in solveMemory already used up part of the wait, so these five seconds go
    // safely past the moment the window appears.
    play(rig, 5);
    EXPECT_TRUE(visible(rig, "winYourCoins"));
    EXPECT_EQ(ann.getCoins(), before + 56);
    EXPECT_EQ(text(rig, "lblOldCoins"), std::to_string(before));
    EXPECT_EQ(text(rig, "lblWonCoins"), "56");
    EXPECT_EQ(text(rig, "lblNewCoins"), std::to_string(before + 56));
    // The profile in memory and the file change at different moments: the window raises the first,
    // the OK button writes the second.
    EXPECT_EQ(coinsOnDisk(rig), start.disk) << "nothing written before OK";

    play(rig, 0.3f);
    rig.click("btnCloseYourCoins");
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{ROUTER});
    // Exactly one save for the whole game. Fatal on failure, since the last saved entry is read
    // next.
    ASSERT_EQ(rig.counting->saved.size(), start.saves + 1);
    EXPECT_EQ(rig.counting->saved.back()->getCoins(), before + 56) << "saved before the next scene opens";
    EXPECT_EQ(coinsOnDisk(rig), before + 56);
}

TEST_F(Challenge, MemoryRefusesAThirdCardWhileTwoAreFaceUpSoFastClicksAlwaysEndInAFinishedGame) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    rig.activeUser("Ann");
    auto scene = rig.open<SceneMemoryChallenge>("SceneMemoryChallenge");
    ASSERT_TRUE(scene);
    play(rig, 8.3f);
    const auto& cards = scene->getCards();
    // Four cards of which the first two differ, clicked a frame apart: quicker than a turn.
    std::vector<MemoryCard*> quick{cards[0].get()};
    // The face is compared only while one card is chosen, so just the second must differ from the
    // first. With faces 3, 3, 1, 4, 4 the second card is passed over and the four become cards 0,
    // 2, 3 and 4.
    for (const auto& card : cards)
        if (quick.size() < 4 && card.get() != quick[0] && (quick.size() > 1 || card->getIndex() != quick[0]->getIndex()))
            quick.push_back(card.get());
    ASSERT_EQ(quick.size(), 4u);
    for (MemoryCard* card : quick) {
        clickActor(rig, *card->getBack());
        // A single frame, about 0.017 s, so all four clicks fall within the 0.19 s that the first
        // card needs to turn.
        play(rig, STEP);
    }
    // A card counts as face up from its press on, although its turn is still running at this
    // point.
    EXPECT_TRUE(quick[0]->isFaceUp());
    EXPECT_TRUE(quick[1]->isFaceUp());
    EXPECT_FALSE(quick[2]->isFaceUp()) << "a third card waits until the two are judged";
    EXPECT_FALSE(quick[3]->isFaceUp());

    // While the miss shows, the table takes no presses; then both turn back.
    play(rig, 0.5f);
    clickActor(rig, *quick[2]->getBack());
    play(rig, STEP);
    EXPECT_FALSE(quick[2]->isFaceUp());
    // About 1.4 s after the first press, enough for the miss to be shown and for both cards to
    // have turned back.
    play(rig, 0.8f);
    for (const auto& card : cards) EXPECT_FALSE(card->isFaceUp());

    // A storm of clicks on every card, then a plain solve: the game always finishes.
    for (int round = 0; round < 3; ++round)
        for (const auto& card : cards) {
            // Three rounds over fourteen cards are 42 clicks in 0.7 s, many of them on cards that
            // are already open or while the table is blocked.
            clickActor(rig, *card->getBack());
            play(rig, STEP);
        }
    // Lets a pair opened by the last clicks be judged and, on a miss, turned back, so that the
    // solve starts from a quiet table.
    play(rig, 1.2f);
    // Each attempt goes on with the cards not yet found. The limit of three makes a stuck game
    // fail below instead of looping for ever.
    for (int attempt = 0; attempt < 3 && !scene->isGameOver(); ++attempt) {
        for (const auto& card : cards) EXPECT_TRUE(card->isFound() || !card->isFaceUp()) << "no card left face up";
        solveMemory(rig, *scene);
    }
    EXPECT_TRUE(scene->isGameOver());
    // The same 56 as in a game without a miss: wrong pairs cost no coins.
    EXPECT_EQ(scene->getCollectedCoins(), 56);
    play(rig, 5.1f);
    EXPECT_TRUE(visible(rig, "winYourCoins"));
}

TEST_F(Challenge, MemoryLeftByTheCloseButtonBeforeItsWindowForfeitsTheCoinsAndWritesNothing) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    glimmerfolds::User& ann = rig.activeUser("Ann");
    const int before = ann.getCoins();
    const Baseline start = baseline(rig);
    auto scene = rig.open<SceneMemoryChallenge>("SceneMemoryChallenge");
    ASSERT_TRUE(scene);
    play(rig, 8.3f);
    solveMemory(rig, *scene);
    ASSERT_TRUE(scene->isGameOver());
    // Still within the five seconds between the last pair and the window, so the coins are won but
    // not yet credited.
    play(rig, 2);
    rig.click("btnNext");
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{ROUTER});
    // Plays on past the moment the window would have come, to show that leaving has also called
    // off the step that pays the coins.
    play(rig, 4);
    EXPECT_EQ(ann.getCoins(), before) << "left before the fill step";
    EXPECT_EQ(rig.counting->saved.size(), start.saves);
    EXPECT_EQ(coinsOnDisk(rig), start.disk);
}

TEST_F(Challenge, AChallengeEnteredAgainStartsAFreshGameWithOneOverlay) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    rig.activeUser("Ann");
    auto memory = rig.open<SceneMemoryChallenge>("SceneMemoryChallenge");
    ASSERT_TRUE(memory);
    // The faces are copied as plain numbers, because reset deals the cards again and the first
    // order has to survive that.
    std::vector<int> firstDeal;
    for (const auto& card : memory->getCards()) firstDeal.push_back(card->getIndex());
    play(rig, 8.3f);
    solveMemory(rig, *memory);
    memory->reset();
    std::vector<int> secondDeal;
    for (const auto& card : memory->getCards()) secondDeal.push_back(card->getIndex());
    // Two random deals could be equal by chance. The fixed seed makes the outcome the same on
    // every run.
    EXPECT_NE(secondDeal, firstDeal);
    EXPECT_FALSE(memory->isGameOver());
    EXPECT_EQ(text(rig, "lblCounter"), "x 0");
    int overlays = 0;
    // Counts the root's direct children by name. An overlay left over from the first game would
    // make it two and would go on taking presses.
    for (const auto& child : memory->getDefaultRoot()->getChildren())
        overlays += child->getName() == ChallengeFrame::OVERLAY_NAME ? 1 : 0;
    EXPECT_EQ(overlays, 1);
    EXPECT_TRUE(visible(rig, "windowBackgroundActor")) << "a new opening";
}

// ---- jackpot

// Waits until every running reel shows the index wanted for it, clicking each reel's frame then.
void stopReelsAt(gamescene::Rig& rig, SceneJackpotChallenge& scene, const std::array<int, 3>& at) {
    // The reels are stopped one after the other and share one current index. For {5, 5, 5} the
    // wait ends at once for the second and third reel, so all three are clicked at the same index.
    for (int k = 0; k < 3; ++k) {
        // Waits at most 200 steps, about 3.3 s, and then clicks anyway. An index that never came
        // up shows in the caller's check of stopIndex.
        for (int guard = 0; guard < 200 && scene.getCurrentSlot() != at[k]; ++guard) rig.act(STEP);
        // Reels are counted from 0, the frames' names from 1.
        clickActor(rig, *rig.actor("imgSlotSelect" + std::to_string(k + 1)));
    }
}

TEST_F(Challenge, JackpotReelsStopWhereClickedAndPayTheirTableAtOnceTheReelSoundStoppedOnce) {
    struct Case {
        std::array<int, 3> at;  // 5 STAR, 6 to 10 the fruits in their fixed order, 11 RAINBOW
        // Three equal reels count as 3 matches and two as 2, wherever they stand: in {11, 7, 11}
        // the outer two match. With all different it is 0, not 1.
        int matches, won;
        bool bonusWin;
    };
    // Every case gets its own rig, so the sound log and the opened scenes start empty and the reel
    // sound is loop #1 each time.
    for (const Case& c : {Case{{5, 5, 5}, 3, 130, true}, Case{{11, 7, 11}, 2, 110, true}, Case{{6, 5, 11}, 0, 10, false}}) {
        gamescene::Rig rig;
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        glimmerfolds::User& ann = rig.activeUser("Ann");
        const int before = ann.getCoins();
        auto scene = rig.open<SceneJackpotChallenge>("SceneJackpotChallenge");
        ASSERT_TRUE(scene);
        EXPECT_TRUE(rig.errors.empty()) << rig.errors.front();

        rig.act(4);
        rig.click("imgSlotSelect1");
        // -1 stands for a reel that has not been stopped.
        EXPECT_EQ(scene->stopIndex(0), -1) << "the overlay takes presses during the opening";
        rig.act(4.3f);
        ASSERT_TRUE(rig.sounds->has("loop:jackpotRoll#1")) << "the reel sound starts with the game";

        stopReelsAt(rig, *scene, c.at);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(scene->stopIndex(k), c.at[k]);
        ASSERT_TRUE(scene->isEvaluated());
        const JackpotPayout& p = scene->getPayout();
        EXPECT_EQ(p.matches, c.matches);
        EXPECT_EQ(p.won(), c.won);
        // Works the payout out again from the values the reels show, so a stop index that leads to
        // a different picture than the one paid for would be noticed.
        EXPECT_EQ(p.won(), JackpotPayout::of(scene->shownValue(0), scene->shownValue(1), scene->shownValue(2)).won());
        // Unlike the memory game, which credits the coins when its window opens, the jackpot pays
        // into the profile as soon as the third reel stands.
        EXPECT_EQ(ann.getCoins(), before + c.won) << "in the profile from the third stop";
        EXPECT_EQ(count(rig.sounds->log, "stop:jackpotRoll#1"), 1);
        EXPECT_EQ(rig.sounds->has("play:BonusWin"), c.bonusWin);
        EXPECT_EQ(rig.sounds->has("play:jackpotLoss"), !c.bonusWin);
        EXPECT_EQ(rig.music->played.back() == "(stop)", c.bonusWin) << "after a loss the music plays on";
        // With the result fixed, the close button is switched off, so the player goes on through
        // the coins window.
        EXPECT_FALSE(rig.actor("btnNext")->isTouchable());

        // The reels stand still, a stopped frame takes no more presses.
        const int shown = scene->getCurrentSlot();
        rig.click("imgSlotSelect1");
        rig.act(1);
        // Compared after another second of play: the shared index must not move once no reel is
        // running.
        EXPECT_EQ(scene->getCurrentSlot(), shown);
        EXPECT_EQ(scene->stopIndex(0), c.at[0]);
        rig.act(1);
        // The pictures are checked two seconds after the third stop. A game without matches still
        // pays, but shows the loss and its compensation of ten coins.
        if (c.matches == 0) {
            EXPECT_TRUE(visible(rig, "imgLostResult"));
            EXPECT_TRUE(visible(rig, "imgBonusCompensation"));
            EXPECT_EQ(text(rig, "lblBonusCompensation"), "+10");
        } else {
            EXPECT_TRUE(visible(rig, "imgWinResult"));
            // The two bonus pictures exclude each other, because each belongs to one amount of the
            // coin bonus.
            EXPECT_EQ(visible(rig, "imgBonus1"), p.gotCoinsBonus == 40);
            EXPECT_EQ(visible(rig, "imgBonus2"), p.gotCoinsBonus == 70);
        }

        // 1 + 1 + 3.1 = 5.1 s after the third stop the coins window is up.
        rig.act(3.1f);
        EXPECT_TRUE(visible(rig, "winYourCoins"));
        EXPECT_EQ(text(rig, "lblWonCoins"), std::to_string(c.won));
        EXPECT_EQ(text(rig, "lblNewCoins"), std::to_string(before + c.won));
        rig.act(0.3f);
        rig.click("btnCloseYourCoins");
        EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{ROUTER});
        EXPECT_EQ(coinsOnDisk(rig), before + c.won);
        EXPECT_EQ(count(rig.sounds->log, "stop:jackpotRoll#1"), 1) << "the stopped loop's id is never used again";
    }
}

TEST_F(Challenge, JackpotLeftByTheCloseButtonOrHiddenStopsItsReelSoundAndLeavesWithoutCoins) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    glimmerfolds::User& ann = rig.activeUser("Ann");
    const int before = ann.getCoins();
    const Baseline start = baseline(rig);
    auto scene = rig.open<SceneJackpotChallenge>("SceneJackpotChallenge");
    ASSERT_TRUE(scene);
    rig.act(8.3f);
    clickActor(rig, *rig.actor("imgSlotSelect2"));
    // One stopped reel does not end the sound; it runs on for the other two.
    ASSERT_TRUE(scene->getReelSound().isRunning());

    // Something shown over the scene (the quit question) silences it; back, it plays again.
    scene->hide();
    EXPECT_TRUE(rig.sounds->has("stop:jackpotRoll#1"));
    scene->show();
    // Showing the scene again starts a new loop with a new id instead of reviving the stopped #1,
    // so the scene has to remember #2 from now on.
    EXPECT_TRUE(rig.sounds->has("loop:jackpotRoll#2"));

    rig.click("btnNext");
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{ROUTER});
    EXPECT_EQ(count(rig.sounds->log, "stop:jackpotRoll#2"), 1);
    EXPECT_EQ(count(rig.sounds->log, "stop:jackpotRoll#1"), 1);
    // After leaving, the scene is still hidden and disposed of. Neither may stop the loop a second
    // time, hence the count of one afterwards.
    scene->hide();
    scene->dispose();
    EXPECT_EQ(count(rig.sounds->log, "stop:jackpotRoll#2"), 1) << "every way out, and never a stale id";
    EXPECT_EQ(ann.getCoins(), before);
    EXPECT_EQ(rig.counting->saved.size(), start.saves);
    EXPECT_EQ(coinsOnDisk(rig), start.disk);
}

// ---- coins

// The mouse pointer far outside the window.
void pointerAway() { gdx::Gdx::input().onMouseMoved(-10000, -10000); }

// Puts the mouse pointer on a point of the stage, through the stage's viewport.
void pointAt(gamescene::Rig& rig, float x, float y) {
    // The reverse of what the scene does when it reads the pointer, so bars beside the picture are
    // accounted for here as well.
    const gdx::Vector2 screen = rig.stage().stageToScreenCoordinates(gdx::Vector2(x, y));
    // Mouse positions are whole pixels. Rounding instead of cutting off keeps the error within
    // half a pixel.
    gdx::Gdx::input().onMouseMoved(static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)));
}

TEST_F(Challenge, CoinsThrowFromNineToThirtyNineSecondsTheFlyerOnceAndTheCatchesReachTheProfileInTheWindow) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    glimmerfolds::User& ann = rig.activeUser("Ann");
    const int before = ann.getCoins();
    // The input is shared by all scenes in the process, so the pointer is moved off before
    // opening; one left on the stage could catch coins unasked.
    pointerAway();
    auto scene = rig.open<SceneCoinsChallenge>("SceneCoinsChallenge");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(rig.errors.empty()) << rig.errors.front();
    EXPECT_EQ(text(rig, "lblTime"), "30");
    EXPECT_EQ(text(rig, "lblCounter"), "x 000");
    // Drawn at random when the scene opens, from 15 s up to but not including 25 s.
    const float ovni = scene->getOvniDelay();
    EXPECT_GE(ovni, 15);
    EXPECT_LT(ovni, 25);

    play(rig, 8.9f);
    EXPECT_FALSE(scene->getCoinFactory()->isActive());
    EXPECT_EQ(text(rig, "lblTime"), "30");
    play(rig, 0.2f);
    EXPECT_TRUE(scene->getCoinFactory()->isActive()) << "the throwing starts at 9 s";

    // The flyer: hidden until its time, then caught by the pointer for ten coins.
    play(rig, ovni - 9.1f - 0.1f);
    // The time is now 8.9 + 0.2 + (delay - 9.2), which is 0.1 s before the flyer's moment: 19.9 s
    // for a delay of 20 s.
    EXPECT_FALSE(visible(rig, "imgOvni"));
    play(rig, 0.9f);
    ASSERT_TRUE(visible(rig, "imgOvni"));
    gdx::Actor* flyer = rig.actor("imgOvni");
    // Read just before the pointer moves. A thrown coin may be caught in the same frame as the
    // flyer, so the check below asks for at least ten more, not exactly ten.
    const int caughtBefore = scene->getCollectedCoins();
    pointAt(rig, flyer->getX() + flyer->getWidth() / 2, flyer->getY() + flyer->getHeight() / 2);
    play(rig, STEP);
    EXPECT_GE(scene->getCollectedCoins(), caughtBefore + SceneCoinsChallenge::OVNI_COINS);
    EXPECT_FALSE(visible(rig, "imgOvni"));
    EXPECT_TRUE(rig.sounds->has("play:coinsGotBonus"));
    pointerAway();

    // A second tick a second: the last shows 0 and ends the throwing, 30 s and 30 frames (one a
    // tick, the sequence's steps) after the start at 9 s.
    float elapsed = ovni + 0.8f + STEP;
    std::string shown = text(rig, "lblTime");
    bool countedDown = true;
    // The limit of 45 s makes a countdown that never ends fail the checks below instead of hanging
    // the test.
    while (!scene->isTimeUp() && elapsed < 45) {
        play(rig, STEP);
        elapsed += STEP;
        const std::string now = text(rig, "lblTime");
        // Only a change of the label is judged, and it must go down by one: 30 to 29 passes, 30 to
        // 28 does not. The result is gathered in one flag, so a fault is reported once and not in
        // every frame.
        if (now != shown) countedDown = countedDown && std::stoi(now) == std::stoi(shown) - 1;
        shown = now;
    }
    EXPECT_TRUE(countedDown) << "one second at a time";
    EXPECT_EQ(text(rig, "lblTime"), "0");
    // 9 + 30 + 0.5 = 39.5 s. The tolerance takes up the whole frames by which each earlier play
    // call may overrun.
    EXPECT_NEAR(elapsed, 39.5f, 0.6f);
    EXPECT_TRUE(scene->isTimeUp());
    EXPECT_FALSE(scene->getCoinFactory()->isActive());
    EXPECT_FALSE(rig.actor("btnNext")->isTouchable());
    EXPECT_EQ(ann.getCoins(), before);

    play(rig, 3.1f);
    ASSERT_TRUE(visible(rig, "winYourCoins"));
    const int won = scene->getCollectedCoins();
    // The flyer alone gives ten. Ordinary coins may have come on top, so the exact sum is taken
    // from the scene.
    EXPECT_GE(won, 10);
    EXPECT_EQ(text(rig, "lblWonCoins"), std::to_string(won));
    EXPECT_EQ(ann.getCoins(), before + won);
    EXPECT_TRUE(rig.sounds->has("play:BonusWin"));
    rig.click("btnCloseYourCoins");
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{ROUTER});
    EXPECT_EQ(coinsOnDisk(rig), before + won);
}

TEST_F(Challenge, CoinsReadThePointerThroughTheViewportLetterboxIncludedAndCatchWithoutAClick) {
    gamescene::Rig rig(600, 300);  // 1920 x 1200 fits as 480 x 300 with bars of 60 on each side
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    rig.activeUser("Ann");
    auto scene = rig.open<SceneCoinsChallenge>("SceneCoinsChallenge");
    ASSERT_TRUE(scene);
    // 48 pixels into the picture, right of the left bar: 192 units (the camera alone, ignoring
    // the bar, would say 346).
    gdx::Gdx::input().onMouseMoved(60 + 48, 75);
    // One pixel is four units here: 48 / 0.25 = 192 across. The mouse counts y from the top, so 75
    // pixels are 300 units down from 1200, which gives 900. The tolerance of 4 is one pixel.
    const gdx::Vector2 probe = scene->pointerInStage();
    EXPECT_NEAR(probe.x, 192, 4);
    EXPECT_NEAR(probe.y, 900, 4);

    play(rig, 9.1f);
    ASSERT_FALSE(scene->getCoinFactory()->getCoins().empty());
    Coin& coin = *scene->getCoinFactory()->getCoins().front();
    // The pointer is placed once in the coin's path and then stays still, so the catch comes from
    // the coin moving onto it and needs no click.
    pointAt(rig, coin.getX() + 28, 500);
    for (int frame = 0; frame < 120 && scene->getCollectedCoins() == 0; ++frame) play(rig, STEP);
    EXPECT_GE(scene->getCollectedCoins(), 1);
    EXPECT_TRUE(rig.sounds->has("play:coinsGot"));
    // The label has three digits. Two zeros in front fit only a total below ten, which holds
    // because the loop stops at the first catch.
    EXPECT_EQ(text(rig, "lblCounter"), "x 00" + std::to_string(scene->getCollectedCoins()));
}

TEST_F(Challenge, CoinsCloseButtonWorksFromTheStartAndForfeitsAndTheSameSeedPlaysTheSameGame) {
    float firstOvni = 0;
    std::vector<float> firstThrows;
    for (int run = 0; run < 2; ++run) {
        // Seeded again for each run, since the first run has used up random numbers and the second
        // must start from the same state.
        gdx::MathUtils::setSeed(20);
        gamescene::Rig rig;
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        glimmerfolds::User& ann = rig.activeUser("Ann");
        const int before = ann.getCoins();
        const Baseline start = baseline(rig);
        pointerAway();
        auto scene = rig.open<SceneCoinsChallenge>("SceneCoinsChallenge");
        ASSERT_TRUE(scene);
        std::vector<float> throws;
        play(rig, 9.1f);
        for (int frame = 0; frame < 240; ++frame) {
            play(rig, STEP);
            // Each coin in the air is noted in every frame, so the lists agree only if the coins
            // appear and vanish in the same frames as well as at the same places.
            for (const auto& coin : scene->getCoinFactory()->getCoins()) throws.push_back(coin->getX());
        }
        if (run == 0) {
            firstOvni = scene->getOvniDelay();
            firstThrows = throws;
            rig.click("btnNext");
            EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{ROUTER});
            EXPECT_EQ(ann.getCoins(), before);
            EXPECT_EQ(rig.counting->saved.size(), start.saves);
            EXPECT_EQ(coinsOnDisk(rig), start.disk);
        } else {
            // Exact comparison of floats is right here: both runs do the same arithmetic in the
            // same order.
            EXPECT_EQ(scene->getOvniDelay(), firstOvni);
            EXPECT_EQ(throws, firstThrows) << "fixed steps on the game clock throw the same coins";
        }
    }
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    rig.activeUser("Ann");
    auto scene = rig.open<SceneCoinsChallenge>("SceneCoinsChallenge");
    ASSERT_TRUE(scene);
    // The first run left at about 13 s, with the throwing under way. This press comes at 1 s, well
    // inside the opening.
    play(rig, 1);
    rig.click("btnNext");
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{ROUTER}) << "no overlay in the coins game's opening";
}

TEST_F(Challenge, ChallengesWithoutAProfileOrOpenedWithoutANextSceneLeaveForTheMainMenu) {
    {
        // No user is made active in this rig, which is the case under test. The block ends the rig
        // before the next one is built.
        gamescene::Rig rig;
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        auto scene = rig.open<SceneJackpotChallenge>("SceneJackpotChallenge");
        ASSERT_TRUE(scene);
        EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
        // Longer than the 8.2 s opening, so a game started by mistake would have begun its reel
        // sound by now.
        rig.act(10);
        EXPECT_TRUE(rig.sounds->log.empty()) << "no game was started";
    }
    {
        gamescene::Rig rig;
        ASSERT_TRUE(rig.window.ok()) << rig.window.error();
        rig.activeUser("Ann");
        // Overrides the name given in SetUp after that has run. The scene still opens, and the
        // missing name matters when it is left.
        SceneCoinsChallenge::setNextScene("");
        auto scene = rig.open<SceneCoinsChallenge>("SceneCoinsChallenge");
        ASSERT_TRUE(scene);
        rig.click("btnNext");
        EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
        EXPECT_TRUE(rig.logged("opened without a next scene"));
    }
}

}  // namespace
