// The practice boards' generator over many seeds: what it promises of every board it makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "gdx/core/Log.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/builder/PracticeBoardGenerator.hpp"

namespace {

using namespace glimmerfolds::boards;
using builder::BoardConfiguration;
using builder::PracticeBoardGenerator;
using Cell = std::pair<int, int>;

// Cells in one column touch when they are two rows apart, cells in adjoining columns when they are
// one row apart. So (4, 2) touches (6, 2) and (5, 3), but not (4, 4) in its own row.
bool neighbours(const Cell& a, const Cell& b) {
    const int dr = std::abs(a.first - b.first), dc = std::abs(a.second - b.second);
    return (dr == 2 && dc == 0) || (dr == 1 && dc == 1);
}

// The predicate receives indexes, not cells, so a caller can look up data kept in a parallel
// vector. Each pair is tested once, and an empty or single-cell list gives false.
template <class Pred>
bool anyTouching(const std::vector<Cell>& cells, Pred sameGroup) {
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            if (neighbours(cells[i], cells[j]) && sameGroup(i, j)) return true;
    return false;
}

// One tally is kept for each practice count and summed over all seeds, because the random shares
// can only be judged over many boards.
struct Tally {
    int boards = 0, withRestrictions = 0, singleGoal = 0;
};

// Checks one board; the tally counts what varies from board to board.
void check(const BoardConfiguration& c, int practiceCount, Tally& tally) {
    // The fatal assertions below return from this function only, so the caller has to look for a
    // fatal failure itself.
    const Shape& shape = *c.shape;
    ASSERT_GE(shape.rows, 10);
    ASSERT_LE(shape.rows, 15);
    ASSERT_GE(shape.cols, 10);
    ASSERT_LE(shape.cols, 15);
    ASSERT_TRUE(shape.disabled);
    ASSERT_EQ(shape.disabled->size(), static_cast<std::size_t>(shape.rows * shape.cols));

    std::vector<Cell> hidden, scales, restricted;
    std::vector<ScaleKind> scaleKinds;
    // The index runs row by row: with 10 columns, index 24 is row 2, column 4.
    for (int i = 0; i < shape.size(); ++i)
        if (shape.isDisabled(i)) hidden.emplace_back(i / shape.cols, i % shape.cols);
    // Cells and kinds are pushed together, so one index serves both vectors in the colour check
    // further down.
    for (const auto& s : c.initialScaleSet->scales) {
        scales.emplace_back(s.row, s.col);
        scaleKinds.push_back(s.kind);
    }
    for (const auto& s : c.restriction->scales) restricted.emplace_back(s.row, s.col);

    EXPECT_LE(hidden.size(), 5u);
    EXPECT_GE(scales.size(), 5u);
    EXPECT_LE(scales.size(), 12u);
    EXPECT_LE(restricted.size(), 3u);
    if (practiceCount <= 35) {
        EXPECT_TRUE(restricted.empty()) << "restrictions only from the 36th board";
    }
    // Cells exist only where row plus column is even; the steps between neighbours keep that sum
    // even.
    for (const auto& group : {hidden, scales, restricted})
        for (const Cell& cell : group) EXPECT_EQ((cell.first + cell.second) % 2, 0) << "a cell where none exists";
    EXPECT_FALSE(anyTouching(hidden, [](std::size_t, std::size_t) { return true; })) << "hidden cells side by side";
    EXPECT_FALSE(anyTouching(restricted, [](std::size_t, std::size_t) { return true; }));
    EXPECT_FALSE(anyTouching(scales, [&](std::size_t i, std::size_t j) { return scaleKinds[i] == scaleKinds[j]; }))
        << "two scales of a colour side by side";
    // One set is shared by the three groups, so a cell used twice is caught within a group as well
    // as between groups. The touching checks would miss it, since a cell is not its own neighbour.
    std::set<Cell> used;
    for (const auto& group : {hidden, scales, restricted})
        for (const Cell& cell : group) EXPECT_TRUE(used.insert(cell).second) << "two things on one cell";

    const auto& goals = c.target->getGoals();
    ASSERT_TRUE(goals.size() == 1 || goals.size() == 4);
    if (goals.size() == 1) {
        ++tally.singleGoal;
        // Counts 1 and 2 must give the single goal and counts 3 to 39 the four goals; from 40 on
        // either form is allowed.
        EXPECT_TRUE(practiceCount < 3 || practiceCount >= 40);
        auto* g = dynamic_cast<GoalCollect*>(goals[0].get());
        ASSERT_TRUE(g);
        EXPECT_EQ(g->getScaleKind(), ScaleKind::ANY);
        EXPECT_GE(g->getRequiredScaleCount(), 20);
        EXPECT_LE(g->getRequiredScaleCount(), 40);
    } else {
        EXPECT_GE(practiceCount, 3);
        // The four goals must come in this order, since they are compared by index.
        const ScaleKind order[] = {ScaleKind::RED, ScaleKind::BLUE, ScaleKind::GREEN, ScaleKind::PINK};
        for (std::size_t i = 0; i < 4; ++i) {
            auto* g = dynamic_cast<GoalCollect*>(goals[i].get());
            ASSERT_TRUE(g);
            EXPECT_EQ(g->getScaleKind(), order[i]);
            EXPECT_GE(g->getRequiredScaleCount(), 10);
            EXPECT_LE(g->getRequiredScaleCount(), 20);
        }
    }
    ++tally.boards;
    tally.withRestrictions += restricted.empty() ? 0 : 1;
}

}  // namespace

