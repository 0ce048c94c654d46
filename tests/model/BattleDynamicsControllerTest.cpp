/*
 * Drives the battle controller through whole plays on small boards and checks the order of hit,
 * potion step, rival attack and victory. BattleRig joins a board, a rival and the dynamics under
 * test, and its callbacks write what happens into records that the tests read. Clicking cells
 * lands a play; arriveAll then reports that the captured scales reached the rival, which releases
 * the locks holding back the rival's turn and the potion step. The lock table is shared by the
 * whole process, so the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BotPlayer.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/battles/Attack.hpp"
#include "glimmerfolds/boards/battles/BoardBattle.hpp"
#include "glimmerfolds/boards/battles/RivalSimple.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsBattle.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsBattleColosseum.hpp"
#include "glimmerfolds/boards/lock/LockTable.hpp"
#include "glimmerfolds/boards/triggers/Trigger.hpp"

using namespace dynfakes;
using glimmerfolds::boards::battles::Attack;
using glimmerfolds::boards::battles::AttackInfo;
using glimmerfolds::boards::battles::BoardBattle;
using glimmerfolds::boards::battles::RivalAttack;
using glimmerfolds::boards::battles::RivalSimple;
using glimmerfolds::boards::dynamics::BoardDynamicsBattle;
using glimmerfolds::boards::dynamics::BoardDynamicsBattleColosseum;
using glimmerfolds::boards::lock::LockTable;
using Lock = LockTable::Lock;

namespace {

// Columns are counted once the blanks are dropped, so in "- G -" the green is at column 1. Shape
// and scales come from the same text. Each potion coordinate must name an existing cell, since the
// result of getHexagon is used unchecked.
std::shared_ptr<BoardBattle> battleBoard(const std::vector<std::string>& text, std::shared_ptr<PlayChain> chain,
                                         const std::vector<std::pair<int, int>>& potions = {}) {
    auto board = std::make_shared<BoardBattle>(fixtures::shapeOf(text), std::make_shared<Target>(),
                                               std::make_shared<Combination>(3), std::make_shared<ScaleSet>(),
                                               std::move(chain));
    auto rows = fixtures::rowsOf(text);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++c)
            if (ScaleKind k = fixtures::kindOf(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
                k != ScaleKind::NONE)
                board->placeScale(r, c, k);
    for (auto [r, c] : potions)
        board->getHexagon(r, c)->setTrigger(
            std::make_shared<triggers::Trigger>(triggers::TriggerProgram::POTION_RIVAL()));
    return board;
}

std::shared_ptr<PlayChain> redGreenBlue() {
    return fixtures::fixedChain({ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE});
}

// The plays of every fixture: a red at (6,0), a green at (5,1), a blue at (4,2).
const std::vector<std::pair<int, int>> kPlay = {{6, 0}, {5, 1}, {4, 2}};

// Three reds above (6,0): the red completes a chain of four.
const std::vector<std::string> kRedFour = {
    "R - .", "- . -", "R - .", "- . -", "R - .", "- . -", ". - .",
};
// Two greens above (5,1), the upper one a rival potion: the green completes a potion chain of three.
const std::vector<std::string> kPotionOnly = {
    ". - .", "- G -", ". - .", "- G -", ". - .", "- . -", ". - .",
};
// The reds are in column 0 and the greens in column 1, so one play completes both chains: reds at
// rows 0, 2, 4 and 6, greens at rows 1, 3 and 5. The upper green is a potion only if the test
// passes {1, 1} to battleBoard.
const std::vector<std::string> kPotionAndFour = {
    "R - .", "- G -", "R - .", "- G -", "R - .", "- . -", ". - .",
};
const std::vector<std::string> kNothing = {
    ". - .", "- . -", ". - .", "- . -", ". - .", "- . -", ". - .",
};

// A battle board, its rival and the parts of the battle scene the controller relies on.
struct BattleRig {
    std::shared_ptr<BoardBattle> battle;
    Rig rig;
    std::shared_ptr<RivalSimple> rival;
    std::unique_ptr<BoardDynamicsBattle> dynamics;
    std::vector<int> attackPlays;  // closed plays when each attack started
    std::vector<int> damages;
    int rivalHits = 0, potionsUsed = 0;

    // Builds the rig on the heap because the callbacks below capture its raw address; moving the
    // object would leave them pointing elsewhere. D picks the controller variant. The default
    // attack NONE still starts a turn, so timing tests can fill attackPlays with no real attack
    // behind it.
    template <typename D = BoardDynamicsBattle>
    static std::unique_ptr<BattleRig> make(std::shared_ptr<BoardBattle> board, int energy, int limiter,
                                           Attack& attack = Attack::NONE(), int count = 1) {
        auto r = std::unique_ptr<BattleRig>(new BattleRig(std::move(board)));
        r->rival = std::make_shared<RivalSimple>(energy, limiter, RivalSimple::Attacks{RivalAttack::create(attack, count, 100)});
        r->rival->setBoard(r->battle);
        r->battle->setRival(r->rival);
        r->rival->callbackStartAttack = tarvox::extra::VoidCallback::of([p = r.get()] {
            p->attackPlays.push_back(p->battle->getStats().playCount);
            p->rig.events.push_back("attack");
        });
        r->rival->callbackHitReceived = tarvox::extra::TypedCallback<int>::of([p = r.get()](const int& damage) {
            p->damages.push_back(damage);
        });
        r->dynamics = r->rig.make<D>(r->rival);
        r->dynamics->setRivalHitCallback(tarvox::extra::VoidCallback::of([p = r.get()] {
            ++p->rivalHits;
            p->rig.events.push_back("rivalHit");
        }));
        // The scene's potion step: 60 energy for every captured potion.
        r->dynamics->setRivalPotionUsedCallback(tarvox::extra::VoidCallback::of([p = r.get()] {
            ++p->potionsUsed;
            p->rig.events.push_back("potionUsed");
            // Healing is skipped once the rival is defeated, or a potion in the final play could
            // bring it back.
            if (!p->rival->isDefeated())
                p->rival->restoreEnergy(60 * static_cast<int>(p->dynamics->hexagonsWithPotion.size()));
        }));
        // The last captured scale has reached the rival.
        r->rig.captured->setFlyAllDoneCallback(tarvox::extra::VoidCallback::of([p = r.get()] {
            p->rig.boardView->enableTouch();
            // Releasing a lock runs the work waiting on it at once, which is how arriveAll leads
            // straight to the rival's turn or the potion step. A hit takes both locks once, even
            // when the play has no potion, so both have to be released here.
            LockTable::release(Lock::RIVAL_HIT_VIEW_TERMINATED);
            LockTable::release(Lock::RIVAL_POTION_VIEW_ALLOWED);
        }));
        return r;
    }

    void playRedGreenBlue() {
        for (auto [row, col] : kPlay) ASSERT_TRUE(rig.click(row, col)) << row << "," << col;
    }

private:
    explicit BattleRig(std::shared_ptr<BoardBattle> board) : battle(board), rig(board) {}
};

class BattleDynamicsController : public ::testing::Test {
protected:
    void SetUp() override { LockTable::clear(); }
    void TearDown() override {
        LockTable::clear();
        // The simulated battle installs a callback that refers to its own local variables. DESTROY
        // outlives the test, so the callback has to go before another test could run into it.
        Attack::DESTROY().callbackViewAction = tarvox::extra::TypedCallback<AttackInfo>::NONE();
    }
};

}  // namespace

// The four reds cost the rival 50, from 200 to 150, as soon as the third scale lands. The rival's
// turn then waits until arriveAll releases the locks.
TEST_F(BattleDynamicsController, AChainOfFourHitsAtTheLandingAndTheAttackWaitsForTheHitDisplay) {
    auto b = BattleRig::make(battleBoard(kRedFour, redGreenBlue()), 200, 4);
    EXPECT_EQ(b->rig.boardView->clicked, b->dynamics->getHexagonClickedCallback());
    b->playRedGreenBlue();

    EXPECT_EQ(b->rival->getEnergy(), 150);
    EXPECT_EQ(b->damages, std::vector<int>{50});
    EXPECT_EQ(b->rivalHits, 1);
    EXPECT_TRUE(b->dynamics->rivalReceivedHit);
    EXPECT_FALSE(b->rig.boardView->touch) << "touch stays off while the hit is shown";
    EXPECT_EQ(LockTable::count(Lock::RIVAL_HIT_VIEW_TERMINATED), 1);
    EXPECT_EQ(LockTable::count(Lock::RIVAL_POTION_VIEW_ALLOWED), 1);
    EXPECT_TRUE(b->attackPlays.empty());
    EXPECT_EQ(b->rig.soundCount("boardFormedChain"), 1);
    ASSERT_EQ(b->rig.captured->calls.size(), 1u);
    EXPECT_EQ(b->rig.captured->calls[0].size(), 4u);
    EXPECT_LT(indexOf(b->rig.events, "capturedFront"), indexOf(b->rig.events, "captured 4"));
    ASSERT_EQ(b->rig.rewards->shown.size(), 1u);
    EXPECT_EQ(b->rig.rewards->shown[0].cells, 4u);

    ASSERT_TRUE(b->rig.captured->arriveAll());
    EXPECT_EQ(b->attackPlays, std::vector<int>{1}) << "the first play of a battle ends with an attack";
    EXPECT_TRUE(b->rig.boardView->touch);
    EXPECT_EQ(LockTable::count(Lock::RIVAL_HIT_VIEW_TERMINATED), 0);
    EXPECT_EQ(LockTable::queued(Lock::RIVAL_HIT_VIEW_TERMINATED), 0u);
    // An attack puts the limiter back to its maximum of 4. It starts a battle at 1, which is why
    // the first play already ends with an attack.
    EXPECT_EQ(b->rival->getAttackLimiter(), 4);
}

// With no captured scales to show, neither lock stays held and the attack runs inside the last
// click. That is why arriveAll is not called here.
TEST_F(BattleDynamicsController, APlayWithoutAChainGivesTheRivalItsTurnAtOnce) {
    auto b = BattleRig::make(battleBoard(kNothing, redGreenBlue()), 200, 4);
    b->playRedGreenBlue();
    EXPECT_EQ(b->rival->getEnergy(), 200);
    EXPECT_EQ(b->rivalHits, 0);
    EXPECT_FALSE(b->dynamics->rivalReceivedHit);
    EXPECT_EQ(b->rig.soundCount("boardFormedChain"), 0);
    EXPECT_EQ(b->attackPlays, std::vector<int>{1}) << "the attack ran before the landing returned";
    EXPECT_TRUE(b->rig.boardView->touch);
    EXPECT_EQ(LockTable::count(Lock::RIVAL_HIT_VIEW_TERMINATED), 0);
    EXPECT_EQ(LockTable::count(Lock::RIVAL_POTION_VIEW_ALLOWED), 0);
    EXPECT_TRUE(b->rig.rewards->shown.empty());
}

TEST_F(BattleDynamicsController, APotionChainAloneHealsAtOnceAndTheRivalSkipsItsTurn) {
    auto b = BattleRig::make(battleBoard(kPotionOnly, redGreenBlue(), {{1, 1}}), 200, 4);
    // Healing stops at the maximum, so an unhurt rival at 200 would show no change; from 130 it
    // reaches 190.
    b->rival->receiveHit(5);  // 70 damage
    ASSERT_EQ(b->rival->getEnergy(), 130);
    b->playRedGreenBlue();

    EXPECT_TRUE(b->dynamics->hadEnergyRestored());
    EXPECT_FALSE(b->dynamics->rivalReceivedHit);
    EXPECT_EQ(b->dynamics->hexagonsWithPotion, std::vector<Hexagon*>{b->battle->getHexagon(1, 1)});
    EXPECT_EQ(b->potionsUsed, 1) << "nothing to show first: the potion step runs at once";
    EXPECT_EQ(b->rival->getEnergy(), 190);
    EXPECT_EQ(b->rivalHits, 0);
    EXPECT_EQ(b->rig.soundCount("boardFormedChain"), 0);
    EXPECT_TRUE(b->rig.rewards->shown.empty());
    ASSERT_EQ(b->rig.captured->calls.size(), 1u);
    EXPECT_TRUE(b->rig.captured->calls[0].empty()) << "nothing flies to the rival";
    EXPECT_TRUE(b->attackPlays.empty());
    EXPECT_EQ(b->rival->getAttackLimiter(), 1) << "a potion turn does not count down";
    EXPECT_TRUE(b->rig.boardView->touch);
}

TEST_F(BattleDynamicsController, APotionChainBesideAHittingChain) {
    auto b = BattleRig::make(battleBoard(kPotionAndFour, redGreenBlue(), {{1, 1}}), 200, 4);
    b->playRedGreenBlue();

    EXPECT_EQ(b->damages, std::vector<int>{50}) << "only the four reds hit";
    EXPECT_EQ(b->rival->getEnergy(), 150);
    EXPECT_EQ(b->rivalHits, 1);
    ASSERT_EQ(b->rig.captured->calls.size(), 1u);
    // The controller splits the chains it is given: the reds that hit go to the highlight list and
    // the captured view, while the greens go to getPotionChains.
    EXPECT_EQ(b->rig.captured->calls[0], b->dynamics->getHighlightHexagons());
    ASSERT_EQ(b->rig.captured->calls[0].size(), 4u);
    for (Hexagon* h : b->rig.captured->calls[0]) EXPECT_EQ(h->getCol(), 0);
    ASSERT_EQ(b->rig.rewards->shown.size(), 1u);
    EXPECT_EQ(b->rig.rewards->shown[0].chains, 1u);
    EXPECT_EQ(b->rig.rewards->shown[0].cells, 4u) << "the reward counts the hitting chain only";
    EXPECT_EQ(b->dynamics->getPotionChains().size(), 1u);
    EXPECT_EQ(b->rig.board->getFindChainResults().getAllChains().size(), 2u) << "the board's own result is kept";
    EXPECT_EQ(b->potionsUsed, 0) << "the potion waits until the hit has been shown";
    EXPECT_FALSE(b->rig.boardView->touch);

    ASSERT_TRUE(b->rig.captured->arriveAll());
    EXPECT_EQ(b->potionsUsed, 1);
    // One potion adds 60 to 150, and the 210 is cut to the maximum of 200.
    EXPECT_EQ(b->rival->getEnergy(), 200);
    EXPECT_TRUE(b->attackPlays.empty()) << "the rival does not act in a potion turn";
    EXPECT_EQ(b->rival->getAttackLimiter(), 1);
}

TEST_F(BattleDynamicsController, DefeatReportsVictoryWithTheVariantsCompletionResult) {
    struct Case {
        const char* name;
        bool colosseum;
    };
    for (const Case& c : {Case{"story battle", false}, Case{"colosseum", true}}) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test and not once per case, so the second case needs its own empty
        // lock table.
        LockTable::clear();
        // An energy of 50 equals the hit from four reds, so the first play defeats the rival.
        auto b = c.colosseum ? BattleRig::make<BoardDynamicsBattleColosseum>(battleBoard(kRedFour, redGreenBlue()), 50, 4)
                             : BattleRig::make(battleBoard(kRedFour, redGreenBlue()), 50, 4);
        b->playRedGreenBlue();
        EXPECT_TRUE(b->rival->isDefeated());
        b->rig.captured->arriveAll();
        EXPECT_TRUE(b->attackPlays.empty()) << "a defeated rival does not attack";
        b->rig.settle();
        EXPECT_EQ(b->rig.victories, 1);
        EXPECT_EQ(b->rig.completion->campaign, c.colosseum ? 0 : 1);
        EXPECT_EQ(b->rig.completion->colosseum, c.colosseum ? 1 : 0);
    }
}

// The pieces are put together by hand because BattleRig::make would install the callbacks whose
// absence is tested. The board has a hitting chain and a potion chain, so a single play reaches
// both callbacks.
TEST_F(BattleDynamicsController, UnsetBattleCallbacksAreReportedByName) {
    fixtures::LogCapture log;
    auto board = battleBoard(kPotionAndFour, redGreenBlue(), {{1, 1}});
    Rig rig(board);
    auto rival = std::make_shared<RivalSimple>(200, 4, RivalSimple::Attacks{});
    rival->setBoard(board);
    auto d = rig.make<BoardDynamicsBattle>(rival);
    for (auto [row, col] : kPlay) ASSERT_TRUE(rig.click(row, col));
    // No captured-view callback releases the lock in this setup, so the test does it, and the
    // waiting potion step then finds its callback unset.
    LockTable::release(Lock::RIVAL_POTION_VIEW_ALLOWED);
    EXPECT_TRUE(log.contains("BoardDynamicsBattle: rivalHitCallback not set!"));
    EXPECT_TRUE(log.contains("BoardDynamicsBattle: rivalPotionUsedCallback not set!"));
}

// The first attack comes after play 1, and from then on the gap is half the limiter, rounded up: 4
// gives 2, so plays 1, 3, 5; 5 gives 3, so plays 1, 4, 7.
TEST_F(BattleDynamicsController, AttacksFollowTheRivalsRhythm) {
    struct Case {
        int limiter;
        std::vector<int> attackPlays;  // within the first nine plays
    };
    const Case cases[] = {
        {2, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {3, {1, 3, 5, 7, 9}},
        {4, {1, 3, 5, 7, 9}},
        {5, {1, 4, 7}},
        {6, {1, 4, 7}},
    };
    const std::vector<std::string> corners = {
        "R - . - . - G", "- . - . - . -", "R - . - . - G", "- . - . - . -",
        "B - . - . - P", "- . - . - . -", "B - . - . - P",
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limiter);
        LockTable::clear();
        gdx::MathUtils::setSeed(3);
        auto chain = std::make_shared<PlayChain>(
            3, std::vector<ScaleKind>{ScaleKind::BLUE, ScaleKind::RED, ScaleKind::GREEN, ScaleKind::PINK});
        // With 100000 energy the rival outlives nine plays; a defeat would end the battle before
        // the rhythm can be seen.
        auto b = BattleRig::make(battleBoard(corners, chain), 100000, c.limiter);
        BotPlayer bot(b->rig);
        // The stall check ends a game that cannot go on. The check for exactly nine plays below
        // then fails, instead of the bot using up its frames.
        bot.finished = [&] { return b->rig.stalls > 0 || b->battle->getStats().playCount >= 9; };
        ASSERT_TRUE(bot.play(5000));
        ASSERT_EQ(b->battle->getStats().playCount, 9);
        // Let the last play's hit display end.
        b->rig.captured->arriveAll();
        EXPECT_EQ(b->attackPlays, c.attackPlays);
    }
}

TEST_F(BattleDynamicsController, ASimulatedBattleEndsWithTheRivalsDefeat) {
    for (std::uint64_t seed : {1u, 4u, 8u, 21u}) {
        SCOPED_TRACE(seed);
        LockTable::clear();
        gdx::MathUtils::setSeed(seed);
        const std::vector<std::string> corners = {
            "R - . - . - G", "- . - . - . -", "R - . - . - G", "- . - . - . -",
            "B - . - . - P", "- . - . - . -", "B - . - . - P",
        };
        auto chain = std::make_shared<PlayChain>(
            3, std::vector<ScaleKind>{ScaleKind::BLUE, ScaleKind::RED, ScaleKind::GREEN, ScaleKind::PINK});
        auto b = BattleRig::make(battleBoard(corners, chain), 150, 4, Attack::DESTROY(), 1);
        // The scene shows each picked cell and then lets the attack apply.
        std::vector<int> destroyedOnPlays;
        int destroyedLeftTaken = 0;
        // The attack waits for the view to answer: afterViewAction applies it, so the cell has to
        // be free straight after the call.
        Attack::DESTROY().callbackViewAction = tarvox::extra::TypedCallback<AttackInfo>::of([&](const AttackInfo& info) {
            destroyedOnPlays.push_back(b->battle->getStats().playCount);
            info.attack->afterViewAction(info);
            if (info.hexagon->isTaken()) ++destroyedLeftTaken;
        });
        BotPlayer bot(b->rig);
        ASSERT_TRUE(bot.play(5000)) << "no end after " << bot.frames << " frames";

        EXPECT_EQ(b->rig.victories, 1);
        EXPECT_EQ(b->rig.stalls, 0);
        EXPECT_TRUE(b->rival->isDefeated());
        EXPECT_EQ(b->rig.completion->campaign, 1);
        const int plays = b->battle->getStats().playCount;
        // The rival attacked on plays 1, 3, 5, ... and not on the play that defeated it.
        std::vector<int> expected;
        // The last play is the one that defeated the rival and is left out: a battle of 7 plays
        // gives 1, 3, 5. The step of 2 belongs to the limiter of 4 and has to change with it.
        for (int p = 1; p < plays; p += 2) expected.push_back(p);
        EXPECT_EQ(b->attackPlays, expected);
        // Each attack cleared a column of the board, on those plays only.
        EXPECT_FALSE(destroyedOnPlays.empty());
        for (int p : destroyedOnPlays) EXPECT_TRUE(std::find(expected.begin(), expected.end(), p) != expected.end()) << p;
        EXPECT_EQ(destroyedLeftTaken, 0);
        // Every hit the rival took was a capture of a play, and their sum emptied its energy.
        int total = 0;
        for (int d : b->damages) total += d;
        // The last hit may take more than the energy left, so the sum can pass 150. No potion is
        // placed on this board, so no healing raises the amount needed.
        EXPECT_GE(total, 150);
        EXPECT_EQ(LockTable::count(Lock::RIVAL_HIT_VIEW_TERMINATED), 0);
        EXPECT_EQ(LockTable::count(Lock::RIVAL_POTION_VIEW_ALLOWED), 0);
    }
}
