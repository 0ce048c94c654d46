#pragma once

// What `cell` and `play` need of the board scene on screen. The board scene answers through the
// implementation in BoardAccess.cpp; every other screen has none.

#include <memory>
#include <optional>
#include <utility>

namespace gdx {
class Actor;
}
namespace glimmerfolds::boards {
class Board;
}

namespace drive {

class GameDriver;

class BoardAccess {
public:
    virtual ~BoardAccess() = default;

    // The board scene on screen, or nullptr when the current screen is no board scene.
    static std::unique_ptr<BoardAccess> of(GameDriver& driver);

    // The board's model.
    virtual glimmerfolds::boards::Board& board() = 0;
    // The board takes presses and nothing on it moves (no flight, no effect, no message shown).
    virtual bool takesPresses() = 0;
    // The view of the cell a player presses, or nullptr.
    virtual gdx::Actor* cellActor(int row, int col) = 0;
    virtual bool won() = 0;
    virtual bool stalled() = 0;
    // On a tutorial board whose script names the cell for the next scale: that cell (row, col).
    virtual std::optional<std::pair<int, int>> scriptedCell() { return std::nullopt; }
    // On the tutorial board that teaches taking a scale back: the cell of the scale it waits to
    // see taken back.
    virtual std::optional<std::pair<int, int>> takeBackCell() { return std::nullopt; }
};

}  // namespace drive