TEST(PracticeBoardGenerator, EveryBoardOfManySeedsIsReadableKeepsItsRulesAndCanBePlayedAtTheStart) {
    gdx::Log::setLevel(gdx::LogLevel::Error);
    std::map<int, Tally> tallies;
    // The counts sit on both sides of each threshold, 2 and 3, then 35 and 36, with 40 as the
    // first that may draw either goal form and 99999 as a very late board.
    for (int practiceCount : {1, 2, 3, 35, 36, 40, 99999}) {
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE("practice " + std::to_string(practiceCount) + ", seed " + std::to_string(seed));
            // Seeding for each board, not once for the loop, lets the seed named in a failure's
            // trace rebuild that board alone.
            gdx::MathUtils::setSeed(seed);
            PracticeBoardGenerator generator;
            const auto made = generator.createDefaultConfiguration(practiceCount);
            ASSERT_TRUE(made);
            check(*made, practiceCount, tallies[practiceCount]);
            // Stop here, as later steps dereference parts of the configuration that a failed check
            // may have found missing.
            if (::testing::Test::HasFatalFailure()) return;
            // It survives the level file: written and read back, it is the same board.
            const std::string text = BoardConfiguration::toText(*made);
            const auto read = BoardConfiguration::parse(text, "practice");
            ASSERT_TRUE(read.ok()) << read.error;
            // Comparing the two texts covers whatever the format writes, without needing an
            // equality for configurations.
            EXPECT_EQ(BoardConfiguration::toText(*read.configuration), text);
            // The board builds with nothing skipped, and its first play has somewhere to go.
            const auto board = builder::BoardBuilder::build(*read.configuration);
            ASSERT_TRUE(board);
            EXPECT_FALSE(board->isStalled());
            int scales = 0;
            // Count the occupied cells on the finished board; a scale skipped while building would
            // leave the total below the configured number.
            for (Hexagon* h : board->getNetHexagons()) scales += h->isTaken() ? 1 : 0;
            EXPECT_EQ(scales, static_cast<int>(made->initialScaleSet->scales.size()));
        }
    }
    // The 150 here and below is the number of seeds in the loop, so the two have to change
    // together.
    EXPECT_EQ(tallies[1].singleGoal, 150) << "the first two boards: one goal of any colour";
    EXPECT_EQ(tallies[2].singleGoal, 150);
    EXPECT_EQ(tallies[3].singleGoal, 0);
    EXPECT_EQ(tallies[35].withRestrictions, 0);
    // From the 36th board, about half of the boards draw restrictions, of which a quarter draw none.
    for (int count : {36, 40, 99999}) {
        // Half of the boards times three quarters is 37.5 percent, about 56 of 150. The bounds of
        // 30 and 90 leave wide room for chance.
        EXPECT_GT(tallies[count].withRestrictions, 150 * 0.2) << count;
        EXPECT_LT(tallies[count].withRestrictions, 150 * 0.6) << count;
    }
    // From the 40th, one board in four has the single goal.
    EXPECT_GT(tallies[99999].singleGoal, 150 / 8);
    // A quarter of 150 is about 37, between the bounds of 18 and 75, the lower one rounded down by
    // integer division.
    EXPECT_LT(tallies[99999].singleGoal, 150 / 2);
}

TEST(PracticeBoardGenerator, ASeedGivesItsBoard) {
    // Each call below uses a new generator, so equal boards can only come from the shared random
    // source being set to the same seed.
    gdx::MathUtils::setSeed(77);
    const std::string first = BoardConfiguration::toText(*PracticeBoardGenerator().createDefaultConfiguration(50));
    gdx::MathUtils::setSeed(77);
    EXPECT_EQ(BoardConfiguration::toText(*PracticeBoardGenerator().createDefaultConfiguration(50)), first);
    // Without a new seed the random sequence simply continues, so this board differs from the
    // first.
    EXPECT_NE(BoardConfiguration::toText(*PracticeBoardGenerator().createDefaultConfiguration(50)), first);
}
