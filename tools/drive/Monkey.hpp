#pragma once

// `monkey SECONDS`: random presses on shown, touchable actors and on random points, and random
// keys, drawn from the run's seed. It never sends the window's close request and never presses the
// quit scene's Yes or the main menu's web buttons (nor keys while the quit scene is up).

#include <cstdint>
#include <string>

#include "GameDriver.hpp"
#include "gdx/core/RandomXS128.hpp"

namespace drive {

class Monkey {
public:
    Monkey(GameDriver& driver, std::uint64_t seed);

    // Runs for that much game time; false when the game ended before.
    bool run(double seconds);
    int actions() const { return actions_; }

    // Actors it never presses, in the scene that has them.
    static bool forbidden(const std::string& scene, const gdx::Actor& actor, const std::string& quitScene);

private:
    bool pressSomething();

    GameDriver& driver;
    gdx::RandomXS128 random;
    int actions_ = 0;
};

}  // namespace drive
