#pragma once

namespace glimmerfolds::boards::views {

// What the level-completion result reads of the board scene that was won: the coins and score
// won (and coins spent) on this board, and what the scene pays for the slowest and for the best
// completion.
class ICompletionScene {
public:
    virtual ~ICompletionScene() = default;
    virtual int getLevelCoins() const = 0;
    virtual int getLevelCoinsUsed() const = 0;
    virtual int getLevelScore() const = 0;
    virtual int getMinCompletionCoins() const = 0;
    virtual int getBestCompletionCoins() const = 0;
};

}  // namespace glimmerfolds::boards::views
