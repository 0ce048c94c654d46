/*
 * Keeps a level's trigger definitions as an ordered list that can be extended and cleared by
 * position.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "glimmerfolds/boards/triggers/TriggerDefinition.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"

namespace glimmerfolds::boards::triggers {

// A level's trigger list, in file order.
class TriggerSet {
public:
    std::vector<TriggerDefinition> triggers;

    // Stores only the program's tag, and does not replace an earlier definition at the same
    // position. The returned reference is valid until the list next changes.
    TriggerDefinition& add(const TriggerProgram& program, int row, int col) {
        triggers.emplace_back(program.getTag(), row, col);
        return triggers.back();
    }
    // Removes every definition at that position.
    void clear(int row, int col) {
        triggers.erase(std::remove_if(triggers.begin(), triggers.end(),
                                      [&](const TriggerDefinition& d) { return d.row == row && d.col == col; }),
                       triggers.end());
    }
    // Order counts: the same definitions in another sequence compare unequal.
    bool operator==(const TriggerSet&) const = default;
};

}  // namespace glimmerfolds::boards::triggers
