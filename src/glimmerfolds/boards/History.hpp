#pragma once

#include <memory>
#include <vector>

#include "glimmerfolds/boards/HistoryState.hpp"

namespace glimmerfolds::boards {

// The undo stack of one board (unbounded).
class History {
public:
    explicit History(const Board& b) : board(b) {}
    bool isEmpty() const { return states.empty(); }
    void push() { states.push_back(std::make_shared<HistoryState>(board)); }
    // The latest snapshot, removed; HistoryState::NONE() when empty.
    std::shared_ptr<HistoryState> pop() {
        if (states.empty()) return HistoryState::NONE();
        auto s = states.back();
        states.pop_back();
        return s;
    }
    std::size_t size() const { return states.size(); }

private:
    const Board& board;
    std::vector<std::shared_ptr<HistoryState>> states;
};

}  // namespace glimmerfolds::boards
