#include "gdx/core/GameClock.hpp"

#include <atomic>
#include <cmath>

#include "gdx/core/TimeUtils.hpp"

namespace gdx {

namespace {
std::atomic<bool> manualMode{false};
// While manual: the reading. While following the steady clock: the offset added to it, so that
// switching back and forth never makes the reading jump backwards.
std::atomic<std::int64_t> manualNanos{0};
std::atomic<std::int64_t> offsetNanos{0};
}  // namespace

std::int64_t GameClock::nanos() {
    if (manualMode.load()) return manualNanos.load();
    return TimeUtils::nanoTime() + offsetNanos.load();
}

void GameClock::setManual(bool manual) {
    if (manual == manualMode.load()) return;
    if (manual) {
        manualNanos.store(nanos());
        manualMode.store(true);
    } else {
        offsetNanos.store(manualNanos.load() - TimeUtils::nanoTime());
        manualMode.store(false);
    }
}

bool GameClock::isManual() { return manualMode.load(); }

void GameClock::advance(double seconds) {
    if (!manualMode.load() || !std::isfinite(seconds) || seconds <= 0) return;
    manualNanos.fetch_add(static_cast<std::int64_t>(std::llround(seconds * 1e9)));
}

}  // namespace gdx
