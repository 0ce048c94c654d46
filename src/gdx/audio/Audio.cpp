/*
 * Keeps one process-wide mixer device behind a mutex, so that threads which open, query or close
 * it at the same time see one consistent state. open() makes a single attempt and remembers its
 * outcome, good or bad; close() forgets it, so that the next open() starts anew.
 */
#include "gdx/audio/Audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>

#include "gdx/core/Log.hpp"

namespace gdx {
namespace {

struct DeviceState {
    std::mutex mutex;
    bool tried = false;
    bool open = false;
    // True only when open() itself started SDL's audio subsystem; one that was already running is
    // left alone.
    bool ownsSubsystem = false;
    std::string error;
};

DeviceState& device() {
    static DeviceState d;
    return d;
}

}  // namespace

bool Audio::open() {
    DeviceState& d = device();
    std::lock_guard<std::mutex> lock(d.mutex);
    // A failed attempt is remembered too: later calls return false without logging again.
    if (d.tried) return d.open;
    d.tried = true;
    d.error.clear();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            d.error = SDL_GetError();
            Log::error("Audio", "No audio device (" + d.error + "); sounds and music are silent");
            return false;
        }
        d.ownsSubsystem = true;
    }
    Mix_Init(MIX_INIT_OGG);
    // 44100 Hz, two channels and buffers of 1024 sample frames, about 23 ms each.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        d.error = Mix_GetError();
        Log::error("Audio", "No audio device (" + d.error + "); sounds and music are silent");
        if (d.ownsSubsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            d.ownsSubsystem = false;
        }
        return false;
    }
    Mix_AllocateChannels(CHANNELS);
    d.open = true;
    return true;
}

bool Audio::isOpen() {
    DeviceState& d = device();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.open;
}

void Audio::close() {
    DeviceState& d = device();
    std::lock_guard<std::mutex> lock(d.mutex);
    if (d.open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        if (d.ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    d.open = false;
    d.ownsSubsystem = false;
    d.tried = false;
}

std::string Audio::lastError() {
    DeviceState& d = device();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.error;
}

}  // namespace gdx
