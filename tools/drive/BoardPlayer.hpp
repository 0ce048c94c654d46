#pragma once

// `cell` and `play`: presses on the board scene's cells through the same input path as the mouse,
// and whole boards played by the level tool's bot (the one `glimmer-levels solve` uses).

#include <cstdint>
#include <string>

#include "GameDriver.hpp"

namespace gdx {
class Actor;
}

namespace drive {

class BoardPlayer {
public:
    enum class Result { WON, STALLED, LIMIT, REFUSED };
    struct Report {
        Result result = Result::STALLED;
        int plays = 0;
        std::string message;  // why, when the board could not be played at all
        bool played = false;  // false: no board scene, or it never took presses
    };

    BoardPlayer(GameDriver& driver, std::uint64_t seed) : driver(driver), seed(seed) {}

    // Presses the cell; fails when there is no board scene or cell there, or the press would
    // land on another actor.
    GameDriver::Outcome cell(int row, int col);

    // Waits until the board takes presses and nothing moves, then plays the bot's choices through
    // real cell presses until the board is won or stalled, maxPlays plays were made (0: no limit)
    // or the board refuses a press.
    Report play(int maxPlays);

    static const char* name(Result result);

private:
    // A press on a cell's view, once no effect over the cell would take it (at most a few seconds).
    GameDriver::Outcome press(gdx::Actor& view);

    GameDriver& driver;
    std::uint64_t seed;
};

}  // namespace drive
