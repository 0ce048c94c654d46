#pragma once

#include <string>

namespace glimmerfolds {

// One board of the story campaign: an ordinary board, a mini-boss battle or a boss battle.
// The concrete class tells the kind (SubLevelBasic, SubLevelMiniBossBattle, SubLevelBossBattle).
class SubLevel {
public:
    virtual ~SubLevel() = default;

    // The cut-scene shown before the board; empty when there is none.
    virtual const std::string& getCidiName() const = 0;
    // Ordinary boards: the board's number within its realm (level-file name).
    // Battles: the 1-based number of the story battle.
    virtual int getIndex() const = 0;
    // The scene that plays the board.
    virtual const std::string& getSceneName() const = 0;
    virtual bool hasCidi() const { return !getCidiName().empty(); }
};

}  // namespace glimmerfolds
