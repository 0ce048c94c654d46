#pragma once

// Game: one level played on the real board model, the way the board controller and the board
// scene drive it, without views. A click goes through isHexagonAvailable and play; the close of
// a play starts the trigger machine on the captured cells; the machine runs pass after pass
// until it halts and the board checks its state. A column mover's pause is resumed at once (as
// a cell view does when its slide ends), and a bomb is set off after the machine has halted
// (as the board scene does after its explosion effect).

#include <functional>
#include <memory>
#include <vector>

#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"

namespace levels {

class Game {
public:
    enum class State { PLAYING, WON, STALLED };

    // Builds the board from the configuration (null board when it cannot be built).
    explicit Game(const glimmerfolds::boards::builder::BoardConfiguration& configuration);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    bool valid() const { return board_ != nullptr; }
    glimmerfolds::boards::Board& board() { return *board_; }
    State state() const { return state_; }

    // One click on a cell: false (and nothing placed) when the cell is not available.
    bool click(glimmerfolds::boards::Hexagon* cell);
    // The clicks of one whole play, stopping at the first refused cell.
    bool play(const std::vector<glimmerfolds::boards::Hexagon*>& path);

    // What the board scene does inside the close of a play (before the machine runs), with the
    // number of plays closed before this one, and after a column move has been shown.
    std::function<void(int)> onClosePlay;
    std::function<void()> onAfterColumnMoved;

    int plays() const { return board_ ? board_->getStats().playCount : 0; }
    int columnMoves() const { return columnMoves_; }
    int bombsExploded() const { return bombs_; }
    int goldAwarded() const { return gold_; }

private:
    class CellWatcher;
    class Hooks;
    void settle();

    std::shared_ptr<glimmerfolds::boards::Board> board_;
    std::shared_ptr<Hooks> hooks_;
    std::shared_ptr<glimmerfolds::boards::triggers::TriggerVM> vm_;
    std::vector<std::unique_ptr<CellWatcher>> watchers_;
    std::vector<int> pendingResumes_;
    std::vector<glimmerfolds::boards::Hexagon*> pendingBombs_;
    State state_ = State::PLAYING;
    int columnMoves_ = 0;
    int bombs_ = 0;
    int gold_ = 0;
};

}  // namespace levels
