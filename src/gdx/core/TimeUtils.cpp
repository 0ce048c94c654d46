/*
 * Reads the system clock for dates and the steady clock for durations; the two counts share no
 * common origin.
 */
#include "gdx/core/TimeUtils.hpp"

#include <chrono>

namespace gdx {

std::int64_t TimeUtils::millis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t TimeUtils::nanoTime() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace gdx
