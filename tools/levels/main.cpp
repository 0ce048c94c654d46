// glimmer-levels: checks, shows, plays and generates the game's level files.
//
//   glimmer-levels check [--campaign] PATH...        one line per problem; exit 1 on any
//   glimmer-levels show FILE                         the board as text, with its goals
//   glimmer-levels solve [--bot greedy|search] [--seeds N] [--first-seed S] [--limit PLAYS]
//                        [--min-win RATE] [--par] PATH...
//                                                    win rate and median plays per level;
//                                                    exit 1 when a level is won on fewer
//                                                    than RATE of the seeds (default: never)
//                                                    or, with --par, misses its par time
//   glimmer-levels gen --out DIR [--seeds N] [--only NAME]
//                                                    writes the designed levels
//
// A PATH is a level file or a folder of them. With --campaign, check also reports every level
// file the campaign and the tutorials read that is missing from the folder.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BoardMap.hpp"
#include "Designs.hpp"
#include "Game.hpp"
#include "LevelCheck.hpp"
#include "Solver.hpp"
#include "TutorialScript.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/MathUtils.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"

namespace fs = std::filesystem;
using namespace glimmerfolds::boards;
using builder::BoardConfiguration;

namespace {

// Returns 2 so that a caller can tell a wrong command line from the 1 that stands for problems
// found.
int usage() {
    std::cerr << "usage: glimmer-levels check [--campaign] PATH...\n"
                 "       glimmer-levels show FILE\n"
                 "       glimmer-levels solve [--bot greedy|search] [--seeds N] [--first-seed S] [--limit PLAYS]\n"
                 "                            [--min-win RATE] [--par] PATH...\n"
                 "       glimmer-levels gen --out DIR [--seeds N] [--only NAME]\n";
    return 2;
}

// Binary mode keeps the bytes as they are on disk, without line-end conversion. When the file
// cannot be opened, text is left untouched.
bool readText(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Campaign order: realm, then board; the tutorials last.
bool levelOrder(const std::string& a, const std::string& b) {
    // The first part of the key puts names without a dash and names starting with t behind the
    // campaign. The second orders by number, not by letter: 2-14 becomes 214 and 10-1 becomes
    // 1001, so realm 10 follows realm 2. The name itself comes last to settle ties.
    auto key = [](const std::string& s) {
        auto dash = s.find('-');
        if (dash == std::string::npos || s[0] == 't') return std::make_tuple(1, s.size() > 2 ? std::atoi(s.c_str() + 2) : 0, s);
        return std::make_tuple(0, std::atoi(s.c_str()) * 100 + std::atoi(s.c_str() + dash + 1), s);
    };
    return key(a) < key(b);
}

std::vector<fs::path> levelFiles(const std::vector<std::string>& paths) {
    std::vector<fs::path> files;
    for (const std::string& p : paths) {
        std::error_code ec;
        // Folders are read one level deep. Anything else, even a path that does not exist, is
        // passed on as a file, so that the command reading it reports the failure.
        if (fs::is_directory(p, ec)) {
            for (const auto& entry : fs::directory_iterator(p, ec))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.emplace_back(p);
        }
    }
    // Sorts by file name alone, so levels from several folders are mixed into one campaign order.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return levelOrder(a.filename().string(), b.filename().string());
    });
    return files;
}

// Collect goals show the amount asked for, while capture and cover goals show how many cells they
// list.
std::string goalText(const Target& target) {
    std::string out;
    for (const auto& goal : target.getGoals()) {
        if (!out.empty()) out += ", ";
        if (auto* c = dynamic_cast<const GoalCollect*>(goal.get()))
            out += "collect " + std::to_string(c->requiredCount) + " " + std::string(ScaleKinds::name(c->scaleKind));
        else if (auto* g = dynamic_cast<const GoalCapture*>(goal.get()))
            out += "capture " + std::to_string(g->coordinates.size()) + " " + std::string(ScaleKinds::name(g->scaleKind));
        else if (auto* v = dynamic_cast<const GoalCover*>(goal.get()))
            out += "cover " + std::to_string(v->coordinates.size());
    }
    return out;
}

