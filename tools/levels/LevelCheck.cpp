/*
 * Checks a level file in stages, from its text to a board that is actually played, and gathers one
 * line per problem. Unreadable text, missing parts or an unbuildable board end the check at once,
 * because the later stages need what the earlier ones produced; other problems accumulate, so one
 * call reports as many as it can. The stages share the problem list, the parsed configuration and
 * the built board. Building and playing draw on the global random generator and the global log, so
 * the seed is set anew before boards that depend on it, and log capture is confined to short
 * scopes.
 */
#include "LevelCheck.hpp"

#include <algorithm>
#include <set>

#include "Game.hpp"
#include "TutorialScript.hpp"
#include "gdx/core/JsonReader.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"

namespace levels {

using namespace glimmerfolds::boards;
using builder::BoardConfiguration;

namespace {

std::string at(int row, int col) { return "(" + std::to_string(row) + "," + std::to_string(col) + ")"; }

bool isFourColours(ScaleKind k) {
    return k == ScaleKind::BLUE || k == ScaleKind::RED || k == ScaleKind::GREEN || k == ScaleKind::PINK;
}

// The builder's refusals arrive as log lines; collect them while a board is built.
class LogCapture {
public:
    // The level is set to Info so that the builder's lines reach the sink. The sink holds this
    // object's address and the destructor installs an empty one, so captures must not be nested:
    // the inner one would silence the outer for the rest of its scope.
    LogCapture() {
        previous = gdx::Log::level();
        gdx::Log::setLevel(gdx::LogLevel::Info);
        gdx::Log::setSink([this](gdx::LogLevel, std::string_view tag, std::string_view message) {
            if (tag == "BasicBoard" || tag == "BoardBuilder") lines.emplace_back(message);
        });
    }
    ~LogCapture() {
        gdx::Log::setSink({});
        gdx::Log::setLevel(previous);
    }
    std::vector<std::string> lines;

private:
    gdx::LogLevel previous;
};

// The cells a chain could ever reach from `start`: visible cells and blocks (a bomb may break
// them), hidden cells only when some trigger can change the board's outline.
int regionSize(const Board& board, const Hexagon* start, bool outlineChanges) {
    std::vector<const Hexagon*> todo{start};
    std::set<const Hexagon*> seen{start};
    for (std::size_t i = 0; i < todo.size(); ++i) {
        Board::NeighbourBuffer rows{}, cols{};
        Board::loadAdjacentCoordinates(*todo[i], rows, cols);
        for (std::size_t k = 0; k < 6; ++k) {
            const Hexagon* h = board.getHexagon(rows[k], cols[k]);
            if (!h || seen.count(h)) continue;
            if (!h->isVisible() && !outlineChanges) continue;
            seen.insert(h);
            todo.push_back(h);
        }
    }
    return static_cast<int>(todo.size());
}

}  // namespace

// rfind with position 0 matches only at the front, which makes this a prefix test. The dash
// matters: "1-4" passes, while "10-4" does not begin with "1-" and is left out.
bool LevelCheck::shippedForm(const std::string& name) {
    if (name.rfind("t-", 0) == 0) return true;
    return name.rfind("1-", 0) == 0 || name.rfind("2-", 0) == 0;
}

std::vector<std::string> LevelCheck::campaignFileNames() {
    // The set removes duplicates when several sublevels share a file. Sublevels that are not
    // SubLevelBasic are passed over.
    std::set<std::string> names;
    for (int level = 1; level <= glimmerfolds::Levels::SIZE; ++level)
        for (int sub = 1; sub <= glimmerfolds::Levels::maxSubLevels(level); ++sub) {
            const glimmerfolds::SubLevel* entry = glimmerfolds::Levels::getSubLevel(level, sub);
            if (entry && dynamic_cast<const glimmerfolds::SubLevelBasic*>(entry))
                names.insert(glimmerfolds::Levels::getLevelFileName(level, sub));
        }
    std::vector<std::string> out(names.begin(), names.end());
    // The set orders names as text, which puts "1-10" before "1-2"; comparing the two halves as
    // numbers gives (1,2) before (1,10).
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        auto split = [](const std::string& s) {
            auto dash = s.find('-');
            return std::make_pair(std::stoi(s.substr(0, dash)), std::stoi(s.substr(dash + 1)));
        };
        return split(a) < split(b);
    });
    // The tutorials are added after the sort because std::stoi would throw on their "t".
    for (const char* t : {"t-1", "t-2", "t-3"}) out.emplace_back(t);
    return out;
}

