/*
 * Defines the fixed set of play chain configurations, each pairing a length with the scale kinds
 * available to it. Each one is a function-local static, built on first use and kept until the
 * program ends, so plain pointers to it can be stored, as BoardConfiguration does. The values list
 * gathers them, and valueOf searches that list by name.
 */
#include "glimmerfolds/boards/builder/PlayChainConfiguration.hpp"

namespace glimmerfolds::boards::builder {

using K = ScaleKind;

const PlayChainConfiguration& PlayChainConfiguration::PLAYCHAIN_3_FROM_4() {
    static const PlayChainConfiguration c("PLAYCHAIN_3_FROM_4", 3, {K::BLUE, K::RED, K::GREEN, K::PINK});
    return c;
}
const PlayChainConfiguration& PlayChainConfiguration::PLAYCHAIN_4_FROM_5() {
    static const PlayChainConfiguration c("PLAYCHAIN_4_FROM_5", 4, {K::BLUE, K::RED, K::GREEN, K::PINK, K::ORANGE});
    return c;
}
const PlayChainConfiguration& PlayChainConfiguration::PLAYCHAIN_4_FROM_6() {
    static const PlayChainConfiguration c("PLAYCHAIN_4_FROM_6", 4,
                                          {K::BLUE, K::RED, K::GREEN, K::PINK, K::ORANGE, K::MAGENTA});
    return c;
}
const PlayChainConfiguration& PlayChainConfiguration::PLAYCHAIN_5_FROM_6() {
    static const PlayChainConfiguration c("PLAYCHAIN_5_FROM_6", 5,
                                          {K::BLUE, K::RED, K::GREEN, K::PINK, K::ORANGE, K::MAGENTA});
    return c;
}

// A new configuration must be added here as well, or valueOf will not find it.
const std::vector<const PlayChainConfiguration*>& PlayChainConfiguration::values() {
    static const std::vector<const PlayChainConfiguration*> all = {&PLAYCHAIN_3_FROM_4(), &PLAYCHAIN_4_FROM_5(),
                                                                   &PLAYCHAIN_4_FROM_6(), &PLAYCHAIN_5_FROM_6()};
    return all;
}

// The match is exact and case-sensitive; an unknown name gives null, which the caller must check.
const PlayChainConfiguration* PlayChainConfiguration::valueOf(const std::string& n) {
    for (const PlayChainConfiguration* c : values())
        if (c->name_ == n) return c;
    return nullptr;
}

// Each call makes a separate PlayChain.
std::shared_ptr<PlayChain> PlayChainConfiguration::createPlayChain() const {
    return std::make_shared<PlayChain>(length, availableScaleKinds);
}

}  // namespace glimmerfolds::boards::builder
