#pragma once

// How a drive run starts the game: see GameDriver.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace drive {

struct DriveOptions {
    // Where profiles and settings go; empty: a fresh temporary folder, removed after the run.
    std::string configDir;
    // "NAME" or "NAME@LEVEL-BOARD" (1-based campaign position): created if needed and made active.
    std::string profile;
    // Fields of the active profile set before the run, by the profile record's own field names.
    std::vector<std::pair<std::string, std::string>> sets;
    // The scene opened first instead of the launch settings' start scene.
    std::string scene;
    // The shared random generator's seed; without one the run starts from seed 0, so that two
    // runs of one script repeat exactly.
    std::uint64_t seed = 0;
    // The window is never mapped (tests: no focus taken from other windows); it draws all the same.
    bool hidden = false;
    // Window size in pixels; 0 keeps the launch settings' size.
    int width = 0;
    int height = 0;
    // Log lines at info level too (errors are always written).
    bool verbose = false;
    // The resources root; empty: where the game finds its archive (tests give a fixture root).
    std::string resources;
};

}  // namespace drive