int cmdCheck(const std::vector<std::string>& args) {
    bool campaign = false;
    std::vector<std::string> paths;
    for (const std::string& a : args) {
        // Every other argument counts as a path, so an unknown option shows up as a file that
        // cannot be read.
        if (a == "--campaign") campaign = true;
        else paths.push_back(a);
    }
    if (paths.empty()) return usage();
    int problems = 0, files = 0;
    std::vector<fs::path> list = levelFiles(paths);
    for (const fs::path& file : list) {
        std::string text;
        ++files;
        // An unreadable file is one more problem, not the end of the run, so the remaining files
        // still get checked.
        if (!readText(file, text)) {
            std::cout << file.string() << ": cannot be read\n";
            ++problems;
            continue;
        }
        for (const std::string& p : levels::LevelCheck::check(text, file.filename().string())) {
            std::cout << p << "\n";
            ++problems;
        }
    }
    if (campaign) {
        for (const std::string& p : paths) {
            // Only folders can lack a file, so plain file paths are passed over. Each folder is
            // held against the full list by itself; a level present in one does not make up for
            // its absence in another.
            if (!fs::is_directory(p)) continue;
            for (const std::string& name : levels::LevelCheck::campaignFileNames())
                if (!fs::exists(fs::path(p) / name)) {
                    std::cout << name << ": missing from " << p << "\n";
                    ++problems;
                }
        }
    }
    std::cout << files << " files checked, " << problems << " problems\n";
    return problems ? 1 : 0;
}

int cmdShow(const std::vector<std::string>& args) {
    if (args.size() != 1) return usage();
    std::string text;
    if (!readText(args[0], text)) {
        std::cerr << args[0] << ": cannot be read\n";
        return 1;
    }
    auto read = BoardConfiguration::parse(text, fs::path(args[0]).filename().string());
    if (!read.ok()) {
        std::cerr << read.error << "\n";
        return 1;
    }
    // A text can parse and still describe a board that the builder refuses, hence a second test
    // with its own message.
    auto board = builder::BoardBuilder::build(*read.configuration);
    if (!board) {
        std::cerr << args[0] << ": the board cannot be built\n";
        return 1;
    }
    const auto& c = *read.configuration;
    std::cout << fs::path(args[0]).filename().string() << ": " << c.shape->rows << " x " << c.shape->cols << ", "
              << c.playChainConfiguration->name() << ", chains of " << c.combination->length << "\n";
    std::cout << "goals: " << goalText(*c.target) << "\n";
    for (const std::string& line : levels::BoardMap::render(*board)) std::cout << line << "\n";
    return 0;
}

// The defaults of solve; gen starts from them too but sets its own seeds. With minWin at 0, only a
// level that is never won fails on its win rate.
struct SolveOptions {
    levels::Bot::Kind bot = levels::Bot::Kind::GREEDY;
    int seeds = 20;
    std::uint64_t firstSeed = 1;
    int limit = 300;
    double minWin = 0;
    bool par = false;
};

levels::Solver::Summary solveOne(const BoardConfiguration& config, const std::string& name, const SolveOptions& o) {
    std::vector<std::uint64_t> seeds;
    // Consecutive seeds make a run repeatable and give every level the same set: the defaults play
    // seeds 1 to 20.
    for (int i = 0; i < o.seeds; ++i) seeds.push_back(o.firstSeed + static_cast<std::uint64_t>(i));
    levels::Solver solver(o.bot, o.limit);
    const levels::TutorialScript* script = levels::TutorialScript::forLevel(name);
    if (!script) return solver.solve(config, seeds);
    // Runs in each seed's fresh game, so the bot takes over where the scripted clicks end. The
    // problems are dropped here because this command only measures wins and plays.
    return solver.solve(config, seeds, [script](levels::Game& game) {
        std::vector<std::string> ignored;
        script->play(game, ignored);
    });
}

