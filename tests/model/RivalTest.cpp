/*
 * Checks how a rival takes damage, picks an attack, keeps its rhythm and decides a battle. The
 * early tests build a RivalSimple by hand through rivalWith, so energy, limiter and attack list
 * are known exactly; later ones take it from the battle tables or place it on a built board.
 * Results are observed through getters and through callbacks that have to be set before the call
 * that triggers them. Attacks are compared by address, because the rival refers to the shared
 * Attack objects.
 */
#include <gtest/gtest.h>

#include "fixtures/BoardFixture.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/battles/Battle.hpp"
#include "glimmerfolds/boards/battles/BattleColosseum.hpp"
#include "glimmerfolds/boards/battles/BoardBattle.hpp"
#include "glimmerfolds/boards/battles/RivalSimple.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"

using namespace glimmerfolds::boards;
using namespace glimmerfolds::boards::battles;
using tarvox::extra::SimpleCallback;
using tarvox::extra::VoidCallback;

namespace {
// Each entry is attack, count and cumulative probability: the upper bound of its share of 100, not
// the share itself.
std::shared_ptr<RivalSimple> rivalWith(int energy, int limiter, std::vector<std::tuple<Attack*, int, int>> entries) {
    Rival::Attacks attacks;
    for (auto& [a, count, p] : entries) attacks.push_back(RivalAttack::create(*a, count, p));
    return std::make_shared<RivalSimple>(energy, limiter, std::move(attacks));
}
}  // namespace

// For the sizes listed, the first three cells cost 10 each and further ones 20 each: 9 cells give
// 30 + 6 * 20 = 150.
TEST(RivalTest, DamageTableAndEnergyBounds) {
    const std::vector<std::pair<int, int>> damage = {{0, 0}, {1, 10}, {3, 30}, {4, 50}, {5, 70}, {6, 90}, {9, 150}};
    for (auto [cells, expected] : damage) {
        auto rival = rivalWith(1000, 4, {});
        // Starts at -1 so that the hit of 0 cells passes only if the callback really reports 0.
        int reported = -1;
        rival->callbackHitReceived = tarvox::extra::TypedCallback<int>::of([&](const int& damage) { reported = damage; });
        rival->receiveHit(cells);
        EXPECT_EQ(reported, expected) << cells;
        EXPECT_EQ(rival->getEnergy(), 1000 - expected) << cells;
    }
    auto weak = rivalWith(200, 4, {});
    weak->receiveHit(9);   // 150
    weak->receiveHit(4);   // 50 more leaves exactly 0
    EXPECT_EQ(weak->getEnergy(), 0);
    EXPECT_TRUE(weak->isDefeated());
    auto low = rivalWith(200, 4, {});
    low->receiveHit(16);  // 40 left
    low->receiveHit(4);
    EXPECT_EQ(low->getEnergy(), 0) << "never below 0";
    auto hurt = rivalWith(200, 4, {});
    hurt->receiveHit(2);
    // The hit of 2 cells leaves 180, and 180 + 60 is cut to the starting 200. A negative amount
    // takes energy away but stops at 0.
    hurt->restoreEnergy(60);
    EXPECT_EQ(hurt->getEnergy(), 200);
    hurt->restoreEnergy(-500);
    EXPECT_EQ(hurt->getEnergy(), 0);
}

// A draw from 0 to 99 takes the first entry whose probability is greater than it: with bounds 30
// and 100, 29 picks the first and 30 the second. A list that ends below 100 leaves draws without
// an attack, and the result is null.
TEST(RivalTest, WeightedChoiceAtItsBoundaries) {
    auto single = rivalWith(100, 4, {{&Attack::PLACE_SCALE(), 2, 100}});
    for (int draw = 0; draw < 100; ++draw) EXPECT_EQ(single->chooseAttack(draw)->attack, &Attack::PLACE_SCALE());
    auto two = rivalWith(100, 4, {{&Attack::PLACE_SCALE(), 3, 30}, {&Attack::POTION(), 2, 100}});
    for (int draw : {0, 1, 29}) EXPECT_EQ(two->chooseAttack(draw)->attack, &Attack::PLACE_SCALE()) << draw;
    for (int draw : {30, 31, 99}) EXPECT_EQ(two->chooseAttack(draw)->attack, &Attack::POTION()) << draw;
    auto broken = rivalWith(100, 4, {{&Attack::PLACE_SCALE(), 3, 30}});
    EXPECT_EQ(broken->chooseAttack(30), nullptr);
}

