#pragma once

// A board written as text, one line per grid row and one character per grid slot:
//
//   -  a slot without a cell (row + col odd)      .  an empty cell
//   #  a hidden cell (disabled in the shape)      X  a stone block
//   B R G P O M   an initial scale (blue, red, green, pink, orange, magenta)
//   b r g p       a capture-goal scale of that colour
//   c  a rune stamp (cover goal)                  $  a bag of coins (chest)
//   ^  column mover up                            v  column mover down
//   *  a bomb                                     ~  a visibility switch
//   +  a potion
//   1 2 3 4 5 6   a cell restricted to blue, red, green, pink, orange or magenta
//
// Blanks are ignored. The same notation is printed by `show` for a built board.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"

namespace levels {

using glimmerfolds::boards::ScaleKind;

class BoardMap {
public:
    struct Collect {
        ScaleKind kind;
        int count;
    };

    // Turns a map and the level's other parts into a configuration. The goals come in this
    // order: the collect goals as given, one capture goal per colour (blue, red, green, pink,
    // orange, magenta) and one cover goal. Throws std::invalid_argument on a malformed map.
    static std::shared_ptr<glimmerfolds::boards::builder::BoardConfiguration> toConfiguration(
        const std::vector<std::string>& map, const glimmerfolds::boards::builder::PlayChainConfiguration& chain,
        int combination, const std::vector<Collect>& collects);

    // The board as text in the notation above.
    static std::vector<std::string> render(const glimmerfolds::boards::Board& board);

    static char scaleChar(ScaleKind kind);
    static std::optional<ScaleKind> scaleOf(char ch);
    static std::string kindName(ScaleKind kind);
};

}  // namespace levels
