#pragma once

// TutorialScript: the scripted start of a tutorial board. The tutorial scenes offer fixed plays
// and accept only the numbered cells, in order; a level file for such a board must let exactly
// those clicks through, and each scripted play should show what the board teaches.

#include <string>
#include <utility>
#include <vector>

#include "Game.hpp"
#include "glimmerfolds/boards/ScaleKind.hpp"

namespace levels {

class TutorialScript {
public:
    enum class After { RANDOM, KEEP_FIXED, RANDOM_AFTER_COLUMN_MOVE };
    enum class Shows { CHAINS, SEVERAL_CHAINS, CAPTURE_GOAL, COVER_GOAL, CHEST, COLUMN_MOVE, NOTHING };

    std::string level;                                        // level-file name
    std::vector<std::vector<glimmerfolds::boards::ScaleKind>> fixedPlays;
    std::vector<std::pair<int, int>> cells;                   // numbered cells in placing order
    After after = After::RANDOM;                              // the chain once the fixed plays are used
    Shows shows = Shows::NOTHING;                             // what each scripted play must do
    bool wonByScript = false;                                 // the board ends with its last fixed play
    std::vector<std::pair<int, int>> goalCells;               // cells that blink after the first play

    // The script for that level-file name, or null.
    static const TutorialScript* forLevel(const std::string& level);
    static const std::vector<TutorialScript>& all();

    // Sets up the game's scene behaviour and plays the scripted clicks; problems are appended.
    // Returns false when a click was refused (the game then stands where it stopped).
    bool play(Game& game, std::vector<std::string>& problems) const;
};

}  // namespace levels
