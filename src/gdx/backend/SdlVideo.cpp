/*
 * Starts SDL's video subsystem at most once per process, behind a mutex, and remembers only a
 * successful start.
 */
#include "gdx/backend/SdlVideo.hpp"

#include <SDL.h>

#include <mutex>

namespace gdx {

bool SdlVideo::keepRunning(std::string* error) {
    static std::mutex mutex;
    static bool running = false;
    std::lock_guard<std::mutex> lock(mutex);
    if (running) return true;
    // Set before the start, because SDL reads this hint while it initialises.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    running = true;
    return true;
}

}  // namespace gdx
