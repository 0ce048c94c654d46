#pragma once

#include <memory>
#include <vector>

#include "glimmerfolds/scenes/challenges/Coin.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace glimmerfolds::scenes {

// The coins challenge's coins, reused: a new coin is made only when no free one is left, and
// every coin handed out gets the scene's catch callback.
class PoolCoin {
public:
    PoolCoin(const Coin::Parts& parts, tarvox::extra::SimpleCallbackPtr activeCoinCallback);

    std::shared_ptr<Coin> obtain();
    void free(const std::shared_ptr<Coin>& coin);
    int getFree() const { return static_cast<int>(freeCoins.size()); }
    int made() const { return madeCoins; }

private:
    Coin::Parts parts;
    tarvox::extra::SimpleCallbackPtr callback;
    std::vector<std::shared_ptr<Coin>> freeCoins;
    int madeCoins = 0;
};

}  // namespace glimmerfolds::scenes
