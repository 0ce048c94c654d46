/*
 * Keeps the list of flying coins and runs one frame of the thrower in render(): throw, fly, then
 * hand back finished coins. stop() only ends the throwing; coins already in the air go on until
 * they are removed.
 */
#include "glimmerfolds/scenes/challenges/CoinFactory.hpp"

#include <algorithm>
#include <utility>

#include "gdx/core/GameClock.hpp"
#include "glimmerfolds/scenes/challenges/Coin.hpp"

namespace glimmerfolds::scenes {

CoinFactory::CoinFactory(int minC, int maxC, float delay, Obtain o, Release r, Clock c)
    : minCoins(minC), maxCoins(maxC), interCoinsDelay(delay), obtain(std::move(o)), release(std::move(r)),
      clock(std::move(c)) {}

std::int64_t CoinFactory::now() const { return clock ? clock() : gdx::GameClock::millis(); }

void CoinFactory::start() {
    active = true;
    startTime = now();
}

bool CoinFactory::intervalExpired() const {
    return static_cast<float>(now() - lastEmissionTime) > interCoinsDelay;
}

void CoinFactory::emitCoin() {
    std::shared_ptr<Coin> coin = obtain ? obtain() : nullptr;
    // A failed obtain leaves lastEmissionTime alone, so the wait is not restarted.
    if (!coin) return;
    coins.push_back(coin);
    lastEmissionTime = now();
    coin->startMovement();
}

void CoinFactory::emit() {
    if (!active) return;
    const int inFlight = static_cast<int>(coins.size());
    if (inFlight >= maxCoins) return;
    // With minCoins 2 and no coins, i = 0 throws one, then 1 < 1 ends the loop.
    if (inFlight < minCoins) {
        // Both sides move: one coin per frame while fewer than the minimum fly.
        for (int i = 0; i < minCoins - static_cast<int>(coins.size()); ++i) emitCoin();
    }
    // The size is read again because the loop may have added coins. The comparison is strict: 700
    // ms is too early, 701 throws.
    if (static_cast<int>(coins.size()) < maxCoins && intervalExpired()) emitCoin();
}

void CoinFactory::render(float delta, const gdx::Vector2& pointer) {
    emit();
    coins2remove.clear();
    // A catch may not change the list under the loop: fly a copy.
    const std::vector<std::shared_ptr<Coin>> flying = coins;
    // A coin caught in update() is hidden there and collected on the next frame, so it still
    // counts as in flight for that frame's emit().
    for (const auto& coin : flying) {
        if (!coin->isVisible() || coin->isOutOfBounds())
            coins2remove.push_back(coin);
        else
            coin->update(delta, pointer);
    }
    for (const auto& coin : coins2remove) removeCoin(coin);
}

void CoinFactory::removeCoin(const std::shared_ptr<Coin>& coin) {
    auto it = std::find(coins.begin(), coins.end(), coin);
    // A coin no longer listed is not released a second time.
    if (it == coins.end()) return;
    coins.erase(it);
    if (release) release(coin);
}

}  // namespace glimmerfolds::scenes
