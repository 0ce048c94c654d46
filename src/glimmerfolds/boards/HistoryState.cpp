/*
 * Builds an undo snapshot by copying the board's net cells, offered kinds, current chain, target
 * and stats. The cells are fresh copies with cloned triggers, so later moves on the board don't
 * alter them.
 */
#include "glimmerfolds/boards/HistoryState.hpp"

#include "glimmerfolds/boards/Board.hpp"

namespace glimmerfolds::boards {

HistoryState::HistoryState(const Board& board) {
    copyHexagons(board);
    copyPlayChain(board);
    copyCurrentChain(board);
    target = Target::createCopy(board.getTarget());
    stats = Stats::createCopy(board.getStats());
}

const std::shared_ptr<HistoryState>& HistoryState::NONE() {
    // Built without a board, so its lists are empty and its target is null; every caller gets this
    // same object.
    static const std::shared_ptr<HistoryState> none = std::make_shared<HistoryState>();
    return none;
}

void HistoryState::copyHexagons(const Board& board) {
    for (Hexagon* cell : board.getNetHexagons()) {
        auto copy = Hexagon::createCopy(*cell);
        // Empties the copy only; the board's own cell keeps its scale.
        if (board.inCurrentPlayChain(cell)) copy->take(ScaleKind::NONE);
        hexagons.push_back(std::move(copy));
    }
}

void HistoryState::copyPlayChain(const Board& board) {
    const PlayChain& chain = board.getPlayChain();
    for (int i = 0; i < chain.getChainSize(); ++i) playChain.push_back(chain.getOffsetScaleKind(i));
}

void HistoryState::copyCurrentChain(const Board& board) {
    // Stores kind and position by value, as the live cell may be emptied or moved later.
    for (const Hexagon* cell : board.getCurrentChain()) currentChain.emplace_back(cell->getScaleKind(), cell->getRow(), cell->getCol());
}

}  // namespace glimmerfolds::boards
