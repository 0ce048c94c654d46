/*
 * Turns a play chain configuration into a PlayChain by handing the call to createPlayChain,
 * keeping no state itself.
 */
#pragma once

#include <memory>

#include "glimmerfolds/boards/builder/PlayChainConfiguration.hpp"

namespace glimmerfolds::boards::builder {

class PlayChainBuilder {
public:
    static std::shared_ptr<PlayChain> build(const PlayChainConfiguration& configuration) {
        return configuration.createPlayChain();
    }
};

}  // namespace glimmerfolds::boards::builder
