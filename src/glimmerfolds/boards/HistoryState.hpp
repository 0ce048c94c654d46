#pragma once

#include <memory>
#include <vector>

#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/ScaleTriplet.hpp"
#include "glimmerfolds/boards/Stats.hpp"
#include "glimmerfolds/boards/Target.hpp"

namespace glimmerfolds::boards {

class Board;

// One snapshot of a board. The scales of an unfinished play are not part of it (their cells are
// stored empty); the play's kinds and cells are stored separately so the play can be offered again.
class HistoryState {
public:
    std::vector<std::unique_ptr<Hexagon>> hexagons;
    std::vector<ScaleKind> playChain;
    std::vector<ScaleTriplet> currentChain;
    std::shared_ptr<Target> target;
    Stats stats;

    HistoryState() = default;
    explicit HistoryState(const Board& board);

    // The empty snapshot, returned for an empty history.
    static const std::shared_ptr<HistoryState>& NONE();

private:
    void copyHexagons(const Board& board);
    void copyPlayChain(const Board& board);
    void copyCurrentChain(const Board& board);
};

}  // namespace glimmerfolds::boards
