#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "gdx/core/Vector2.hpp"

namespace glimmerfolds::scenes {

class Coin;

// The coins challenge's thrower. While active it keeps at least minCoins coins in flight (one new
// coin per frame while fewer fly), never more than maxCoins, and in between throws one more as
// soon as more than interCoinsDelay milliseconds have passed since the last throw. Times come from
// the game's clock (monotonic; a driver or a test can take it over), so a run with fixed steps
// throws the same coins every time.
class CoinFactory {
public:
    static constexpr int MIN_COINS = 2;
    static constexpr int MAX_COINS = 5;
    static constexpr float INTER_COINS_DELAY = 700;  // milliseconds

    using Obtain = std::function<std::shared_ptr<Coin>()>;
    using Release = std::function<void(const std::shared_ptr<Coin>&)>;
    using Clock = std::function<std::int64_t()>;

    // obtain hands out a coin (from the coin pool), release takes a finished one back. Without a
    // clock the game's clock (gdx::GameClock::millis) is used.
    CoinFactory(int minCoins, int maxCoins, float interCoinsDelay, Obtain obtain, Release release, Clock clock = {});

    void start();
    void stop() { active = false; }
    bool isActive() const { return active; }

    // One frame: throw what the rules allow, fly every coin still in play (delta in seconds, the
    // pointer in stage coordinates), and give back the coins that were caught or left the screen.
    void render(float delta, const gdx::Vector2& pointer);
    void emit();
    void emitCoin();
    bool intervalExpired() const;
    void removeCoin(const std::shared_ptr<Coin>& coin);

    const std::vector<std::shared_ptr<Coin>>& getCoins() const { return coins; }
    std::int64_t getStartTime() const { return startTime; }
    std::int64_t getLastEmissionTime() const { return lastEmissionTime; }

private:
    std::int64_t now() const;

    const int minCoins, maxCoins;
    const float interCoinsDelay;
    Obtain obtain;
    Release release;
    Clock clock;
    std::vector<std::shared_ptr<Coin>> coins, coins2remove;
    std::int64_t startTime = 0, lastEmissionTime = 0;
    bool active = false;
};

}  // namespace glimmerfolds::scenes
