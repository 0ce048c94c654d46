/*
 * Measures whole seconds on the game clock from the last start() and turns second counts into
 * text. Both formatters go through split(), so they clamp and divide alike.
 */
#include "glimmerfolds/boards/views/TimeTracker.hpp"

#include <algorithm>

#include "gdx/core/Format.hpp"
#include "gdx/core/GameClock.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"

namespace glimmerfolds::boards::views {

namespace {

constexpr int TEXT_LONG_TIME = 636;

struct Hms {
    std::int64_t h, m, s;
};

// 3725 gives 1, 2, 5 and -5 gives 0, 0, 0. Hours are not wrapped into days.
Hms split(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return {seconds / 3600, (seconds / 60) % 60, seconds % 60};
}

// start() leaves the base's fields alone, so isStarted() stays false.
class NoTimeTracker final : public TimeTracker {
public:
    void start() override {}
    std::int64_t getElapsedTime() const override { return 0; }
};

}  // namespace

void TimeTracker::start() {
    startTime = gdx::GameClock::millis();
    started = true;
}

std::int64_t TimeTracker::getElapsedTime() const {
    if (!started) return 0;
    // The division drops the rest: 2999 ms read as 2 seconds.
    return std::max<std::int64_t>(gdx::GameClock::millis() - startTime, 0) / 1000;
}

std::string TimeTracker::format(std::int64_t seconds) {
    const Hms t = split(seconds);
    // 3599 is written as 59:59, 3600 as 01:00:00.
    if (t.h != 0) return gdx::format("%02d:%02d:%02d", t.h, t.m, t.s);
    return gdx::format("%02d:%02d", t.m, t.s);
}

std::string TimeTracker::formatLong(std::int64_t seconds) {
    const Hms t = split(seconds);
    return gdx::format(scenes::extra::MessageBase::get(TEXT_LONG_TIME), t.h, t.m, t.s);
}

const std::shared_ptr<TimeTracker>& TimeTracker::NONE() {
    static const std::shared_ptr<TimeTracker> none = std::make_shared<NoTimeTracker>();
    return none;
}

}  // namespace glimmerfolds::boards::views
