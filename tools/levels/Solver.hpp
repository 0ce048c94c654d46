#pragma once

// Solver: plays one level many times, one seed of the shared random generator per run, with a
// bot choosing every play, and sums up how often and how fast the level was won.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Bot.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"

namespace levels {

class Game;

class Solver {
public:
    struct Run {
        bool won = false;
        bool stalled = false;
        int plays = 0;
        int columnMoves = 0;
        int bombs = 0;
    };
    struct Summary {
        int runs = 0;
        int wins = 0;
        double winRate = 0;
        double medianPlays = 0;  // over the won runs; 0 when none was won
        int maxPlays = 0;        // over the won runs
        double medianColumnMoves = 0;
    };

    // Runs on a fresh game before the bot's first play (a tutorial's scripted start).
    using Setup = std::function<void(Game&)>;

    Solver(Bot::Kind kind, int playLimit) : kind(kind), playLimit(playLimit) {}

    Run play(const glimmerfolds::boards::builder::BoardConfiguration& configuration, std::uint64_t seed,
             const Setup& setup = {}) const;
    Summary solve(const glimmerfolds::boards::builder::BoardConfiguration& configuration,
                  const std::vector<std::uint64_t>& seeds, const Setup& setup = {}) const;

    // Seconds a reasonable player needs for one play of a chain of that size (thinking included).
    static double secondsPerPlay(int chainSize) { return 1.5 + 1.1 * chainSize; }

private:
    Bot::Kind kind;
    int playLimit;
};

}  // namespace levels
