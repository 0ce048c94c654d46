#pragma once

// LevelCheck: what must hold for a level file before it ships. One text line per problem:
//   - the file reads (the format of the level files, every key known, every name valid);
//   - the board can be built, and building it places every initial scale, trigger and
//     restriction (the builder refuses and logs those on cells that cannot take them);
//   - every coordinate names an existing, visible cell of the board;
//   - every goal can be reached in principle: kinds the play chain offers, goal cells inside a
//     region of enough cells for a chain, restricted cells of a kind the chain offers;
//   - the board is not stalled at the start;
//   - the boards of the first two realms and the tutorials keep to the shipped form (all seven
//     keys, three of four kinds, chains of three, no restrictions, 7 to 13 rows and 4 to 12
//     columns, collect and capture goals of the four first colours, at most one bag of coins);
//   - a tutorial board lets its scripted clicks through and shows what it teaches.

#include <string>
#include <string_view>
#include <vector>

namespace levels {

class LevelCheck {
public:
    // Problems of one level file's text; `name` is the level-file name ("2-7", "t-1").
    static std::vector<std::string> check(std::string_view text, const std::string& name);
    // Whether the shipped form applies to that level-file name.
    static bool shippedForm(const std::string& name);
    // The level-file names the campaign and the tutorials read.
    static std::vector<std::string> campaignFileNames();
};

}  // namespace levels