TEST(RivalTest, AttackRhythmAndSkippedTurns) {
    // One play = the controller's countdown step, then the attack step.
    struct Case { int limiter; std::vector<int> attackPlays; };
    // The first attack falls on play 1 and the gap is half the limiter, rounded up: limiter 7
    // waits 4 plays and attacks on 1 and 5.
    const std::vector<Case> cases = {
        {1, {1, 2, 3, 4, 5, 6, 7, 8}}, {2, {1, 2, 3, 4, 5, 6, 7, 8}}, {3, {1, 3, 5, 7}},
        {4, {1, 3, 5, 7}},             {6, {1, 4, 7}},                {7, {1, 5}},
    };
    auto board = fixtures::makeBoard({".-.", "-.-", ".-."}, fixtures::fixedChain({ScaleKind::RED}));
    for (const Case& k : cases) {
        auto rival = rivalWith(100, k.limiter, {{&Attack::NONE(), 0, 100}});
        rival->setBoard(board);
        // Declared outside the loop because the callback captures it by reference and records its
        // value at the moment of the attack.
        int play = 0;
        std::vector<int> plays;
        rival->callbackStartAttack = VoidCallback::of([&] { plays.push_back(play); });
        for (play = 1; play <= 8; ++play) {
            rival->getReadyToAttack();
            rival->attack();
        }
        EXPECT_EQ(plays, k.attackPlays) << "limiter " << k.limiter;
    }

    auto rival = rivalWith(100, 4, {{&Attack::NONE(), 0, 100}});
    rival->setBoard(board);
    int attacks = 0, recovered = 0;
    rival->callbackStartAttack = VoidCallback::of([&] { ++attacks; });
    rival->setTurnRecoveredCallback(VoidCallback::of([&] { ++recovered; }));
    rival->loseTurn(2);
    EXPECT_EQ(rival->getSkipTurns(), 3) << "two turns plus the countdown of 1";
    // Each attack() here uses up one of the 3 skipped turns, and the recovered callback fires once
    // over the three. The fourth call attacks.
    for (int i = 0; i < 3; ++i) rival->attack();
    EXPECT_EQ(attacks, 0);
    EXPECT_EQ(recovered, 1);
    rival->attack();
    EXPECT_EQ(attacks, 1) << "the turn after the skipping attacks";

    auto beaten = rivalWith(10, 1, {{&Attack::NONE(), 0, 100}});
    beaten->callbackStartAttack = VoidCallback::of([&] { ++attacks; });
    // Three cells cost 30, more than the 10 energy. The counter is shared with the rival above, so
    // it has to stay at 1.
    beaten->receiveHit(3);
    beaten->attack();
    EXPECT_EQ(attacks, 1) << "a defeated rival never attacks";
}

TEST(RivalTest, BuiltFromTheBattleTables) {
    auto first = RivalSimple::create(Battle::_1());
    EXPECT_EQ(first->getEnergy(), 200);
    EXPECT_EQ(first->getMaxAttackLimiter(), 4);
    ASSERT_EQ(first->getAttacks().size(), 1u);
    EXPECT_EQ(first->getAttacks()[0]->attack, &Attack::PLACE_SCALE());
    EXPECT_EQ(first->getAttacks()[0]->count, 2);
    EXPECT_EQ(first->getAttacks()[0]->probability, 100);
    EXPECT_FALSE(first->getWelcomeMessage().empty());
    EXPECT_FALSE(first->getStalledMessage().empty());
    auto lilith = RivalSimple::create(Battle::_15());
    std::vector<int> cumulative;
    for (const auto& a : lilith->getAttacks()) cumulative.push_back(a->probability);
    // As single shares these are 20, 10, 30, 30 and 10. The last bound has to be 100 so that each
    // draw finds an attack.
    EXPECT_EQ(cumulative, (std::vector<int>{20, 30, 60, 90, 100}));
    for (const auto& a : lilith->getAttacks()) EXPECT_NE(a->attack, &Attack::NONE());
    auto mentor = RivalSimple::create(BattleColosseum::get(18));
    EXPECT_EQ(mentor->getEnergy(), 2500);
}

// The target has no goals, so the outcome hangs on the rival alone: 3 cells take exactly its 30
// energy, and the next checkState reports the victory. The same configuration built without a
// rival is not won.
TEST(RivalTest, BattleBoardIsWonByDefeatingTheRival) {
    builder::BoardConfiguration c;
    c.shape = std::make_shared<Shape>(5, 5);
    c.playChainConfiguration = &builder::PlayChainConfiguration::PLAYCHAIN_3_FROM_4();
    c.target = std::make_shared<Target>();
    c.combination = std::make_shared<Combination>(3);
    auto rival = rivalWith(30, 4, {});
    auto board = builder::BoardBuilder::build(c, rival);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->getRival(), rival);
    fixtures::Recorder<Stats*> victory;
    board->setVictoryReachedCallback(victory.callback());
    board->setStalledCallback(SimpleCallback::NONE());
    board->checkState();
    EXPECT_EQ(victory.count(), 0u) << "no goals, but the rival stands";
    rival->receiveHit(3);
    board->checkState();
    EXPECT_EQ(victory.count(), 1u);
    auto lonely = builder::BoardBuilder::build(c, nullptr);
    EXPECT_FALSE(lonely->victoryReached());
}
