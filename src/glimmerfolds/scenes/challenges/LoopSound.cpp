/*
 * Starts and stops a named loop through the player, with a negative id standing for "nothing
 * running".
 */
#include "glimmerfolds/scenes/challenges/LoopSound.hpp"

#include <utility>

#include "tarvox/app/audio/ISoundPlayer.hpp"

namespace glimmerfolds::scenes {

LoopSound::LoopSound(tarvox::app::audio::ISoundPlayer* p, std::string n) : player(p), name(std::move(n)) {}

void LoopSound::start() {
    stop();
    if (player) instance = player->playLoop(name);
}

void LoopSound::stop() {
    if (instance < 0) return;
    const std::int64_t running = instance;
    // Forgotten before the player is called, so a repeated stop returns early.
    instance = -1;
    if (player) player->stopSound(name, running);
}

}  // namespace glimmerfolds::scenes
