/*
 * Measures a level by letting a bot play it to the end under given seeds. play() runs one game,
 * and solve() repeats it per seed and condenses the results. The seed goes to both the global
 * generator and the bot, and has to be set before the board is built.
 */
#include "Solver.hpp"

#include <algorithm>

#include "Game.hpp"
#include "gdx/core/MathUtils.hpp"

namespace levels {

namespace {
// Works on its own copy, so sorting leaves the caller's order alone. An even count averages the
// middle pair: 4 and 7 give 5.5.
double median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}
}  // namespace

Solver::Run Solver::play(const glimmerfolds::boards::builder::BoardConfiguration& configuration,
                         std::uint64_t seed, const Setup& setup) const {
    gdx::MathUtils::setSeed(seed);
    Game game(configuration);
    Run run;
    if (!game.valid()) {
        run.stalled = true;
        return run;
    }
    if (setup) setup(game);
    Bot bot(kind, seed);
    // A board whose goals are already reached is won at its first state check.
    if (game.board().victoryReached() || game.state() == Game::State::WON) run.won = true;
    while (!run.won && game.state() == Game::State::PLAYING && game.plays() < playLimit) {
        auto path = bot.choose(game.board());
        // A bot without a move and a refused cell both end the run as stalled. Reaching playLimit
        // instead leaves a run neither won nor stalled.
        if (path.empty() || !game.play(path)) {
            run.stalled = true;
            break;
        }
        if (game.state() == Game::State::WON) run.won = true;
    }
    run.stalled = run.stalled || game.state() == Game::State::STALLED;
    run.plays = game.plays();
    run.columnMoves = game.columnMoves();
    run.bombs = game.bombsExploded();
    return run;
}

Solver::Summary Solver::solve(const glimmerfolds::boards::builder::BoardConfiguration& configuration,
                              const std::vector<std::uint64_t>& seeds, const Setup& setup) const {
    Summary s;
    std::vector<int> plays, moves;
    for (std::uint64_t seed : seeds) {
        Run r = play(configuration, seed, setup);
        ++s.runs;
        // Lost runs lower the win rate but stay out of the medians: 3 wins in 4 runs give 0.75 and
        // medians over three values.
        if (!r.won) continue;
        ++s.wins;
        plays.push_back(r.plays);
        moves.push_back(r.columnMoves);
        s.maxPlays = std::max(s.maxPlays, r.plays);
    }
    s.winRate = s.runs ? static_cast<double>(s.wins) / s.runs : 0;
    s.medianPlays = median(plays);
    s.medianColumnMoves = median(moves);
    return s;
}

}  // namespace levels
