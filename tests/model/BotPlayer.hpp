#pragma once

// A player without a screen: each frame it lets a flying scale land, or, when the board waits
// for a press, presses an available cell (the one touching most scales of the next kind, the
// first in net order on a tie); then the trigger machine runs once and every captured-chain
// flight arrives.

#include <functional>

#include "DynamicsFakes.hpp"

namespace dynfakes {

struct BotPlayer {
    Rig& rig;
    int presses = 0;
    int frames = 0;
    std::function<bool()> finished = [this] { return rig.victories + rig.stalls > 0; };

    explicit BotPlayer(Rig& r) : rig(r) {}

    Hexagon* choose() const {
        Board& board = *rig.board;
        const ScaleKind next = board.getPlayChain().getNextScaleKind();
        Hexagon* best = nullptr;
        int bestScore = -1;
        Board::NeighbourBuffer rows{}, cols{};
        for (Hexagon* cell : board.getNetHexagons()) {
            if (!board.isHexagonAvailable(cell)) continue;
            Board::loadAdjacentCoordinates(*cell, rows, cols);
            int score = 0;
            for (int i = 0; i < Board::MAX_ADJACENT_HEXAGONS; ++i) {
                const Hexagon* n = board.getHexagon(rows[static_cast<std::size_t>(i)], cols[static_cast<std::size_t>(i)]);
                if (n && n->isVisible() && n->getScaleKind() == next) ++score;
            }
            if (score > bestScore) {
                bestScore = score;
                best = cell;
            }
        }
        return best;
    }

    bool waitingForPress() const {
        const PlayChain& chain = rig.board->getPlayChain();
        return rig.boardView->touch && !rig.fly->flying && !rig.vm->isActive() && !chain.isPlayCompleted();
    }

    void frame() {
        ++frames;
        if (rig.fly->flying) {
            rig.fly->land();
        } else if (!finished() && waitingForPress()) {
            if (Hexagon* cell = choose()) {
                ++presses;
                rig.boardView->press(cell);
            }
        }
        rig.vm->run();
        rig.captured->arriveAll();
    }

    // Frames until finished() holds; false when maxFrames ran out first.
    bool play(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (finished()) return true;
            frame();
        }
        return finished();
    }
};

}  // namespace dynfakes
