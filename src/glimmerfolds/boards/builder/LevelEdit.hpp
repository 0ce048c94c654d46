#pragma once

// LevelEdit: what the level editor does to level files, without the editor's screen.
//
//   fileName(level, board, &why)       the level file of an ordinary board of the level table;
//                                      empty (and why) for a battle position, which the table maps
//                                      onto another board's file, and for a position off the table
//   fromBoard(board, edited)           the configuration the board on show stands for: `edited`
//                                      with its restrictions, pre-placed scales, cover and capture
//                                      goals and hidden cells taken from the board's cells
//   writesBack(text, name, &why)       whether a level read from `text` and handed back unchanged
//                                      gives the same text, so editing it loses nothing
//   collectGoalsText / parseCollectGoals  the options dialog's "KIND:COUNT,KIND:COUNT" field
//   resized(shape, rows, cols)         a new outline keeping the hidden flags position by position

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/Shape.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"

namespace glimmerfolds::boards::builder {

class LevelEdit {
public:
    static std::string fileName(int level, int board, std::string* why);
    static std::shared_ptr<BoardConfiguration> fromBoard(const Board& board, const BoardConfiguration& edited);
    static bool writesBack(std::string_view text, const std::string& name, std::string* why);
    static std::string collectGoalsText(const Target& target);
    static std::optional<std::vector<std::shared_ptr<GoalCollect>>> parseCollectGoals(std::string_view text,
                                                                                      std::string* why);
    static std::shared_ptr<Shape> resized(const Shape& shape, int rows, int cols);
    // A fresh level of rows x cols: one collect goal of 6 blue scales, the smallest play chain.
    static std::shared_ptr<BoardConfiguration> defaultLevel(int rows, int cols);
};

}  // namespace glimmerfolds::boards::builder
