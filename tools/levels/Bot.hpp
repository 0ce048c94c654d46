#pragma once

// Bot: chooses the next play on a board. Every legal play for the current play chain is
// enumerated (paths of neighbouring cells the board would accept, one per scale, in order);
// each is scored by what it would capture at once (goal cells first, then the scales the collect
// goals still need, then any scale), how it builds groups towards the next capture, and what it
// leaves: no play that would stall the board is taken while another exists.
//   GREEDY  takes the best play by that score.
//   SEARCH  also looks one play ahead over a few sampled next play chains.

#include <cstdint>
#include <vector>

#include "glimmerfolds/boards/Board.hpp"

namespace levels {

class Bot {
public:
    enum class Kind { GREEDY, SEARCH };

    Bot(Kind kind, std::uint64_t seed) : kind(kind), rng(seed * 0x9E3779B97F4A7C15ull + 1) {}

    // The cells of the chosen play in placing order; empty when no play exists.
    std::vector<glimmerfolds::boards::Hexagon*> choose(glimmerfolds::boards::Board& board);

    struct Candidate {
        std::vector<glimmerfolds::boards::Hexagon*> path;
        double score = 0;
    };
    // Every legal play for these kinds with its immediate score (for tests and the look-ahead).
    std::vector<Candidate> candidates(glimmerfolds::boards::Board& board,
                                      const std::vector<glimmerfolds::boards::ScaleKind>& kinds);

private:
    std::uint64_t next();

    Kind kind;
    std::uint64_t rng;
};

}  // namespace levels
