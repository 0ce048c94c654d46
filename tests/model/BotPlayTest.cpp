/*
 * Plays whole games through the dynamics with a BotPlayer in place of a person and checks how they
 * end. Each test seeds the random generator, builds a board and a Rig around it, creates the
 * dynamics on the rig and lets the bot run frames until a victory or a stall is counted. The rig's
 * counters and event list then have to agree with the board's own statistics. Games differ by
 * seed, so the expectations are ones that hold for any course of play.
 */
#include <gtest/gtest.h>

#include "BotPlayer.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamics.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsPractice.hpp"

using namespace dynfakes;
using glimmerfolds::boards::dynamics::BoardDynamics;
using glimmerfolds::boards::dynamics::BoardDynamicsPractice;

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

// Chains of three scales taken from four kinds.
std::shared_ptr<PlayChain> threeOfFour() {
    return std::make_shared<PlayChain>(
        3, std::vector<ScaleKind>{ScaleKind::BLUE, ScaleKind::RED, ScaleKind::GREEN, ScaleKind::PINK});
}

}  // namespace

TEST(BotPlay, PlaysACornerBoardToVictory) {
    for (std::uint64_t seed : {1u, 2u, 3u, 7u, 11u, 42u}) {
        // Names the seed in the message of any failure inside the loop, since the assertions
        // themselves do not show it.
        SCOPED_TRACE(seed);
        // Set before the chain and board are built, so that random draws during set-up follow the
        // seed as well.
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
        // The captured-chain step runs once per closed play, including plays that formed no chain.
        EXPECT_EQ(static_cast<int>(rig.captured->calls.size()), rig.board->getStats().playCount);
        EXPECT_EQ(rig.soundCount("boardPlaceScale"), bot.presses);
        // Red and green each need a capture of their own, so at least two chains must have formed
        // by the time the target is reached.
        EXPECT_GE(rig.soundCount("boardFormedChain"), 2);
        EXPECT_FALSE(rig.vm->isActive());

        // Once won, nothing more happens.
        const auto events = rig.events.size();
        // The bot stops pressing once finished() holds, but these frames still run the trigger
        // machine and let flights arrive. An unchanged event count shows that no work was left
        // pending.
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
        // The first play always finds room on the empty board. A second one fits only if the three
        // cells left form a path, hence one or two plays; after two the board is full.
        EXPECT_GE(rig.board->getStats().playCount, 1);
        EXPECT_LE(rig.board->getStats().playCount, 2);
        for (const auto& call : rig.captured->calls) EXPECT_TRUE(call.empty());
        EXPECT_EQ(rig.soundCount("boardFormedChain"), 0);
        EXPECT_TRUE(rig.board->isStalled());
        EXPECT_EQ(rig.events.back(), "STALLED");
    }
}

namespace {

// Builds a board from a level file in the test data. ASSERT macros need a void function, so a read
// error is recorded with ADD_FAILURE and null is returned; the caller must check for null before
// using the board.
std::shared_ptr<Board> levelBoard(const char* name) {
    using glimmerfolds::boards::builder::BoardBuilder;
    using glimmerfolds::boards::builder::BoardConfiguration;
    auto read = BoardConfiguration::read(std::string(GLIMMER_TEST_DATA) + "/model/dynamics/" + name);
    if (!read.ok()) ADD_FAILURE() << read.error;
    return read.ok() ? BoardBuilder::build(*read.configuration) : nullptr;
}

}  // namespace

TEST(BotPlay, LevelFilesPlayToTheirEnd) {
    struct Case {
        const char* level;
        bool won;
    };
    for (const Case& c : {Case{"victory", true}, Case{"stalled", false}}) {
        for (std::uint64_t seed : {2u, 6u, 13u}) {
            SCOPED_TRACE(std::string(c.level) + " seed " + std::to_string(seed));
            gdx::MathUtils::setSeed(seed);
            auto board = levelBoard(c.level);
            ASSERT_NE(board, nullptr);
            Rig rig(board);
            // The practice dynamics report a win to the practice counter, not the campaign one
            // checked above.
            auto d = rig.make<BoardDynamicsPractice>();
            BotPlayer bot(rig);
            // The board drawing is built only when the assertion fails, so passing runs do not pay
            // for it.
            ASSERT_TRUE(bot.play(5000)) << "no end after " << bot.frames << " frames:\n" << [&] {
                std::string t;
                for (const auto& line : fixtures::render(*board)) t += line + "\n";
                return t;
            }();
            EXPECT_EQ(rig.victories, c.won ? 1 : 0);
            EXPECT_EQ(rig.stalls, c.won ? 0 : 1);
            EXPECT_EQ(rig.completion->practice, c.won ? 1 : 0);
            EXPECT_EQ(board->getTarget().reached(), c.won);
            // The chain size comes from the level file, so it is read from the board instead of
            // being written as 3.
            EXPECT_EQ(bot.presses, board->getPlayChain().getChainSize() * board->getStats().playCount);
        }
    }
}
