#pragma once

#include <cstdint>
#include <string>

namespace tarvox::app::audio {
class ISoundPlayer;
}

namespace glimmerfolds::scenes {

// One looping sound a scene starts and must stop on every way out. It remembers the instance it
// started and forgets it once stopped, so a stale instance id is never handed to the player: a
// later stop can never silence another sound (or a later instance of this one).
class LoopSound {
public:
    LoopSound(tarvox::app::audio::ISoundPlayer* player, std::string name);

    // Stops the instance this object started (if any), then starts a new loop.
    void start();
    // Stops the instance this object started; nothing when none is running.
    void stop();
    bool isRunning() const { return instance >= 0; }
    std::int64_t getInstance() const { return instance; }

private:
    tarvox::app::audio::ISoundPlayer* player;
    const std::string name;
    std::int64_t instance = -1;
};

}  // namespace glimmerfolds::scenes
