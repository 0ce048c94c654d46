/*
 * Checks the chain of scale kinds a player works through, one position at a time. Generated chains
 * come from named configurations and must hold distinct kinds, while fixed chains may repeat a
 * kind and ignore ordinary generation. A recording view shows which operations are announced,
 * which matters because some calls notify without changing anything and others change state
 * without notifying.
 */
#include <gtest/gtest.h>

#include <set>

#include "fixtures/BoardFixture.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/builder/PlayChainBuilder.hpp"

using namespace glimmerfolds::boards;
using builder::PlayChainConfiguration;
using Op = PlayChain::Operation;

TEST(PlayChainTest, GeneratedChainsHoldDistinctKindsOfTheVariant) {
    for (int seed = 1; seed <= 50; ++seed) {
        // Seeding before each round makes the random chains repeatable, so a failing seed fails
        // again.
        gdx::MathUtils::setSeed(static_cast<std::uint64_t>(seed));
        for (const PlayChainConfiguration* cfg : PlayChainConfiguration::values()) {
            auto chain = cfg->createPlayChain();
            EXPECT_EQ(chain->getChainSize(), cfg->getLength());
            EXPECT_EQ(chain->getNext(), 0);
            EXPECT_EQ(chain->getGenerationCount(), 1);
            // A set drops duplicates, so a size equal to the chain length proves that the kinds
            // are distinct.
            std::set<ScaleKind> kinds(chain->getScales().begin(), chain->getScales().end());
            EXPECT_EQ(static_cast<int>(kinds.size()), cfg->getLength());
            for (ScaleKind k : kinds)
                EXPECT_NE(std::find(cfg->getAvailableScaleKinds().begin(), cfg->getAvailableScaleKinds().end(), k),
                          cfg->getAvailableScaleKinds().end());
        }
    }
    EXPECT_EQ(PlayChainConfiguration::valueOf("PLAYCHAIN_4_FROM_6"), &PlayChainConfiguration::PLAYCHAIN_4_FROM_6());
    EXPECT_EQ(PlayChainConfiguration::valueOf("PLAYCHAIN_9"), nullptr);
    EXPECT_EQ(builder::PlayChainBuilder::build(PlayChainConfiguration::PLAYCHAIN_5_FROM_6())->getChainSize(), 5);
}

TEST(PlayChainTest, SizeIsLimitedByTheKinds) {
    // Five positions are asked for but only two kinds are given, so the chain shrinks to 2; offset
    // 2 is then past its end and answers NONE.
    PlayChain chain(5, {ScaleKind::RED, ScaleKind::BLUE});
    EXPECT_EQ(chain.getChainSize(), 2);
    EXPECT_EQ(chain.getOffsetScaleKind(2), ScaleKind::NONE);
}

TEST(PlayChainTest, PlayAndCancelStayInRangeAndStillNotify) {
    auto chain = fixtures::fixedChain({ScaleKind::RED, ScaleKind::BLUE, ScaleKind::GREEN});
    fixtures::RecordingView<Op> view;
    chain->attachView(&view);
    // At position 0 there is nothing to take back, yet the view is still told.
    chain->cancel();
    EXPECT_EQ(chain->getNext(), 0);
    // Three plays complete the chain; the fourth leaves the position at 3 but is announced like
    // the others.
    for (int i = 0; i < 4; ++i) chain->play();
    EXPECT_EQ(chain->getNext(), 3);
    EXPECT_TRUE(chain->isPlayCompleted());
    EXPECT_EQ(chain->getNextScaleKind(), ScaleKind::NONE);
    EXPECT_EQ(view.ops, (std::vector<Op>{Op::CANCEL, Op::PLAY, Op::PLAY, Op::PLAY, Op::PLAY}));
    chain->cancelAll();
    EXPECT_TRUE(chain->inFirstPlay());
}

TEST(PlayChainTest, FixedModeFreezesGenerate) {
    auto chain = fixtures::fixedChain({ScaleKind::RED, ScaleKind::RED, ScaleKind::GREEN});
    fixtures::RecordingView<Op> view;
    chain->attachView(&view);
    chain->play();
    const int generations = chain->getGenerationCount();
    // In fixed mode this call changes neither position, generation count nor kinds, and it sends
    // no operation.
    chain->generate();
    EXPECT_EQ(chain->getNext(), 1);
    EXPECT_EQ(chain->getGenerationCount(), generations);
    EXPECT_EQ(chain->getScales(), (std::vector<ScaleKind>{ScaleKind::RED, ScaleKind::RED, ScaleKind::GREEN}));
    EXPECT_EQ(view.ops, std::vector<Op>{Op::PLAY});
    // Giving explicit kinds still works in fixed mode, and it both notifies and counts as a
    // generation.
    chain->generateFixed({ScaleKind::PINK, ScaleKind::BLUE, ScaleKind::BLUE});
    EXPECT_EQ(view.ops.back(), Op::GENERATE_FIXED);
    EXPECT_EQ(chain->getGenerationCount(), generations + 1);
}

TEST(PlayChainTest, RestoreMismatchLogsAndSendsNothing) {
    fixtures::LogCapture log;
    auto chain = fixtures::fixedChain({ScaleKind::RED, ScaleKind::BLUE, ScaleKind::GREEN});
    fixtures::RecordingView<Op> view;
    chain->attachView(&view);
    chain->play();
    // Three kinds but only one triplet: the kinds are taken and the position returns to 0, while
    // the triplets are not kept and no view is told.
    chain->restore({ScaleKind::PINK, ScaleKind::PINK, ScaleKind::PINK}, {ScaleTriplet(ScaleKind::PINK, 1, 1)});
    EXPECT_EQ(chain->getNext(), 0);
    EXPECT_EQ(chain->getScales()[0], ScaleKind::PINK);
    EXPECT_TRUE(log.contains("PlayChain: Failed restore: Chain size mismatch. [chainSize==3][playChainHexagons.size==1]"));
    EXPECT_EQ(view.ops, std::vector<Op>{Op::PLAY});
    EXPECT_EQ(chain->getLastRestorationHexagons()[0], ScaleTriplet(ScaleKind::NONE, 0, 0));
    // With one triplet for each kind the restore completes, stores the triplets and is announced.
    chain->restore({ScaleKind::RED, ScaleKind::BLUE, ScaleKind::GREEN},
                   {ScaleTriplet(ScaleKind::RED, 0, 0), ScaleTriplet(ScaleKind::BLUE, 1, 1), ScaleTriplet(ScaleKind::GREEN, 2, 2)});
    EXPECT_EQ(view.ops.back(), Op::RESTORE);
    EXPECT_EQ(chain->getLastRestorationHexagons()[2], ScaleTriplet(ScaleKind::GREEN, 2, 2));
}
