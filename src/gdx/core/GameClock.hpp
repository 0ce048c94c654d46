#pragma once

// The game's own clock, for durations a player sees: the play clock, the timed rules of the
// mini-games. It is monotonic. Normally it follows the steady clock; a driver (the drive tool, a
// fixed-step test) can take it over, and then it stands still until it is advanced, so scripted
// runs repeat exactly.
//
//   GameClock::nanos(), millis(), seconds()   the current reading (arbitrary origin)
//   GameClock::setManual(true)                stop following the steady clock; keeps the reading
//   GameClock::advance(s)                     moves a manual clock on by s seconds (s > 0 only)

#include <cstdint>

namespace gdx {

class GameClock {
public:
    static std::int64_t nanos();
    static std::int64_t millis() { return nanos() / 1000000; }
    static double seconds() { return static_cast<double>(nanos()) / 1e9; }

    static void setManual(bool manual);
    static bool isManual();
    // Ignored unless the clock is manual, and for zero, negative or non-finite steps.
    static void advance(double seconds);
};

}  // namespace gdx
