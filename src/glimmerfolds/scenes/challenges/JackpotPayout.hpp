#pragma once

#include <array>

#include "glimmerfolds/scenes/challenges/SlotValue.hpp"

namespace glimmerfolds::scenes {

// What three stopped reels pay: two or three equal symbols win 2 x 20 or 3 x 30 coins (the
// banana's figures for every symbol), a STAR or RAINBOW match adds 40 or 70; no match pays the
// consolation of 10.
struct JackpotPayout {
    static constexpr int BONUS_COMPENSATION = 10;

    int matches = 0;            // 0, 2 or 3
    int gotCoins = 0;           // the base prize
    int gotCoinsBonus = 0;      // the symbol's bonus, or the consolation after no match
    std::array<bool, 3> fade{}; // the reels that are part of the match

    int won() const { return gotCoins + gotCoinsBonus; }

    static JackpotPayout of(SlotValue a, SlotValue b, SlotValue c);
};

}  // namespace glimmerfolds::scenes
