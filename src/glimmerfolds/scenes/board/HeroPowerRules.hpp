#pragma once

#include <string>

namespace glimmerfolds::scenes::board {

// When a hero power can be used on a board, and what a refused use tells the player. The board
// scene gathers the facts (its own hooks decide each of them, battle boards answer differently)
// and these rules put them together in the one order every power follows:
//
//   forbidden for now (level introduction, zoom, button inactive)  -> ignored, nothing shown
//   Prescience on a stalled board                                  -> ignored, nothing shown
//   not enough coins (banked + won on this board)                  -> "Not enough coins ..."
//   Ray or Berserk with no cell the power could destroy            -> "The board has no scales ..."
//   otherwise                                                      -> paid and used
class HeroPowerRules {
public:
    static constexpr int TEXT_NOT_ENOUGH_COINS = 134;
    static constexpr int TEXT_NO_EFFECT = 527;

    enum class Outcome { Ignored, NotEnoughCoins, NoEffect, Use };

    struct Situation {
        int power = 0;                   // index 0 to 4
        bool temporarilyForbidden = false;
        bool boardStalled = false;
        bool affordable = true;
        bool anyBreakableCell = true;
    };

    HeroPowerRules() = delete;

    static Outcome decide(const Situation& situation);

    // The cost is covered by the profile's coins plus the coins won (or spent) on this board; an
    // exact match is enough.
    static bool affordable(int cost, int profileCoins, int boardCoins);
    // While the level introduction runs (zoom not set up), during the zoom, and while the button
    // is inactive.
    static bool temporarilyForbidden(bool zoomSetup, bool inDecorativeZoom, bool active);
    // How a button is shown on a board: active when its level takes the power and the profile
    // owns it (owned or just awarded), inactive otherwise.
    static bool buttonActive(int profileState, bool levelAccepts);
    // Ray and Berserk destroy scales: with nothing to destroy they would have no effect.
    static bool needsBreakableCell(int power);
    // Plain boards take Prescience, Ray and Berserk; Chains and Fury Storm act on a rival.
    static bool plainBoardAccepts(int power);

    // The refusal shown for an outcome: "<reason> <power name>"; "" for Ignored and Use.
    static std::string refusalMessage(Outcome outcome, int power);
};

}  // namespace glimmerfolds::scenes::board
