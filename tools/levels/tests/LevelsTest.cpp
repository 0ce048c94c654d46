/*
 * Exercises the level checker, the game, the solver and the text maps on small boards drawn as
 * rows of characters. Checker tests turn a map into level-file text, damage the map or the text,
 * and look for a fragment of the expected message. Game tests fix the colours of the chain so that
 * one play has an exact result, while solver tests play fixed lists of seeds. A global test
 * environment turns logging off before the first test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardMap.hpp"
#include "Designs.hpp"
#include "Game.hpp"
#include "LevelCheck.hpp"
#include "Solver.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"

using namespace levels;
using glimmerfolds::boards::ScaleKind;
using glimmerfolds::boards::builder::BoardConfiguration;
using glimmerfolds::boards::builder::PlayChainConfiguration;

namespace {

// Cells lie only where row plus column is even; the dashes mark the gaps between them. The four
// scales are blue at (1,3), red at (3,5), green at (4,2) and pink at (6,4). The broken-file cases
// search for the blue one's exact text, so moving it here breaks them.
const std::vector<std::string> kOpenBoard = {
    ". - . - . - .",
    "- . - B - . -",
    ". - . - . - .",
    "- . - . - R -",
    ". - G - . - .",
    "- . - . - . -",
    ". - . - P - .",
};

// Goes through the real writer, so the text has the form of a written level file. The default goal
// of 10 scales of any kind is also what the broken-file cases search for and replace.
std::string levelText(const std::vector<std::string>& map, const PlayChainConfiguration& chain =
                                                              PlayChainConfiguration::PLAYCHAIN_3_FROM_4(),
                      std::vector<BoardMap::Collect> collects = {{ScaleKind::ANY, 10}}) {
    return BoardConfiguration::toText(*BoardMap::toConfiguration(map, chain, 3, collects));
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    // A pattern that is not found fails the test, because the text would otherwise be checked
    // undamaged. EXPECT does not stop the test, hence the separate guard before replacing.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Looks for a part of a message, so a test does not depend on its full wording.
bool mentions(const std::vector<std::string>& problems, const std::string& part) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

class Quiet : public ::testing::Environment {
    void SetUp() override { gdx::Log::setLevel(gdx::LogLevel::None); }
};
// The variable exists only for its initializer, which registers the environment before main starts
// the tests. GoogleTest takes ownership of the object, so it must not be deleted here.
const auto* quiet = ::testing::AddGlobalTestEnvironment(new Quiet);

}  // namespace

// The same text is checked under two names, since the name also bears on the result: the cases
// below expect complaints about the shipped form under 1-1.
TEST(LevelCheck, SoundBoardHasNoProblem) {
    EXPECT_TRUE(LevelCheck::check(levelText(kOpenBoard), "3-1").empty());
    EXPECT_TRUE(LevelCheck::check(levelText(kOpenBoard), "1-1").empty());
}

TEST(LevelCheck, ReportsEachFaultOfABrokenFile) {
    const std::string good = levelText(kOpenBoard);
    struct Case {
        std::string name;
        std::string text;
        std::string expected;
    };
    // Each case brings in one fault. For the blue scale, (1,2) is a gap because 1 + 2 is odd, row
    // 9 is beyond the seven rows, and (4,2) already holds the green scale. The next to last map
    // leaves two visible cells, too few for a chain of three. In the last one the five empty cells
    // do not touch each other, so no chain fits.
    const std::vector<Case> cases = {
        {"3-1", "{shape:{rows:7", "does not read"},
        {"3-1", replaced(good, "{kind:BLUE,row:1,col:3}", "{kind:BLUE,row:1,col:2}"), "names no cell"},
        {"3-1", replaced(good, "{kind:BLUE,row:1,col:3}", "{kind:BLUE,row:9,col:3}"), "lies outside the board"},
        {"3-1", replaced(good, "{kind:BLUE,row:1,col:3}", "{kind:BLUE,row:4,col:2}"), "the builder refused"},
        {"3-1", replaced(good, "scaleKind:ANY", "scaleKind:ORANGE"), "never offers"},
        {"3-1", replaced(good, "requiredCount:10", "requiredCount:0"), "asks for nothing"},
        {"1-1", replaced(good, "PLAYCHAIN_3_FROM_4", "PLAYCHAIN_4_FROM_5"), "shipped form: play chain"},
        {"1-1", replaced(good, ",triggers:{}", ""), "key \"triggers\" is missing"},
        {"2-1", levelText({". - $ - .", "- . - . -", ". - $ - .", "- . - . -", ". - . - .", "- . - . -", ". - . - ."}),
         "more than one trigger"},
        {"3-1", levelText({"# - r - #", "- # - . -", "# - # - #"}), "region too small"},
        {"3-1", levelText({". - B - .", "- G - R -", "P - . - G", "- B - R -", ". - P - ."}), "stalled at the start"},
    };
    for (const Case& c : cases) {
        auto problems = LevelCheck::check(c.text, c.name);
        EXPECT_TRUE(mentions(problems, c.expected)) << c.expected << " not reported for " << c.text;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the message begins with the level name.
        for (const std::string& p : problems) EXPECT_EQ(p.rfind(c.name + ": ", 0), 0u) << p;
    }
}

TEST(LevelCheck, HiddenCellsTakeNothing) {
    // A hidden cell alone is no fault; the second half moves the blue scale from (4,4) onto the
    // hidden (0,0).
    auto problems = LevelCheck::check(levelText({"# - . - .", "- . - . -", ". - . - .", "- . - . -", ". - . - ."}), "3-1");
    EXPECT_TRUE(problems.empty());
    std::string text = replaced(levelText({"# - . - .", "- . - . -", ". - . - .", "- . - . -", ". - . - B"}),
                                "{kind:BLUE,row:4,col:4}", "{kind:BLUE,row:0,col:0}");
    EXPECT_TRUE(mentions(LevelCheck::check(text, "3-1"), "is on a hidden cell"));
}

TEST(LevelCheck, TutorialBoardMustLetItsScriptThrough) {
    auto designs = Designs::all();
    auto t1 = std::find_if(designs.begin(), designs.end(), [](const Design& d) { return d.name == "t-1"; });
    // Has to stop the test, since t1 is dereferenced from here on.
    ASSERT_NE(t1, designs.end());
    const std::string text = BoardConfiguration::toText(*t1->configuration());
    EXPECT_TRUE(LevelCheck::check(text, "t-1").empty());
    // A scale on the fourth numbered cell, (4,2), blocks the second scripted play.
    auto blocked = *t1;
    blocked.map[4] = ". - P - G -";
    auto problems = LevelCheck::check(BoardConfiguration::toText(*blocked.configuration()), "t-1");
    EXPECT_TRUE(mentions(problems, "numbered cell (4,2)")) << (problems.empty() ? "" : problems.front());
    // Without the scale that completes the first scripted chain, the first play forms none.
    auto chainless = *t1;
    chainless.map[6] = ". - . - P -";
    EXPECT_TRUE(mentions(LevelCheck::check(BoardConfiguration::toText(*chainless.configuration()), "t-1"),
                         "tutorial play 1 forms no chain"));
}

TEST(LevelCheck, TutorialCellsTheLevelLacksAreNamed) {
    // The first stand-alone tutorial numbers cells down to row 5 and across to column 4; a board
    // of four rows and three columns lacks (5,1), (4,2), (2,4), (0,4) and more.
    const std::string small = levelText({". - .", "- . -", ". - .", "- . -"});
    // The name alone selects the script, so an unrelated small board can be checked against the
    // cells of t-1.
    auto problems = LevelCheck::check(small, "t-1");
    EXPECT_TRUE(mentions(problems, "numbered cell (5,1) is no cell of the level"));
    EXPECT_TRUE(mentions(problems, "numbered cell (0,4) is no cell of the level"));
    EXPECT_FALSE(mentions(problems, "numbered cell (2,0)")) << "(2,0) is a cell of that board";
    // The script returns before its first click when cells are missing. A complaint about a
    // refused scale would mean that this early return is gone.
    EXPECT_FALSE(mentions(problems, "does not take the scripted scale")) << "no scripted press is tried";
}

TEST(LevelCheck, CampaignNamesEveryOrdinaryBoardAndTheTutorials) {
    auto names = LevelCheck::campaignFileNames();
    // The exact total catches a lost or an added name that the samples below would miss. They take
    // in both ends of a realm and a two-digit realm, and 1-15 must be absent because a realm ends
    // at board 14.
    EXPECT_EQ(names.size(), 143u);
    for (const char* n : {"1-1", "1-14", "2-8", "2-14", "10-14", "t-1", "t-3"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    EXPECT_EQ(std::find(names.begin(), names.end(), "1-15"), names.end());
}

TEST(Game, ColumnMoverMovesItsColumnAndPlayGoesOn) {
    // Blue on the mover at (2,2) with two blue neighbours: the capture moves column 2 by one cell.
    auto config = BoardMap::toConfiguration({". - B - . - .", "- . - . - . -", ". - ^ - . - .", "- B - . - . -",
                                             ". - R - . - .", "- . - . - . -", ". - G - . - ."},
                                            PlayChainConfiguration::PLAYCHAIN_3_FROM_4(), 3, {{ScaleKind::ANY, 30}});
    gdx::MathUtils::setSeed(3);
    Game game(*config);
    ASSERT_TRUE(game.valid());
    auto& board = game.board();
    board.getPlayChain().setGenerateFixedMode(true);
    // Colours go down in path order: blue on the mover at (2,2), pink on (1,3), green on (0,4).
    // Blue then joins the blue scales at (0,2) and (3,1), which makes the chain of three.
    board.getPlayChain().generateFixed({ScaleKind::BLUE, ScaleKind::PINK, ScaleKind::GREEN});
    ASSERT_TRUE(game.play({board.getHexagon(2, 2), board.getHexagon(1, 3), board.getHexagon(0, 4)}));
    EXPECT_EQ(game.columnMoves(), 1);
    EXPECT_EQ(game.state(), Game::State::PLAYING);
    // The red and green scales of column 2 moved one cell along it; the slot at its start is empty.
    EXPECT_EQ(board.getHexagon(0, 2), nullptr);
    // Stops the test on a missing cell, because the next line dereferences it. The red scale
    // started at (4,2), and the next cell of that column is (6,2).
    ASSERT_NE(board.getHexagon(6, 2), nullptr);
    EXPECT_EQ(board.getHexagon(6, 2)->getScaleKind(), ScaleKind::RED);
    // Only the three captured blue scales count; the pink and the green one stay on the board.
    EXPECT_EQ(board.getTarget().getGoals()[0]->getCollectedScales(), 3);
}

TEST(Game, BombBreaksTheBlocksOfItsColumn) {
    auto config = BoardMap::toConfiguration({". - X - .", "- . - . -", ". - X - .", "- . - . -", ". - * - .",
                                             "- R - . -", ". - R - ."},
                                            PlayChainConfiguration::PLAYCHAIN_3_FROM_4(), 3, {{ScaleKind::ANY, 30}});
    Game game(*config);
    auto& board = game.board();
    board.getPlayChain().setGenerateFixedMode(true);
    // Red lands on the bomb cell (4,2) and joins the red scales at (5,1) and (6,2). That capture
    // sets off the bomb, which must clear both blocks above it in column 2.
    board.getPlayChain().generateFixed({ScaleKind::RED, ScaleKind::GREEN, ScaleKind::BLUE});
    ASSERT_TRUE(game.play({board.getHexagon(4, 2), board.getHexagon(3, 3), board.getHexagon(1, 3)}));
    EXPECT_EQ(game.bombsExploded(), 1);
    EXPECT_FALSE(board.getHexagon(0, 2)->isOccupiedByTrigger());
    EXPECT_FALSE(board.getHexagon(2, 2)->isOccupiedByTrigger());
}

TEST(Solver, WinsAnOpenBoardAndLosesACrampedOne) {
    Solver solver(Bot::Kind::GREEDY, 200);
    auto open = BoardMap::toConfiguration(kOpenBoard, PlayChainConfiguration::PLAYCHAIN_3_FROM_4(), 3, {{ScaleKind::ANY, 9}});
    auto s = solver.solve(*open, {1, 2, 3, 4, 5});
    EXPECT_EQ(s.wins, 5);
    // The board starts with four scales and two plays add six, so winning in two would take nine
    // of those ten.
    EXPECT_GE(s.medianPlays, 3);
    // Three cells in a row: the only play fills them with three colours and the board stalls.
    auto cramped = BoardMap::toConfiguration({".", "-", ".", "-", "."}, PlayChainConfiguration::PLAYCHAIN_3_FROM_4(), 3,
                                             {{ScaleKind::ANY, 3}});
    auto c = solver.solve(*cramped, {1, 2, 3});
    EXPECT_EQ(c.wins, 0);
    // Having no wins could also mean that the play limit was reached; the flag shows that the
    // board really stalled.
    EXPECT_TRUE(solver.play(*cramped, 1).stalled);
}

TEST(Solver, SearchBotWinsToo) {
    Solver solver(Bot::Kind::SEARCH, 200);
    auto open = BoardMap::toConfiguration(kOpenBoard, PlayChainConfiguration::PLAYCHAIN_3_FROM_4(), 3, {{ScaleKind::ANY, 9}});
    // Uses the board, goal and limit of the greedy test, so only the way of choosing plays
    // differs.
    EXPECT_EQ(solver.solve(*open, {1, 2, 3}).wins, 3);
}

TEST(BoardMap, RendersWhatItReads) {
    // Every mark except the gap dash appears exactly once, so a mark that is read or rendered
    // wrongly shows up as a difference at its own place.
    const std::vector<std::string> map = {"c - b - $", "- 1 - ^ -", "# - X - *", "- ~ - v -", "+ - . - R"};
    auto config = BoardMap::toConfiguration(map, PlayChainConfiguration::PLAYCHAIN_3_FROM_4(), 3, {});
    Game game(*config);
    ASSERT_TRUE(game.valid());
    EXPECT_EQ(BoardMap::render(game.board()), map);
    // The second dot of the first row would be a cell at (0,1), where row plus column is odd, so
    // the map must be rejected.
    EXPECT_THROW(BoardMap::toConfiguration({". .", "- ."}, PlayChainConfiguration::PLAYCHAIN_3_FROM_4(), 3, {}),
                 std::invalid_argument);
}
