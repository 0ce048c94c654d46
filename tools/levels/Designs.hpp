#pragma once

// Designs: the campaign's boards and the tutorial boards, as maps (BoardMap notation) with their
// play chain, chain length and collect goals. Hand-drawn boards stand where a board teaches
// something through a script; the others are drawn from a table of per-realm parameters by a
// seeded generator, so `gen` writes the same files every time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BoardMap.hpp"

namespace levels {

struct Design {
    std::string name;  // level-file name
    std::vector<std::string> map;
    const glimmerfolds::boards::builder::PlayChainConfiguration* chain = nullptr;
    int combination = 3;
    std::vector<BoardMap::Collect> collects;
    // Plays a reasonable player should need; gen sizes the collect goals towards it.
    double targetPlays = 0;
    bool tuneCollects = false;
    // The same board drawn with its structural goals lightened by that many steps (generated
    // boards only).
    std::function<Design(int)> lighter;

    std::shared_ptr<glimmerfolds::boards::builder::BoardConfiguration> configuration() const {
        return BoardMap::toConfiguration(map, *chain, combination, collects);
    }
};

class Designs {
public:
    // Every board: the campaign's in realm order, then the tutorials.
    static std::vector<Design> all();
    // The par time of a campaign level file (0 for the tutorials).
    static long parTime(const std::string& name);
};

}  // namespace levels