// Plays one seed and prints the board after every play.
int cmdTrace(const BoardConfiguration& config, const std::string& name, const SolveOptions& o) {
    // Seeded before the game is built, so that random draws made while building it repeat as well.
    gdx::MathUtils::setSeed(o.firstSeed);
    levels::Game game(config);
    if (!game.valid()) return 1;
    if (const levels::TutorialScript* script = levels::TutorialScript::forLevel(name)) {
        std::vector<std::string> problems;
        script->play(game, problems);
    }
    levels::Bot bot(o.bot, o.firstSeed);
    // Ends on a win, a stall or the play limit. The break below also ends it when the bot finds no
    // path or the game refuses the one it chose, which would otherwise loop forever without a new
    // play.
    while (game.state() == levels::Game::State::PLAYING && game.plays() < o.limit) {
        auto path = bot.choose(game.board());
        if (path.empty() || !game.play(path)) break;
        std::printf("play %d:", game.plays());
        for (auto* h : path) std::printf(" (%d,%d)", h->getRow(), h->getCol());
        std::printf("  goals:");
        for (const auto& g : game.board().getTarget().getGoals()) std::printf(" %s", g->getFormatedProgress().c_str());
        std::printf("\n");
        for (const std::string& line : levels::BoardMap::render(game.board())) std::printf("  %s\n", line.c_str());
    }
    std::printf("%s after %d plays\n", game.state() == levels::Game::State::WON ? "won" : "not won", game.plays());
    return 0;
}

int cmdSolve(const std::vector<std::string>& args) {
    SolveOptions o;
    bool trace = false;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as a
        // path. At the end of the list it gives an empty string, which atoi turns into 0; for
        // --seeds and --limit that is then raised to 1.
        auto value = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
        if (a == "--bot") {
            std::string v = value();
            if (v == "greedy") o.bot = levels::Bot::Kind::GREEDY;
            else if (v == "search") o.bot = levels::Bot::Kind::SEARCH;
            else return usage();
        } else if (a == "--seeds") o.seeds = std::max(1, std::atoi(value().c_str()));
        else if (a == "--first-seed") o.firstSeed = std::strtoull(value().c_str(), nullptr, 10);
        else if (a == "--limit") o.limit = std::max(1, std::atoi(value().c_str()));
        else if (a == "--min-win") o.minWin = std::atof(value().c_str());
        else if (a == "--par") o.par = true;
        else if (a == "--trace") trace = true;
        else paths.push_back(a);
    }
    if (paths.empty()) return usage();
    int failures = 0, levelsSolved = 0;
    std::printf("%-6s %-20s %4s %6s %6s %5s %6s %5s  %s\n", "level", "chain", "comb", "win", "median", "max", "est s",
                "par", "goals");
    for (const fs::path& file : levelFiles(paths)) {
        const std::string name = file.filename().string();
        std::string text;
        // An unreadable file gets an empty ReadResult in place of a parsed one, so that a single
        // test below handles both failures.
        auto read = readText(file, text) ? BoardConfiguration::parse(text, name) : BoardConfiguration::ReadResult{};
        // The chain configuration is needed below for its length and name. A missing combination
        // is tolerated and printed as 0.
        if (!read.ok() || !read.configuration->playChainConfiguration) {
            std::printf("%-6s does not read\n", name.c_str());
            ++failures;
            continue;
        }
        const auto& config = *read.configuration;
        // Tracing covers only the first level that reads; the files after it are not visited.
        if (trace) return cmdTrace(config, name, o);
        auto s = solveOne(config, name, o);
        ++levelsSolved;
        // For a chain length of 3, secondsPerPlay gives 1.5 + 3.3 = 4.8 seconds, so a median of 10
        // plays is estimated at 48 seconds.
        const double est = s.medianPlays * levels::Solver::secondsPerPlay(config.playChainConfiguration->getLength());
        const long par = levels::Designs::parTime(name);
        std::string verdict;
        // Zero wins needs its own test, because a win rate of 0 is not below the default minimum
        // of 0. It also has to come before the par test: with no win the median is 0, and so is
        // the estimate, which would pass any par. A level gets one verdict at most and so counts
        // as one failure.
        if (s.wins == 0 || s.winRate < o.minWin) verdict = "  NOT WON ENOUGH";
        else if (o.par && par > 0 && est > static_cast<double>(par)) verdict = "  OVER PAR";
        if (!verdict.empty()) ++failures;
        std::printf("%-6s %-20s %4d %5.0f%% %6.1f %5d %6.0f %5ld  %s%s\n", name.c_str(),
                    config.playChainConfiguration->name().c_str(), config.combination ? config.combination->length : 0,
                    100.0 * s.winRate, s.medianPlays, s.maxPlays, est, par, goalText(*config.target).c_str(),
                    verdict.c_str());
        // Solving can be slow, so each row is pushed out as soon as it is ready, even into a pipe
        // or a file.
        std::fflush(stdout);
    }
    // Files that do not read count as failed but not as solved, so the second number can exceed
    // the first.
    std::printf("%d levels solved, %d failed\n", levelsSolved, failures);
    return failures ? 1 : 0;
}

