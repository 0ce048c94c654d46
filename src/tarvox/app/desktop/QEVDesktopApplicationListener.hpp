#pragma once

#include "gdx/backend/DesktopApplication.hpp"
#include "gdx/backend/DesktopApplicationConfiguration.hpp"

namespace tarvox::app {
class QEVApplicationListener;
}

namespace tarvox::app::desktop {

// The desktop application of the game: while the hub traps quitting, any request to exit (the
// window's close button, GameHub::terminate) becomes the game's quit request, which shows the quit
// scene. run() opens the window and runs the frame loop on the calling thread.
class QEVDesktopApplicationListener : public gdx::DesktopApplication {
public:
    QEVDesktopApplicationListener(QEVApplicationListener& game, gdx::DesktopApplicationConfiguration config);

    void exit() override;
    QEVApplicationListener& getListener() const { return listener; }

private:
    QEVApplicationListener& listener;
};

}  // namespace tarvox::app::desktop
