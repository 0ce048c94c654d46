#pragma once

#include <string>

namespace gdx {

// SDL's video system, started once for the rest of the process and never stopped. The monitor
// queries before the window opens and the window itself share that one start: each start opens
// the display connection, its input method and its modes again, tens of milliseconds of the
// program's start-up. Closing the display connection would also unload the GL driver while it
// still holds memory, which then shows up as leaks from unknown code under the leak checker.
// SDL installs no handlers of its own for the termination signals (the desktop application
// handles them itself).
class SdlVideo {
public:
    // Starts the video system unless it is up; false, with the reason in `error` when given, when
    // there is no display (a later call tries again).
    static bool keepRunning(std::string* error = nullptr);
};

}  // namespace gdx