// Scales the collect goals of a design until the solver's median meets its target plays.
bool tune(levels::Design& design, const SolveOptions& o) {
    // Each factor is applied to these original counts. Scaling the already scaled ones would pile
    // up the rounding.
    const auto base = design.collects;
    auto withFactor = [&](double f) {
        design.collects = base;
        // A goal never drops below one scale: 10 at a factor of 0.2 becomes 2, while 2 at 0.2
        // rounds to 0 and is raised to 1.
        for (auto& c : design.collects) c.count = std::max(1, static_cast<int>(std::lround(c.count * f)));
        return design.configuration();
    };
    double lo = 0.2, hi = 6.0, best = lo;
    // Bisects by ratio, since the factor multiplies: the first trial is the square root of 0.2 *
    // 6, about 1.10. Seven steps shrink the ratio of hi to lo from 30 to about 1.03. This counts
    // on larger goals being harder to meet.
    for (int step = 0; step < 7; ++step) {
        const double mid = std::sqrt(lo * hi);
        auto s = solveOne(*withFactor(mid), design.name, o);
        // The median covers won runs only, so without the win rate a design won rarely but quickly
        // would pass. With 8 seeds, 7 wins (0.875) are enough and 6 (0.75) are not.
        if (s.winRate >= 0.85 && s.medianPlays <= design.targetPlays) {
            best = mid;
            lo = mid;
        } else {
            hi = mid;
        }
    }
    // The last trial may have been one that failed, so the design is set back to the best factor
    // here. If no trial passed, that is 0.2, which the loop itself never tried, and this run
    // decides.
    auto s = solveOne(*withFactor(best), design.name, o);
    return s.winRate >= 0.85 && s.medianPlays <= design.targetPlays;
}

int cmdGen(const std::vector<std::string>& args) {
    std::string out, only;
    SolveOptions o;
    // One tune call solves the design eight times, so 8 seeds already mean 64 runs. They are 1000
    // to 1007, apart from the 1 to 20 that solve uses by default.
    o.seeds = 8;
    o.firstSeed = 1000;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto value = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
        if (args[i] == "--out") out = value();
        else if (args[i] == "--only") only = value();
        else if (args[i] == "--seeds") o.seeds = std::max(1, std::atoi(value().c_str()));
        else return usage();
    }
    if (out.empty()) return usage();
    fs::create_directories(out);
    for (levels::Design& d : levels::Designs::all()) {
        if (!only.empty() && d.name != only) continue;
        // The order of the tests matters: tune runs only for designs that ask for it and changes d
        // in place, and lighter drawings are tried only after it fails. A design that fails and
        // has no lighter drawing is still written, as tune left it.
        if (d.tuneCollects && !tune(d, o) && d.lighter) {
            // Goal cells alone take too long: draw the board lighter until it fits.
            const double target = d.targetPlays;
            // The target and the drawing function are copied out because d is overwritten inside
            // the loop. Every step count is thus applied by the first design's own function.
            const auto draw = d.lighter;
            for (int steps = 1; steps <= 4; ++steps) {
                levels::Design lighter = draw(steps);
                lighter.targetPlays = target;
                const bool fits = tune(lighter, o);
                // Stored before the result is tested, so when none of the four fits, the last one
                // is what gets written.
                d = lighter;
                if (fits) break;
            }
        }
        auto config = d.configuration();
        // The first failed write ends the command; levels written before it stay in the folder.
        if (!BoardConfiguration::write(*config, fs::path(out) / d.name)) {
            std::cerr << d.name << ": cannot be written\n";
            return 1;
        }
        std::cout << d.name << ": " << goalText(*config->target) << "\n";
        std::cout.flush();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Silences the game's own logging, so that the output holds only the command's lines.
    gdx::Log::setLevel(gdx::LogLevel::None);
    if (argc < 2) return usage();
    const std::string command = argv[1];
    // The test of argc above makes this range valid; with a command and nothing else it is empty.
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "check") return cmdCheck(args);
    if (command == "show") return cmdShow(args);
    if (command == "solve") return cmdSolve(args);
    if (command == "gen") return cmdGen(args);
    return usage();
}
