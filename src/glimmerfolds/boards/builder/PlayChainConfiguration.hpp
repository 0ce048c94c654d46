/*
 * Defines a fixed set of play-chain settings, each joining a name, a length and the scale kinds it
 * offers. The constructor is private and copying is deleted, so outside code works with references
 * or pointers to the shared constants. PracticeBoardGenerator, for instance, stores the address of
 * one in the board configuration it builds.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "glimmerfolds/boards/PlayChain.hpp"

namespace glimmerfolds::boards::builder {

// The four play-chain variants a level can name. Constants are single objects compared by
// identity.
class PlayChainConfiguration {
public:
    static const PlayChainConfiguration& PLAYCHAIN_3_FROM_4();
    static const PlayChainConfiguration& PLAYCHAIN_4_FROM_5();
    static const PlayChainConfiguration& PLAYCHAIN_4_FROM_6();
    static const PlayChainConfiguration& PLAYCHAIN_5_FROM_6();
    static const std::vector<const PlayChainConfiguration*>& values();
    // The constant with that name, or null.
    static const PlayChainConfiguration* valueOf(const std::string& name);

    std::shared_ptr<PlayChain> createPlayChain() const;
    const std::vector<ScaleKind>& getAvailableScaleKinds() const { return availableScaleKinds; }
    int getLength() const { return length; }
    const std::string& name() const { return name_; }

    // Constants are compared by address, so a copy with equal fields would still count as a
    // different variant.
    PlayChainConfiguration(const PlayChainConfiguration&) = delete;
    PlayChainConfiguration& operator=(const PlayChainConfiguration&) = delete;

private:
    PlayChainConfiguration(std::string n, int l, std::vector<ScaleKind> kinds)
        : name_(std::move(n)), length(l), availableScaleKinds(std::move(kinds)) {}

    std::string name_;
    int length;
    std::vector<ScaleKind> availableScaleKinds;
};

}  // namespace glimmerfolds::boards::builder
