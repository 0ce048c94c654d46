#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "glimmerfolds/boards/ScaleKind.hpp"

namespace glimmerfolds {

namespace boards {
class Board;
}

// One tutorial board: the script the scene plays on top of the board, as data. The tutorial
// scenes play these rows, and the level tool replays the scripted presses against the level files
// (tools/levels), so both read the same table.
struct TutorialBoard {
    using Cell = std::pair<int, int>;  // (row, column); a row of -1 or less accepts any cell

    // What the play chain does once the fixed plays are used up.
    enum class After {
        RANDOM,                    // fixed generation off after the first play
        KEEP_FIXED,                // the last fixed play stays (the board is won by its script)
        RANDOM_AFTER_COLUMN_MOVE,  // fixed generation off, and a new chain, when a column moves
    };
    // When the numbers on the first three scripted cells appear.
    enum class Numbers {
        NONE,
        AT_OK,         // with the pointing arrow, when the message's OK is pressed
        WITH_PICTURE,  // with the first picture, while the message is open; the arrow at OK
        AFTER_DELAY,   // 3 s after the start, without an arrow
    };

    // A picture shown inside the message window while a tutorial board explains its feature: a copy
    // of an image (or particle effect) of the board scene's actor list, placed in the window's own
    // coordinates and shown a while after the board starts.
    struct Picture {
        enum class From {
            MESSAGE_POINT,   // the window's picture point (700, 195) + (dx, dy)
            CENTRED_ON,      // centred on picture `of`
            POSITION_OF,     // picture `of`'s position + (dx, dy)
            RIGHT_OF,        // (x + width of picture `of`) + dx, its y + dy
        };
        std::string actor;       // the actor of the board scene's list that is copied
        std::string name;        // the copy's name in the window
        From from = From::MESSAGE_POINT;
        int of = -1;             // the picture the placement refers to (an index of the same list)
        float dx = 0, dy = 0;
        float scale = 1;
        float width = 0, height = 0;  // the picture's size; 0: the copied actor's own
        float delay = 4;         // seconds after the start of the board at which it shows
        boards::ScaleKind tint = boards::ScaleKind::NONE;  // particle pictures: the colour of their particles
    };

    std::string scene;      // the scene (and class) name
    std::string levelFile;  // the level file it plays ("t-1", "2-1", ...)
    int textId = 0;         // the introductory message (text store)
    float messageDelay = 3;
    // The fixed plays, one per step of the script (the first play, then after each closed play).
    std::vector<std::vector<boards::ScaleKind>> fixedPlays;
    // The scripted placements in placing order.
    std::vector<Cell> cells;
    After after = After::RANDOM;
    Numbers numbers = Numbers::NONE;
    // Cells that blink after the first play (the goals it talks about).
    std::vector<Cell> blinkCells;
    // A guided board: a hint for a wrong cell and for a press on the offered scales, no arrow.
    bool guided = false;
    // The board starts without stopping the sounds already playing.
    bool keepsSounds = false;
    std::vector<Picture> pictures;

    // The row of that scene, or null.
    static const TutorialBoard* forScene(std::string_view scene);
    // The row that plays that level file, or null.
    static const TutorialBoard* forLevelFile(std::string_view levelFile);
    static const std::vector<TutorialBoard>& all();

    // The scripted cells that the board lacks (rows of -1 or less, "any cell", never count).
    static std::vector<Cell> missingCells(const boards::Board& board, const std::vector<Cell>& cells);
};

}  // namespace glimmerfolds
