/*
 * Checks the battle attacks on hexagonal boards, mostly over many seeded random ones so that a
 * failing seed can be repeated. An attack works in two steps: act() chooses targets and reports
 * each as an AttackInfo through callbackViewAction, and afterViewAction() later changes the board.
 * Picks stands in for the view between the two, recording the infos so that a test can examine
 * them before applying them. It must therefore exist before act() is called. The last test changes
 * the board between the steps, as can happen while an animation runs.
 */
#include <gtest/gtest.h>

#include <set>

#include "fixtures/BoardFixture.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/battles/Attack.hpp"

using namespace glimmerfolds::boards;
using namespace glimmerfolds::boards::battles;
using tarvox::extra::TypedCallback;

namespace {

// A 9 x 8 board with scales, gaps and hidden cells, different for every seed.
std::shared_ptr<Board> randomBoard() {
    std::vector<std::string> rows;
    for (int r = 0; r < 9; ++r) {
        std::string line;
        for (int c = 0; c < 8; ++c) {
            // Cells exist only where row plus column is even, the staggered layout of the
            // hexagons, which leaves 36 cells out of 72 places.
            if ((r + c) % 2) { line.push_back('-'); continue; }
            int d = gdx::MathUtils::random(0, 9);
            // The roll includes both ends: 0 to 3 give an empty cell, 4 a hidden one and 5 to 9
            // index the string, so 9 gives its last R. Red is thus twice as likely as each other
            // colour.
            line.push_back(d < 4 ? '.' : d == 4 ? '#' : "RGBPR"[d - 5]);
        }
        rows.push_back(line);
    }
    return fixtures::makeBoard(rows, fixtures::fixedChain({ScaleKind::RED, ScaleKind::BLUE, ScaleKind::GREEN}));
}

// Listens to one attack for as long as it lives. The callback captures this object's address, so
// it must not be copied or moved, and the destructor detaches it from the attack, which outlives
// it.
struct Picks {
    std::vector<AttackInfo> infos;
    explicit Picks(Attack& a) : attack(a) {
        attack.callbackViewAction = TypedCallback<AttackInfo>::of([this](const AttackInfo& x) { infos.push_back(x); });
    }
    ~Picks() { attack.callbackViewAction = TypedCallback<AttackInfo>::NONE(); }
    // Plays the part of finished animations, completing the picks in the order they were reported.
    void apply() {
        for (const auto& i : infos) i.attack->afterViewAction(i);
    }
    Attack& attack;
};

std::vector<Hexagon*> neighbours(const Board& b, const Hexagon& h) {
    Board::NeighbourBuffer rows{}, cols{};
    Board::loadAdjacentCoordinates(h, rows, cols);
    std::vector<Hexagon*> out;
    // The six coordinates may lie off the board, where getHexagon gives null; a cell at the edge
    // therefore returns fewer than six neighbours.
    for (int i = 0; i < 6; ++i)
        if (Hexagon* n = b.getHexagon(rows[i], cols[i])) out.push_back(n);
    return out;
}

}  // namespace

TEST(AttackTest, PlaceScaleTargetsAreAlwaysLegal) {
    for (int seed = 1; seed <= 200; ++seed) {
        gdx::MathUtils::setSeed(static_cast<std::uint64_t>(seed));
        auto board = randomBoard();
        const auto before = fixtures::render(*board);
        // Runs through 2 to 6 with the seed; seed 7, for instance, asks for 4. Fewer picks may
        // come back when the board has too few legal cells.
        const int count = 2 + seed % 5;
        Picks picks(Attack::PLACE_SCALE());
        Attack::PLACE_SCALE().act(board, count);
        EXPECT_EQ(fixtures::render(*board), before) << "act changes nothing";
        EXPECT_LE(static_cast<int>(picks.infos.size()), count);
        std::set<Hexagon*> seen;
        for (std::size_t i = 0; i < picks.infos.size(); ++i) {
            const AttackInfo& info = picks.infos[i];
            ASSERT_TRUE(info.colour.has_value());
            ScaleKind colour = *info.colour;
            EXPECT_TRUE(seen.insert(info.hexagon).second);
            EXPECT_TRUE(info.hexagon->isVisible());
            EXPECT_FALSE(info.hexagon->isTaken());
            for (Hexagon* n : neighbours(*board, *info.hexagon)) {
                EXPECT_NE(n->getScaleKind(), colour) << "seed " << seed;
                // Earlier picks are not on the board yet, so looking at the neighbours' scales
                // alone would miss two adjacent picks of one colour. Comparing with the earlier
                // ones is enough, since each pair is met once.
                for (std::size_t j = 0; j < i; ++j)
                    if (picks.infos[j].hexagon == n) {
                        EXPECT_NE(picks.infos[j].colour, colour) << "seed " << seed;
                    }
            }
        }
        picks.apply();
        for (const auto& info : picks.infos) EXPECT_EQ(info.hexagon->getScaleKind(), info.colour);
    }
}

