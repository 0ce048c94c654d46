#pragma once

#include <memory>
#include <string>

#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/Touchable.hpp"

namespace glimmerfolds::boards::views {

// One row of the chain reward table: the congratulation image, the score, the voice and whether
// the score counts once per chain.
struct ChainRewardsEntry {
    std::shared_ptr<gdx::Actor> actor;
    int score = 0;
    std::string audio;
    bool comboChain = false;

    ChainRewardsEntry() = default;
    ChainRewardsEntry(std::shared_ptr<gdx::Actor> image, int points, std::string voice, bool perChain = false)
        : actor(std::move(image)), score(points), audio(std::move(voice)), comboChain(perChain) {
        if (actor) actor->setTouchable(gdx::Touchable::disabled);
    }
};

}  // namespace glimmerfolds::boards::views
