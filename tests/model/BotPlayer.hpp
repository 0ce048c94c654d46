#pragma once

// A player without a screen: each frame it lets a flying scale land, or, when the board waits
// for a press, presses an available cell (the one touching most scales of the next kind among
// those from which the play can still be completed, the first in net order on a tie); then the
// trigger machine runs once and every captured-chain flight arrives.

#include <algorithm>
#include <functional>
#include <vector>

#include "DynamicsFakes.hpp"

namespace dynfakes {

struct BotPlayer {
    Rig& rig;
    int presses = 0;
    int frames = 0;
    std::function<bool()> finished = [this] { return rig.victories + rig.stalls > 0; };

    explicit BotPlayer(Rig& r) : rig(r) {}

    // A free cell from which `remaining` more scales can still be placed along neighbours.
    bool canContinue(const Hexagon* cell, int remaining, std::vector<const Hexagon*>& path) const {
        if (remaining <= 0) return true;
        Board::NeighbourBuffer rows{}, cols{};
        Board::loadAdjacentCoordinates(*cell, rows, cols);
        for (int i = 0; i < Board::MAX_ADJACENT_HEXAGONS; ++i) {
            const Hexagon* n = rig.board->getHexagon(rows[static_cast<std::size_t>(i)], cols[static_cast<std::size_t>(i)]);
            if (!n || !rig.board->isHexagonReleased(n)) continue;
            if (std::find(path.begin(), path.end(), n) != path.end()) continue;
            path.push_back(n);
            const bool ok = canContinue(n, remaining - 1, path);
            path.pop_back();
            if (ok) return true;
        }
        return false;
    }

    Hexagon* choose() const {
        Board& board = *rig.board;
        const PlayChain& chain = board.getPlayChain();
        const ScaleKind next = chain.getNextScaleKind();
        const int remaining = chain.getChainSize() - chain.getNext() - 1;
        Hexagon* best = nullptr;
        int bestScore = 0;
        Board::NeighbourBuffer rows{}, cols{};
        for (Hexagon* cell : board.getNetHexagons()) {
            if (!board.isHexagonAvailable(cell)) continue;
            Board::loadAdjacentCoordinates(*cell, rows, cols);
            int score = 1;
            for (int i = 0; i < Board::MAX_ADJACENT_HEXAGONS; ++i) {
                const Hexagon* n = board.getHexagon(rows[static_cast<std::size_t>(i)], cols[static_cast<std::size_t>(i)]);
                if (n && n->isVisible() && n->getScaleKind() == next) score += 10;
            }
            std::vector<const Hexagon*> path{cell};
            if (!canContinue(cell, remaining, path)) score -= 1000;  // a dead end for this play
            if (!best || score > bestScore) {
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