TEST(AttackTest, InvisibilityAndPotionTargetsAreAlwaysLegal) {
    for (int seed = 1; seed <= 200; ++seed) {
        gdx::MathUtils::setSeed(static_cast<std::uint64_t>(seed));
        auto board = randomBoard();
        // Taken before any attack runs, because later blocks hide cells themselves. The first
        // block never applies its picks, so the second starts from the same board.
        std::set<const Hexagon*> hiddenBefore;
        for (const Hexagon* h : board->getNetHexagons())
            if (!h->isVisible()) hiddenBefore.insert(h);
        {
            Picks picks(Attack::SET_INVISIBLE());
            Attack::SET_INVISIBLE().act(board, 4);
            for (const auto& info : picks.infos) {
                EXPECT_TRUE(info.hexagon->isVisible());
                EXPECT_FALSE(info.hexagon->isTaken());
                for (Hexagon* n : neighbours(*board, *info.hexagon)) EXPECT_EQ(hiddenBefore.count(n), 0u) << "seed " << seed;
            }
        }
        {
            Picks picks(Attack::SET_INVISIBLE_NON_ACCUMULATIVE());
            Attack::SET_INVISIBLE_NON_ACCUMULATIVE().act(board, 3);
            picks.apply();
            int hidden = 0;
            for (const Hexagon* h : board->getNetHexagons()) hidden += h->isVisible() ? 0 : 1;
            EXPECT_LE(hidden, 3) << "seed " << seed;
            // The board may start with hidden cells of its own, so the total can equal the number
            // of picks only if those were shown again.
            EXPECT_EQ(hidden, static_cast<int>(picks.infos.size()));
        }
        {
            Picks picks(Attack::POTION());
            Attack::POTION().act(board, 3);
            // A strength of zero must not take the total past the 3 allowed to the first call.
            Attack::POTION().act(board, 0);
            EXPECT_LE(picks.infos.size(), 3u);
            for (const auto& info : picks.infos) {
                EXPECT_TRUE(info.hexagon->isVisible());
                EXPECT_FALSE(info.hexagon->isTaken());
                EXPECT_NE(info.hexagon->getTrigger()->getProgram(), triggers::TriggerProgram::POTION_RIVAL());
            }
            picks.apply();
            for (const auto& info : picks.infos)
                EXPECT_EQ(info.hexagon->getTrigger()->getProgram(), triggers::TriggerProgram::POTION_RIVAL());
        }
    }
}

TEST(AttackTest, DestroyAttacks) {
    auto oneColumn = fixtures::makeBoard({"R-.-.", "-.-.-", "G-.-.", "-.-.-", "B-.-."}, fixtures::fixedChain({ScaleKind::RED}));
    {
        Picks picks(Attack::DESTROY());
        Attack::DESTROY().act(oneColumn, 2);
        picks.apply();
        // The 2 is no cell count here: all three scales of column 0, the only column holding any,
        // are picked.
        EXPECT_EQ(picks.infos.size(), 3u);
        for (const auto& info : picks.infos) EXPECT_EQ(info.hexagon->getCol(), 0);
        EXPECT_EQ(fixtures::render(*oneColumn), (std::vector<std::string>{".-.-.", "-.-.-", ".-.-.", "-.-.-", ".-.-."}));
    }
    for (int seed = 1; seed <= 100; ++seed) {
        gdx::MathUtils::setSeed(static_cast<std::uint64_t>(seed));
        auto board = randomBoard();
        {
            Picks picks(Attack::DESTROY_SLAYER());
            Attack::DESTROY_SLAYER().act(board, 2);
            for (const auto& info : picks.infos) {
                EXPECT_TRUE(info.hexagon->isVisible());
                EXPECT_TRUE(info.hexagon->isTaken());
            }
            picks.apply();
        }
        Picks picks(Attack::DESTROY_BERSERK());
        // Even with strength 0 every visible scale must go. Hidden cells may keep theirs, so the
        // check passes over them.
        Attack::DESTROY_BERSERK().act(board, 0);
        picks.apply();
        for (const Hexagon* h : board->getNetHexagons())
            if (h->isVisible()) {
                EXPECT_FALSE(h->isTaken()) << "seed " << seed;
            }
    }
}

TEST(AttackTest, AfterTheAnimationTheTargetIsCheckedAgain) {
    auto board = fixtures::makeBoard({".-.-.", "-.-.-", ".-.-."}, fixtures::fixedChain({ScaleKind::RED}));
    Picks picks(Attack::PLACE_SCALE());
    gdx::MathUtils::setSeed(7);
    Attack::PLACE_SCALE().act(board, 2);
    ASSERT_EQ(picks.infos.size(), 2u);
    // While the first animation ran, the player put a scale there; the second cell was hidden.
    picks.infos[0].hexagon->take(ScaleKind::PINK);
    picks.infos[1].hexagon->setVisible(false);
    picks.apply();
    EXPECT_EQ(picks.infos[0].hexagon->getScaleKind(), ScaleKind::PINK);
    EXPECT_FALSE(picks.infos[1].hexagon->isTaken());

    // A cell a column move pushed off the board is left alone.
    Picks invisible(Attack::SET_INVISIBLE());
    auto column = fixtures::makeBoard({".-.", "-.-", ".-."}, fixtures::fixedChain({ScaleKind::RED}));
    // A 3 x 3 board has five cells, so asking for five picks them all, including (2, 0), which the
    // filter below keeps.
    Attack::SET_INVISIBLE().act(column, 5);
    std::vector<AttackInfo> pending;
    for (const auto& info : invisible.infos)
        if (info.hexagon->getCol() == 0 && info.hexagon->getRow() == 2) pending.push_back(info);
    column->moveColumn(0, 1);  // (2,0) leaves the board
    ASSERT_EQ(pending.size(), 1u) << "every cell of an untouched 3 x 3 board qualifies";
    for (const auto& info : pending) {
        // Shown explicitly first, so that only afterViewAction could make the following check
        // fail.
        info.hexagon->setVisible(true);
        info.attack->afterViewAction(info);
        EXPECT_TRUE(info.hexagon->isVisible());
    }
    // The info keeps its board alive after the scene dropped it.
    std::weak_ptr<Board> watch = column;
    // An info shares ownership of its board. Once the test's own pointer is reset and the recorded
    // list cleared, the copies that remain keep the board alive, and the last call still has a
    // board to work on.
    AttackInfo kept = invisible.infos.front();
    column.reset();
    invisible.infos.clear();
    EXPECT_FALSE(watch.expired());
    kept.attack->afterViewAction(kept);
}
