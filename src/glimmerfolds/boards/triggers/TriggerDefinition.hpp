#pragma once

#include <string>

namespace glimmerfolds::boards::triggers {

// One entry of a level's trigger list: a program tag at a board position.
struct TriggerDefinition {
    std::string program = "DEFAULT";
    int row = 0;
    int col = 0;

    TriggerDefinition() = default;
    TriggerDefinition(std::string p, int r, int c) : program(std::move(p)), row(r), col(c) {}
    bool operator==(const TriggerDefinition&) const = default;
};

}  // namespace glimmerfolds::boards::triggers