std::vector<std::string> LevelCheck::check(std::string_view text, const std::string& name) {
    std::vector<std::string> problems;
    // Prefixes the list in place and returns a copy of it. Call it only when returning from
    // check(), since a second call would put the name in front twice.
    const auto named = [&name](std::vector<std::string>& list) {
        for (std::string& p : list) p = name + ": " + p;
        return list;
    };
    auto read = BoardConfiguration::parse(text, name);
    if (!read.ok()) {
        problems.push_back("does not read: " + read.error);
        return named(problems);
    }
    const BoardConfiguration& config = *read.configuration;
    // The code below dereferences these four without testing them again, so a file lacking one of
    // them stops here.
    if (!config.shape || !config.playChainConfiguration || !config.target || !config.combination) {
        problems.push_back("incomplete: shape, play chain, target and combination are all needed");
        return named(problems);
    }
    const Shape& shape = *config.shape;
    const int length = config.combination->length;
    const auto& kinds = config.playChainConfiguration->getAvailableScaleKinds();
    auto offered = [&](ScaleKind k) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
    if (length < 2) problems.push_back("combination length " + std::to_string(length) + " is below 2");
    if (config.target->getGoals().empty()) problems.push_back("the board has no goals");

    // The shipped form of the first realms and the tutorials.
    if (shippedForm(name)) {
        // The text is parsed a second time as plain JSON because the rule concerns keys being
        // written out, which is asked of the text and not of the configuration made from it.
        auto root = gdx::JsonReader::parse(text);
        for (const char* key : {"shape", "playChainConfiguration", "target", "combination", "restriction",
                                "initialScaleSet", "triggers"})
            if (!root.value.has(key)) problems.push_back(std::string("shipped form: key \"") + key + "\" is missing");
        if (config.playChainConfiguration->name() != "PLAYCHAIN_3_FROM_4")
            problems.push_back("shipped form: play chain " + config.playChainConfiguration->name() + " is not PLAYCHAIN_3_FROM_4");
        if (length != 3) problems.push_back("shipped form: combination length " + std::to_string(length) + " is not 3");
        if (config.restriction && !config.restriction->isEmpty()) problems.push_back("shipped form: restricted cells");
        if (shape.rows < 7 || shape.rows > 13 || shape.cols < 4 || shape.cols > 12)
            problems.push_back("shipped form: " + std::to_string(shape.rows) + " x " + std::to_string(shape.cols) +
                               " is outside 7..13 rows and 4..12 columns");
        // A collect goal may ask for ANY kind, but a capture goal has to name one of the four
        // colours. A cover goal falls into the last branch.
        for (const auto& goal : config.target->getGoals()) {
            if (auto* c = dynamic_cast<const GoalCollect*>(goal.get())) {
                if (c->scaleKind != ScaleKind::ANY && !isFourColours(c->scaleKind))
                    problems.push_back("shipped form: collect goal of " + std::string(ScaleKinds::name(c->scaleKind)));
            } else if (auto* g = dynamic_cast<const GoalCapture*>(goal.get())) {
                if (!isFourColours(g->scaleKind))
                    problems.push_back("shipped form: capture goal of " + std::string(ScaleKinds::name(g->scaleKind)));
            } else {
                problems.push_back("shipped form: a goal that is neither collect nor capture");
            }
        }
        if (config.initialScaleSet)
            for (const auto& t : config.initialScaleSet->scales)
                if (!isFourColours(t.kind)) problems.push_back("shipped form: initial scale of " + std::string(ScaleKinds::name(t.kind)));
        if (config.triggers->triggers.size() > 1) problems.push_back("shipped form: more than one trigger");
        for (const auto& d : config.triggers->triggers)
            if (d.program != "CHEST") problems.push_back("shipped form: trigger " + d.program + " is not CHEST");
    }

    // Every coordinate names an existing, visible cell.
    auto cellProblem = [&](const std::string& what, int row, int col) {
        if (row < 0 || col < 0 || row >= shape.rows || col >= shape.cols)
            problems.push_back(what + " at " + at(row, col) + " lies outside the board");
        else if ((row + col) % 2 != 0)
            problems.push_back(what + " at " + at(row, col) + " names no cell");
        else if (shape.isDisabled(row * shape.cols + col))
            problems.push_back(what + " at " + at(row, col) + " is on a hidden cell");
    };
    for (const auto& goal : config.target->getGoals())
        if (auto* g = dynamic_cast<const GoalCoordinates*>(goal.get()))
            for (const Coordinate& p : g->coordinates)
                cellProblem(goal->getKind() == Goal::Kind::CAPTURE ? "capture goal" : "cover goal", p.getFirst(), p.getSecond());
    if (config.initialScaleSet)
        for (const auto& t : config.initialScaleSet->scales) cellProblem("initial scale", t.row, t.col);
    if (config.restriction)
        for (const auto& t : config.restriction->scales) cellProblem("restriction", t.row, t.col);
    for (const auto& d : config.triggers->triggers) {
        cellProblem("trigger " + d.program, d.row, d.col);
        if (d.program == "DEFAULT" || d.program == "CAPTURE_GOAL" || d.program == "COVER_GOAL")
            problems.push_back("trigger " + d.program + " at " + at(d.row, d.col) + " belongs to no level file");
    }

    // The builder places everything.
    std::shared_ptr<Board> board;
    {
        // The capture ends with this block, which restores the log level, while the board lives on
        // for the goal checks. A refusal does not by itself end the check: the builder can log
        // lines and still return a board.
        LogCapture capture;
        board = builder::BoardBuilder::build(config);
        for (const std::string& line : capture.lines) problems.push_back("the builder refused: " + line);
    }
    if (!board) {
        problems.push_back("the board cannot be built");
        return named(problems);
    }

    // Goals reachable in principle.
    bool outlineChanges = false;
    for (const auto& d : config.triggers->triggers)
        if (d.program == "COLUMN_UP" || d.program == "COLUMN_DOWN" || d.program == "SWITCH_VISIBLE") outlineChanges = true;
    for (const auto& goal : config.target->getGoals()) {
        if (auto* c = dynamic_cast<const GoalCollect*>(goal.get())) {
            if (c->scaleKind != ScaleKind::ANY && !offered(c->scaleKind))
                problems.push_back("collect goal of " + std::string(ScaleKinds::name(c->scaleKind)) + " which the play chain never offers");
            if (c->requiredCount <= 0) problems.push_back("collect goal of " + std::to_string(c->requiredCount) + " scales asks for nothing");
        } else if (auto* g = dynamic_cast<const GoalCoordinates*>(goal.get())) {
            if (g->coordinates.empty()) problems.push_back("a goal without cells");
            if (auto* cap = dynamic_cast<const GoalCapture*>(goal.get()); cap && !offered(cap->scaleKind))
                problems.push_back("capture goal of " + std::string(ScaleKinds::name(cap->scaleKind)) + " which the play chain never offers");
            for (const Coordinate& p : g->coordinates) {
                const Hexagon* h = board->getHexagon(p.getFirst(), p.getSecond());
                // Goal cells that are missing or hidden were already reported by cellProblem, so
                // they are not reported again.
                if (!h || !h->isVisible()) continue;
                // For chains of three, a goal cell with a single reachable neighbour has a region
                // of 2 and is reported. A large enough region does not prove that the goal can be
                // met in play.
                if (regionSize(*board, h, outlineChanges) < length)
                    problems.push_back("goal cell " + at(p.getFirst(), p.getSecond()) + " lies in a region too small for a chain");
            }
        }
    }
    for (const Hexagon* h : board->getNetHexagons())
        if (h->isRestricted() && !offered(h->getRestriction()))
            problems.push_back("cell " + at(h->getRow(), h->getCol()) + " is restricted to " +
                               std::string(ScaleKinds::name(h->getRestriction())) + " which the play chain never offers");

    // Not stalled at the start, whatever the first chain; goals not reached before any play.
    {
        // These builds repeat the refusals already reported above, so their lines are caught and
        // dropped.
        LogCapture quiet;
        if (board->victoryReached()) problems.push_back("the goals are reached before the first play");
        std::set<std::vector<ScaleKind>> tried;
        // The first chain depends on the random seed, so the board is rebuilt under 24 seeds and
        // each distinct chain is tested once. This is a sample: a chain that none of the seeds
        // produces stays untested. The first stalled chain ends the loop, so at most one line is
        // added.
        for (std::uint64_t seed = 1; seed <= 24; ++seed) {
            gdx::MathUtils::setSeed(seed);
            auto fresh = builder::BoardBuilder::build(config);
            const auto& first = fresh->getPlayChain().getScales();
            if (!tried.insert(first).second) continue;
            if (fresh->isStalled()) {
                std::string chainText;
                for (ScaleKind k : first) chainText += std::string(chainText.empty() ? "" : " ") + std::string(ScaleKinds::name(k));
                problems.push_back("stalled at the start for the play chain " + chainText);
                break;
            }
        }
    }

    // Tutorial scripts.
    if (const TutorialScript* script = TutorialScript::forLevel(name)) {
        LogCapture quiet;
        // The loop above leaves the generator in a state that depends on how many boards it built;
        // a fixed seed gives the script the same starting point every time.
        gdx::MathUtils::setSeed(1);
        Game game(config);
        if (game.valid()) script->play(game, problems);
    }
    return named(problems);
}

}  // namespace levels
