#include <gtest/gtest.h>

#include "BotPlayer.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamics.hpp"

using namespace dynfakes;
using glimmerfolds::boards::dynamics::BoardDynamics;

namespace {

// Two scales of each colour in the corners: one more of a kind completes a chain.
const std::vector<std::string> kCorners = {
    "R - . - . - G",
    "- . - . - . -",
    "R - . - . - G",
    "- . - . - . -",
    "B - . - . - P",
    "- . - . - . -",
    "B - . - . - P",
};

std::shared_ptr<PlayChain> threeOfFour() {
    return std::make_shared<PlayChain>(
        3, std::vector<ScaleKind>{ScaleKind::BLUE, ScaleKind::RED, ScaleKind::GREEN, ScaleKind::PINK});
}

}  // namespace

TEST(BotPlay, PlaysACornerBoardToVictory) {
    for (std::uint64_t seed : {1u, 2u, 3u, 7u, 11u, 42u}) {
        SCOPED_TRACE(seed);
        gdx::MathUtils::setSeed(seed);
        auto target = std::make_shared<Target>();
        target->addGoal(std::make_shared<GoalCollect>(ScaleKind::RED, 3));
        target->addGoal(std::make_shared<GoalCollect>(ScaleKind::GREEN, 3));
        Rig rig(fixtures::makeBoard(kCorners, threeOfFour(), target, 3));
        auto d = rig.make<BoardDynamics>();
        BotPlayer bot(rig);

        ASSERT_TRUE(bot.play(3000)) << "no end after " << bot.frames << " frames";
        EXPECT_EQ(rig.victories, 1);
        EXPECT_EQ(rig.stalls, 0);
        EXPECT_EQ(rig.completion->campaign, 1);
        EXPECT_TRUE(target->reached());
        // Every press the bot made became a flight and a placed scale: 3 per closed play.
        EXPECT_EQ(bot.presses, rig.fly->flights);
        EXPECT_EQ(bot.presses, 3 * rig.board->getStats().playCount);
        EXPECT_EQ(static_cast<int>(rig.captured->calls.size()), rig.board->getStats().playCount);
        EXPECT_EQ(rig.soundCount("boardPlaceScale"), bot.presses);
        EXPECT_GE(rig.soundCount("boardFormedChain"), 2);
        EXPECT_FALSE(rig.vm->isActive());

        // Once won, nothing more happens.
        const auto events = rig.events.size();
        for (int i = 0; i < 20; ++i) bot.frame();
        EXPECT_EQ(rig.events.size(), events);
    }
}

TEST(BotPlay, FillsASmallBoardUntilItStalls) {
    // Six cells, chains need four of a kind and each play places three different kinds: no
    // capture is possible and the board stalls within two plays.
    for (std::uint64_t seed : {1u, 5u, 9u}) {
        SCOPED_TRACE(seed);
        gdx::MathUtils::setSeed(seed);
        auto target = std::make_shared<Target>();
        target->addGoal(std::make_shared<GoalCollect>(ScaleKind::RED, 4));
        auto chain = std::make_shared<PlayChain>(3, std::vector<ScaleKind>{ScaleKind::BLUE, ScaleKind::RED, ScaleKind::GREEN});
        Rig rig(fixtures::makeBoard({". - . -", "- . - .", ". - . -"}, chain, target, 4));
        auto d = rig.make<BoardDynamics>();
        BotPlayer bot(rig);

        ASSERT_TRUE(bot.play(500));
        EXPECT_EQ(rig.stalls, 1);
        EXPECT_EQ(rig.victories, 0);
        EXPECT_EQ(rig.completion->campaign, 0);
        EXPECT_GE(rig.board->getStats().playCount, 1);
        EXPECT_LE(rig.board->getStats().playCount, 2);
        for (const auto& call : rig.captured->calls) EXPECT_TRUE(call.empty());
        EXPECT_EQ(rig.soundCount("boardFormedChain"), 0);
        EXPECT_TRUE(rig.board->isStalled());
        EXPECT_EQ(rig.events.back(), "STALLED");
    }
}
