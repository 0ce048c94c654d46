#pragma once

// Clocks, like the framework's TimeUtils.
//   millis()   wall-clock milliseconds since 1970 (for dates and file stamps)
//   nanoTime() a monotonic nanosecond count with an arbitrary origin (for durations)
//   timeSinceMillis(prev), timeSinceNanos(prev)
//   nanosToMillis(n), millisToNanos(m)

#include <cstdint>

namespace gdx {

class TimeUtils {
public:
    static std::int64_t millis();
    static std::int64_t nanoTime();
    static std::int64_t timeSinceMillis(std::int64_t previous) { return millis() - previous; }
    static std::int64_t timeSinceNanos(std::int64_t previous) { return nanoTime() - previous; }
    static constexpr std::int64_t nanosToMillis(std::int64_t nanos) { return nanos / 1000000; }
    static constexpr std::int64_t millisToNanos(std::int64_t millis) { return millis * 1000000; }
};

}  // namespace gdx
