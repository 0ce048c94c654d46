/*
 * Hands out the coin returned last, or builds one from the stored parts when none is free.
 */
#include "glimmerfolds/scenes/challenges/PoolCoin.hpp"

#include <algorithm>
#include <utility>

namespace glimmerfolds::scenes {

PoolCoin::PoolCoin(const Coin::Parts& p, tarvox::extra::SimpleCallbackPtr activeCoinCallback)
    : parts(p), callback(std::move(activeCoinCallback)) {}

std::shared_ptr<Coin> PoolCoin::obtain() {
    std::shared_ptr<Coin> coin;
    if (freeCoins.empty()) {
        coin = std::make_shared<Coin>(parts);
        ++madeCoins;
    } else {
        coin = std::move(freeCoins.back());
        freeCoins.pop_back();
    }
    // Set at each hand-out, for reused coins too; with no scene callback the coin gets NONE()
    // instead of null.
    coin->setClickCallback(callback ? callback : tarvox::extra::SimpleCallback::NONE());
    return coin;
}

void PoolCoin::free(const std::shared_ptr<Coin>& coin) {
    // A coin listed twice could be handed out twice.
    if (!coin || std::find(freeCoins.begin(), freeCoins.end(), coin) != freeCoins.end()) return;
    freeCoins.push_back(coin);
}

}  // namespace glimmerfolds::scenes
