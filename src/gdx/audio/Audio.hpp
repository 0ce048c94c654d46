#pragma once

#include <string>

namespace gdx {

// The audio device (SDL2_mixer). It is opened on first use; when there is no device, sounds and
// music are silent objects and one line is logged. Device calls happen on the render thread,
// except that the asset loader thread may open the device and decode sounds.
class Audio {
public:
    static constexpr int CHANNELS = 32;

    // Opens the device unless already tried; true when there is one.
    static bool open();
    // True when the device is open (does not try to open it).
    static bool isOpen();
    // Stops every sound and the music and closes the device; the next open() tries again.
    static void close();
    // Why the last open failed ("" when it did not).
    static std::string lastError();
};

}  // namespace gdx
