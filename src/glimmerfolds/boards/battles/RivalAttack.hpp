#pragma once

#include <memory>

#include "glimmerfolds/boards/battles/Attack.hpp"

namespace glimmerfolds::boards::battles {

// One weighted entry of a rival's attack list; `probability` is cumulative in a rival's list.
struct RivalAttack {
    Attack* attack = &Attack::NONE();
    int count = 0;
    int probability = 0;

    static std::shared_ptr<RivalAttack> create(Attack& attack, int count, int probability) {
        auto r = std::make_shared<RivalAttack>();
        r->attack = &attack;
        r->count = count;
        r->probability = probability;
        return r;
    }
};

}  // namespace glimmerfolds::boards::battles
